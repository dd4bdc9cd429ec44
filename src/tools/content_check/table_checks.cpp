// Every id, path, text and sound that a row names must exist.

#include "tools/content_check/table_checks.h"

#include <set>

#include "engine/anim/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/system/paths.h"
#include "engine/ui/sprite.h"
#include "game/app/device/device_info.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/install/unzip_class.h"
#include "game/weapons/weapon_exhibition_data.h"

namespace {

using namespace pellam;

// Values of Item.type that decide which table an itemID points into. Items of other types have
// their itemID left unchecked.
constexpr int kWeaponItem = 1;
constexpr int kLevelItem = 2;
// The text of an attribute type lies at this id plus the type: type 3 is row 43103 of Language.
constexpr int kFirstAttributeText = 43100;
constexpr int kRoomBattle = 1;
constexpr int kMachinegun = 3;

// Only the exact lower-case "none" counts; "None" would be looked up like any other name.
bool IsNone(std::string_view name) { return name.empty() || name == "none"; }

// Text that is not a number becomes -1, so the lookup that follows reports a missing row instead
// of throwing.
int Id(std::string_view text) { return ParseInt(text).value_or(-1); }

// Names demands a row even for id 0, while MayName passes over ids of 0 and below. The choice
// between them for each column says whether a level can do without it.
void CheckLevel(const TableData& tables, const LevelDefine& level) {
  const RowCheck row("Level", level.ID);
  // ChallengeData and FieldData share their ids with Level, so the level's own ID is looked up
  // there.
  row.Names(tables.ChallengeData, level.ID, "ChallengeData");
  row.Names(tables.FieldData, level.ID, "FieldData");
  row.Names(tables.Route, level.useRouteList, "useRouteList");
  row.Names(tables.TargetData, level.assignBeast, "assignBeast");
  row.Names(tables.TargetData, level.beastPool, "beastPool");
  row.Names(tables.TargetData, level.birdPool, "birdPool");
  row.Names(tables.TargetData, level.fakeTargetList, "fakeTargetList");
  row.Names(tables.SceneObject, level.obstacleList, "obstacleList");
  row.Names(tables.Item, level.BossFirstDropList, "BossFirstDropList");
  row.Names(tables.Item, level.BossDropList, "BossDropList");
  row.MayName(tables.TargetData, level.bossBeast, "bossBeast");
  row.MayName(tables.BirdFlock, level.birdFlockID, "birdFlockID");
  row.MayName(tables.CameraAniamtion, level.CameraAnimationID, "CameraAnimationID");
  for (const std::string& drop : level.DropItemRandom) {
    // Only the part before the first '#' is the id: "7#30" looks up LevelItem 7.
    row.Names(tables.LevelItem, Id(Split(drop, '#').front()), "DropItemRandom");
  }
  for (const int type : level.AttributeTypeData) {
    row.Names(tables.Language, kFirstAttributeText + type, "AttributeTypeData");
  }
  // A room-battle stage is not on the map, so it shows no animal.
  if (level.gameType == kRoomBattle) return;
  // NamesTemplate lets an empty name pass as none, so an icon that is required needs this test of
  // its own.
  row.Expect(!level.AnimalIcon.empty(), "it has no AnimalIcon");
  row.NamesTemplate("UISprite/AnimalIcon/{0}", level.AnimalIcon);
}

void CheckTarget(const TableData& tables, const TargetDataDefine& target) {
  const RowCheck row("TargetData", target.ID);
  // The model is the part of ResourceName before the first '#', and the same name serves for the
  // prefab, the show template and the icon below.
  const std::string model = Split(target.ResourceName, '#').front();
  row.NamesTemplate("Prefabs/Targets/{0}", model);
  row.Names(tables.TargetEffectConfigure, target.ID, "TargetEffectConfigure");
  row.Names(tables.TargetData, target.BossFollowID, "BossFollowID");
  row.MayName(tables.TargetData, target.ReID, "ReID");
  row.MayName(tables.Language, target.Describe, "Describe");
  row.MayName(tables.AnimalProfile, target.boneProfileID, "boneProfileID");
  row.MayName(tables.BirdInfo, target.BirdID, "BirdID");
  for (const std::string& child : SplitNonEmpty(target.Child, '#')) {
    // Without this test "none" would turn into -1 and be reported as a missing row.
    if (!IsNone(child)) row.Names(tables.TargetData, Id(child), "Child");
  }
  row.NamesClip("Prefabs/AnimationClips/{0}", target.CtrlAniFileName);
  row.Expect(!target.SelfScale.empty(), "without a SelfScale it has no size");
  // Targets of type 1 need two more assets than the others, under the same model name.
  if (target.TargetType == 1) {
    row.NamesTemplate("Prefabs/TargetShow/{0}", model);
    row.NamesSprite("UISprite/BossAnimalIcon/{0}", model);
  }
}

void CheckTargetEffects(const TableData& tables, const TargetEffectConfigureDefine& effects) {
  const RowCheck row("TargetEffectConfigure", effects.ID);
  for (const int id : {effects.RunEffectWater, effects.FallEffectWater, effects.FeatherEffect}) {
    // The three columns share one label, so a fault gives the row and the missing id, but not
    // which column held it.
    row.MayName(tables.Effect, id, "an effect");
  }
  for (const std::string& sound :
       {effects.hitSoundPath, effects.deathSoundPath, effects.FallEffectWaterSoundPath,
        effects.WaterFlowerEffectSoundPath, effects.WaterFlowerEffectSoundPath01,
        effects.FlySoundPath, effects.HowlSoundPath}) {
    row.NamesSound(sound);
  }
}

// Follows the chain from a field to its shape and from the shape to its scene, then checks the
// assets that fields and levels draw on: camera animations, effects and obstacles.
void CheckFields(const TableData& tables) {
  for (const FieldDataDefine& field : tables.FieldData) {
    const RowCheck row("FieldData", field.ID);
    row.Names(tables.Level, field.RoundFactorGroupID, "RoundFactorGroupID");
    row.Names(tables.FieldShapeData, field.FieldShapeID, "FieldShapeID");
  }
  for (const FieldShapeDataDefine& shape : tables.FieldShapeData) {
    const RowCheck row("FieldShapeData", shape.ID);
    // Goes straight to Expect, so an empty scene name is looked up too and not excused as none.
    row.Expect(Scenes::Exists(shape.ResourceName), "there is no scene " + shape.ResourceName);
    row.NamesSound(shape.EnvSoundName);
    row.MayName(tables.BirdFlock, shape.birdFlockID, "birdFlockID");
    row.MayName(tables.CameraAniamtion, shape.CameraAnimationID, "CameraAnimationID");
    // This list is split at '|', unlike the '#' of a target's Child.
    for (const std::string& particles : SplitNonEmpty(shape.EnvParticleName, '|')) {
      row.NamesTemplate("Prefabs/Effect/{0}", particles);
    }
  }
  for (const CameraAniamtionDefine& show : tables.CameraAniamtion) {
    // assetPath is already a whole path, so the pattern passes it on unchanged.
    RowCheck("CameraAniamtion", show.ID).NamesTemplate("{0}", show.assetPath);
  }
  for (const EffectDefine& effect : tables.Effect) {
    RowCheck("Effect", effect.ID).NamesTemplate("{0}", effect.assetPath);
  }
  for (const SceneObjectDefine& obstacle : tables.SceneObject) {
    RowCheck("SceneObject", obstacle.ID)
        .NamesTemplate("Prefabs/Obstacle/{0}", obstacle.ResourceName);
  }
}

void CheckWeapons(const TableData& tables) {
  // An id without a row counts as no power, so the test can run over properties that the line
  // above it has just reported as missing.
  const auto isPower = [&](int id) {
    const auto property = tables.WeaponProperty.Find(id);
    return property && property->propertyType == AttributeType::kPower;
  };
  for (const WeaponDefine& weapon : tables.Weapon) {
    const RowCheck row("Weapon", weapon.id);
    row.NamesTemplate("Prefabs/{0}", weapon.srcName);
    row.Names(tables.WeaponProperty, weapon.properties, "properties");
    // any_of is false for an empty list, so a weapon without properties is reported here, though
    // Names had nothing to look up.
    row.Expect(std::ranges::any_of(weapon.properties, isPower), "it has no power");
    if (weapon.isCommon > 0 && weapon.weaponType == kMachinegun) {
      // The room battle's lobby shows it turning, with its icon, and names it in every language.
      row.NamesTemplate("Weapon/DungeonWeapon/{0}", weapon.name);
      row.NamesTemplate("Weapon/WeaponDiagram/{0}", ToString(weapon.id));
      // The row of the name is worked out from the weapon's id, so a new weapon of this kind needs
      // a Language row at that offset.
      row.Names(tables.Language, WeaponExhibitionData::kFirstNameText + weapon.id, "name");
    }
  }
  for (const WeaponPropertyDefine& property : tables.WeaponProperty) {
    const RowCheck row("WeaponProperty", property.ID);
    // propertyName holds the id of a text, written as a string, and not the name itself.
    row.Names(tables.Language, Id(property.propertyName), "propertyName");
    row.MayName(tables.Weapon, property.AwardWeaponID, "AwardWeaponID");
  }
  for (const WeaponPartDefine& part : tables.WeaponPart) {
    RowCheck("WeaponPart", part.id).Names(tables.Weapon, part.weaponID, "weaponID");
  }
}

// Checks whatever can be won or bought. In several tables a type column decides which table the id
// beside it belongs to, so the type is tested before the lookup.
void CheckRewards(const TableData& tables) {
  for (const ItemDefine& item : tables.Item) {
    const RowCheck row("Item", item.ID);
    if (item.type == kWeaponItem) row.Names(tables.Weapon, item.itemID, "itemID");
    if (item.type == kLevelItem) row.Names(tables.LevelItem, item.itemID, "itemID");
  }
  for (const LevelItemDefine& item : tables.LevelItem) {
    const RowCheck row("LevelItem", item.ID);
    row.Names(tables.Language, item.itemName, "itemName");
    row.NamesTemplate("Prefabs/Effect/{0}", item.effectName);
    row.NamesSound(item.soundName);
  }
  for (const TaskDefine& task : tables.Task) {
    RowCheck("Task", task.ID).Names(tables.Language, task.TaskContent, "TaskContent");
  }
  for (const TaskAwardDefine& award : tables.TaskAward) {
    RowCheck("TaskAward", award.ID).MayName(tables.Weapon, award.ExchangeParam1, "ExchangeParam1");
  }
  for (const RewardDatasDefine& card : tables.RewardDatas) {
    const RowCheck row("RewardDatas", card.ID);
    row.Expect(card.RewardWeights > 0, "RewardWeights: a card that is never drawn");
    // 0 stands for a weapon and 1 for a mate's equipment; the RewardID of any other type is not
    // looked up.
    if (card.RewardType == 0) row.Names(tables.Weapon, card.RewardID, "RewardID");
    if (card.RewardType == 1) row.Names(tables.MateEquipment, card.RewardID, "RewardID");
  }
  // The profile keeps one word of opened boxes for each prize.
  std::set<int> prizes;
  for (const TreasureBoxDefine& box : tables.TreasureBox) {
    const RowCheck row("TreasureBox", box.id);
    // insert returns false in second for a gunID seen before. The set spans both kinds of prize,
    // so a weapon 5 and an equipment 5 clash as well.
    row.Expect(prizes.insert(box.gunID).second, "gunID: another treasure has that prize");
    // Each step must be strictly greater: 0, 10, 20, 30 passes, and 0, 10, 10, 30 is reported.
    row.Expect(box.oldexchanageCount < box.exchangeCount1 &&
                   box.exchangeCount1 < box.exchangeCount2 &&
                   box.exchangeCount2 < box.exchangeCount3,
               "the boxes' prices must rise");
    // Names returns whether the row exists, which guards the dereference of Find in the next
    // statement.
    if (box.treasureDropType == 0 && row.Names(tables.Weapon, box.gunID, "gunID"))
      row.Expect(tables.Weapon.Find(box.gunID)->isCommon > 0,
                 "gunID: the player has no state of it");
    if (box.treasureDropType != 0) row.Names(tables.MateEquipment, box.gunID, "gunID");
  }
  // A dungeon battle is won at its level's own score, and its victory shows what it pays.
  for (const DungonKindsDefine& kind : tables.DungonKinds) {
    const RowCheck row("DungonKinds", kind.ID);
    for (const int id : kind.dungonLevels) {
      // The level is dereferenced below, so a missing one is reported and skipped.
      if (!row.Names(tables.Level, id, "dungonLevels")) continue;
      const auto level = tables.Level.Find(id);
      row.Expect(level->dungonCondition > 0 && !level->dungonBattleRewards.empty(),
                 Format("dungonLevels: level {0} has no score to reach or rewards to win", id));
    }
  }
  for (const TalentDefine& talent : tables.Talent) {
    // talentInfo is a text id kept as a string, as propertyName is.
    RowCheck("Talent", talent.ID).Names(tables.Language, Id(talent.talentInfo), "talentInfo");
  }
}

int CheckTables() {
  const TableData& tables = PackagedTables();
  for (const LevelDefine& level : tables.Level) CheckLevel(tables, level);
  for (const TargetDataDefine& target : tables.TargetData) CheckTarget(tables, target);
  for (const auto& effects : tables.TargetEffectConfigure) CheckTargetEffects(tables, effects);
  CheckFields(tables);
  CheckWeapons(tables);
  CheckRewards(tables);
  // The number covers levels, targets and weapons only, though the rows of the other tables are
  // checked as well.
  return static_cast<int>(tables.Level.size() + tables.TargetData.size() + tables.Weapon.size());
}

}  // namespace

