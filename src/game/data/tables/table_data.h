/*
 * Holds the game's 38 configuration tables side by side and looks rows up in them by key. The
 * getters forward to Table::Find of one member, so a result is a Row pointing into that table, and
 * a miss throws only when the Row is dereferenced, as a TableError with the id asked for.
 * Deserialize in table_file fills the members through the schemas that TableSchemas lists, so a
 * new table needs an entry there as well as a member here. Tables that nothing has filled are
 * empty, and lookups in them miss.
 */
#pragma once

#include <string_view>

#include "game/data/tables/records/creature_records.h"
#include "game/data/tables/records/general_records.h"
#include "game/data/tables/records/level_records.h"
#include "game/data/tables/records/mode_records.h"
#include "game/data/tables/records/progression_records.h"
#include "game/data/tables/records/target_records.h"
#include "game/data/tables/table.h"

namespace pellam {

// The game's read-only configuration. Each table can be walked in file order or asked for an id;
// an absent id silently gives an empty row.
struct TableData {
  // Names the layout of the records. A tables file with another id is refused.
  static std::string_view GetBuildID() { return "d41d8cd98f00b204e9800998ecf8427e"; }

  // The order of these members is free: a table's number in a file comes from its place in the
  // list in TableSchemas. The names are not free, since the TABLE macro there turns each one into
  // the string that FindTableSchema compares, so renaming a member also changes the name to look
  // it up by.
  Table<AnimalProfileDefine> AnimalProfile;
  Table<BirdFlockDefine> BirdFlock;
  Table<BirdInfoDefine> BirdInfo;
  Table<CameraAniamtionDefine> CameraAniamtion;
  Table<ChallengeDataDefine> ChallengeData;
  Table<CountryDataDefine> CountryData;
  Table<DungonInfoDefine> DungonInfo;
  Table<DungonKindsDefine> DungonKinds;
  Table<DungonMapDefine> DungonMap;
  Table<EffectDefine> Effect;
  Table<FieldDataDefine> FieldData;
  Table<FieldShapeDataDefine> FieldShapeData;
  Table<GameConfigDefine> GameConfig;
  Table<GameMateDefine> GameMate;
  Table<ItemDefine> Item;
  Table<LanguageDefine> Language;
  Table<LevelDefine> Level;
  Table<LevelItemDefine> LevelItem;
  Table<MateEquipmentDefine> MateEquipment;
  Table<MobileInfoDefine> MobileInfo;
  Table<PurchaseProductDefine> PurchaseProduct;
  Table<RankingDataDefine> RankingData;
  Table<RankRobotDefine> RankRobot;
  Table<RankRoundDefine> RankRound;
  Table<RewardDatasDefine> RewardDatas;
  Table<RoundTargetDefine> RoundTarget;
  Table<RouteDefine> Route;
  Table<SceneObjectDefine> SceneObject;
  Table<TalentDefine> Talent;
  Table<TalentNumDefine> TalentNum;
  Table<TargetDataDefine> TargetData;
  Table<TargetEffectConfigureDefine> TargetEffectConfigure;
  Table<TaskDefine> Task;
  Table<TaskAwardDefine> TaskAward;
  Table<TreasureBoxDefine> TreasureBox;
  Table<WeaponDefine> Weapon;
  Table<WeaponPartDefine> WeaponPart;
  Table<WeaponPropertyDefine> WeaponProperty;

  // The returned Row holds a pointer into the table, not a copy of the record, so it must not
  // outlive this object. Adding more rows leaves it valid, because the table's deque does not move
  // its elements when it grows at the end. Where an id may be absent, test the Row first:
  // GetAnimalProfileByID(7) with no row 7 gives a Row that is false and whose -> throws with the
  // id 7.
  auto GetAnimalProfileByID(int id) const { return AnimalProfile.Find(id); }
  auto GetBirdFlockByID(int id) const { return BirdFlock.Find(id); }
  auto GetBirdInfoByID(int id) const { return BirdInfo.Find(id); }
  auto GetCameraAniamtionByID(int id) const { return CameraAniamtion.Find(id); }
  auto GetChallengeDataByID(int id) const { return ChallengeData.Find(id); }
  // The getter's ending follows the key's spelling in the record: Byid where the key is id, as
  // here, and ByID where it is ID. Table::KeyOf takes either spelling, so the lookup itself is the
  // same.
  auto GetCountryDataByid(int id) const { return CountryData.Find(id); }
  auto GetDungonInfoByID(int id) const { return DungonInfo.Find(id); }
  auto GetDungonKindsByID(int id) const { return DungonKinds.Find(id); }
  auto GetDungonMapByID(int id) const { return DungonMap.Find(id); }
  auto GetEffectByID(int id) const { return Effect.Find(id); }
  auto GetFieldDataByID(int id) const { return FieldData.Find(id); }
  auto GetFieldShapeDataByID(int id) const { return FieldShapeData.Find(id); }
  auto GetGameConfigByid(int id) const { return GameConfig.Find(id); }
  auto GetGameMateByID(int id) const { return GameMate.Find(id); }
  auto GetItemByID(int id) const { return Item.Find(id); }
  auto GetLanguageByid(int id) const { return Language.Find(id); }
  auto GetLevelByID(int id) const { return Level.Find(id); }
  auto GetLevelItemByID(int id) const { return LevelItem.Find(id); }
  auto GetMateEquipmentByID(int id) const { return MateEquipment.Find(id); }
  auto GetMobileInfoByID(int id) const { return MobileInfo.Find(id); }
  auto GetPurchaseProductByID(int id) const { return PurchaseProduct.Find(id); }
  auto GetRankingDataByID(int id) const { return RankingData.Find(id); }
  auto GetRankRobotByid(int id) const { return RankRobot.Find(id); }
  auto GetRankRoundByid(int id) const { return RankRound.Find(id); }
  auto GetRewardDatasByID(int id) const { return RewardDatas.Find(id); }
  auto GetRoundTargetByID(int id) const { return RoundTarget.Find(id); }
  auto GetRouteByID(int id) const { return Route.Find(id); }
  auto GetSceneObjectByID(int id) const { return SceneObject.Find(id); }
  auto GetTalentByID(int id) const { return Talent.Find(id); }
  auto GetTalentNumByID(int id) const { return TalentNum.Find(id); }
  auto GetTargetDataByID(int id) const { return TargetData.Find(id); }
  auto GetTargetEffectConfigureByID(int id) const { return TargetEffectConfigure.Find(id); }
  auto GetTaskByID(int id) const { return Task.Find(id); }
  auto GetTaskAwardByID(int id) const { return TaskAward.Find(id); }
  auto GetTreasureBoxByid(int id) const { return TreasureBox.Find(id); }
  auto GetWeaponByid(int id) const { return Weapon.Find(id); }
  auto GetWeaponPartByid(int id) const { return WeaponPart.Find(id); }
  auto GetWeaponPropertyByID(int id) const { return WeaponProperty.Find(id); }
};

}  // namespace pellam