REGISTER_CONTENT_CHECK("tables", CheckTables);

// Unpacks and loads the tables while csvData is unset, and skips both once it is set. Each check
// can therefore call this first, in whatever order or selection main runs them. The persistent
// path must be set before the first call, as main does.
const TableData& PackagedTables() {
  if (!DataManager::Instance().csvData) {
    Orv::Util::UnZipClass::UnZip(Paths::Packaged() / "ReadWritePath.zip",
                                 DeviceInfo::PersistRootPath());
    DataManager::Instance().InitData();
  }
  return Tables();
}

// Logging the error is what raises main's count of faults. The result is handed back so that a
// caller can skip steps that rely on the condition. The fault text is built by the caller even
// when the condition holds, so building it must be valid in both cases.
bool RowCheck::Expect(bool holds, std::string_view fault) const {
  if (!holds) Log::Error("{0}: {1}", name, fault);
  return holds;
}

// With "Prefabs/Targets/{0}" and "deer" this asks for "Prefabs/Targets/deer". For an empty name or
// "none" the || stops before anything is loaded.
void RowCheck::NamesTemplate(std::string_view path, std::string_view name) const {
  const std::string whole = Format(path, name);
  Expect(IsNone(name) || Resources::Template(whole), "there is no template " + whole);
}

// Loads the sprite in full, so a file that exists but yields no sprite is a fault too.
void RowCheck::NamesSprite(std::string_view path, std::string_view name) const {
  const std::string whole = Format(path, name);
  Expect(IsNone(name) || Resources::Load<Sprite>(whole), "there is no sprite " + whole);
}

void RowCheck::NamesClip(std::string_view path, std::string_view name) const {
  const std::string whole = Format(path, name);
  Expect(IsNone(name) || Resources::Load<Clip>(whole), "there is no clip " + whole);
}

// The folder is fixed here, so tables give sound names without the leading "Sound/".
void RowCheck::NamesSound(std::string_view name) const {
  Expect(IsNone(name) || Resources::Load<AudioClip>(Format("Sound/{0}", name)),
         Format("there is no sound {0}", name));
}
