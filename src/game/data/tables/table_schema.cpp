/*
 * Lists the columns of the records and the tables that hold them, which gives the file code its
 * numbering and its access to fields. The Describe functions register a record's members with
 * engine::Type; Columns then turns the resulting FieldInfo list into ColumnSchema entries, and
 * SchemaOf pairs them with a way to reach the table in a TableData. TableSchemas builds the whole
 * list once, on its first call. Positions are part of the file format: a column's or table's index
 * here is the number in its tag, so inserting, removing or reordering entries can change what
 * existing files mean and calls for another build id.
 */
#include "game/data/tables/table_schema.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type.h"

namespace pellam {

using engine::FieldInfo;
using engine::Type;

// The columns of each record, in the order of their numbers in the file. The key comes first.

void Describe(Type<AnimalProfileDefine>& type) {
  using R = AnimalProfileDefine;
  // Numbers count from 0, so ID is column 0, animalName is 1 and downTail is 19. With pelvis moved
  // behind head, a file's column 2 would be read into frontSpine. The name string and the member
  // pointer are given separately, so a rename has to change both.
  type.Field("ID", &R::ID)
      .Field("animalName", &R::animalName)
      .Field("pelvis", &R::pelvis)
      .Field("frontSpine", &R::frontSpine)
      .Field("middleSpine", &R::middleSpine)
      .Field("head", &R::head)
      .Field("leftHips", &R::leftHips)
      .Field("leftKnee", &R::leftKnee)
      .Field("rightHips", &R::rightHips)
      .Field("rightKnee", &R::rightKnee)
      .Field("leftArm", &R::leftArm)
      .Field("leftElbow", &R::leftElbow)
      .Field("rightArm", &R::rightArm)
      .Field("rightElbow", &R::rightElbow)
      .Field("topNeck", &R::topNeck)
      .Field("downNeck", &R::downNeck)
      .Field("topNose", &R::topNose)
      .Field("downNose", &R::downNose)
      .Field("topTail", &R::topTail)
      .Field("downTail", &R::downTail);
}

// The tags know these columns only by number, 0 to 10, so renaming spawnPosType, say, leaves files
// readable, while moving it from its place at 9 does not.
void Describe(Type<BirdFlockDefine>& type) {
  using R = BirdFlockDefine;
  type.Field("ID", &R::ID)
      .Field("BirdFlyArea", &R::BirdFlyArea)
      .Field("BirdFlyOffset", &R::BirdFlyOffset)
      .Field("BirdTakeOffPos", &R::BirdTakeOffPos)
      .Field("SpawnWayPoint", &R::SpawnWayPoint)
      .Field("RandomSphereRatio", &R::RandomSphereRatio)
      .Field("RandomPositionTimer", &R::RandomPositionTimer)
      .Field("ForceChildWaypoints", &R::ForceChildWaypoints)
      .Field("birdNumInGroup", &R::birdNumInGroup)
      .Field("spawnPosType", &R::spawnPosType)
      .Field("checkSoundTime", &R::checkSoundTime);
}

// Several names come in near pairs whose places must not be swapped: DiveFrequency is 4 and
// GlideFrequency 6, Damping is 2 and LandDamping 12. If both have the same type, a swap would go
// unnoticed, because the tag's kind would still match.
void Describe(Type<BirdInfoDefine>& type) {
  using R = BirdInfoDefine;
  type.Field("ID", &R::ID)
      .Field("BirdInitType", &R::BirdInitType)
      .Field("Damping", &R::Damping)
      .Field("DiveValue", &R::DiveValue)
      .Field("DiveFrequency", &R::DiveFrequency)
      .Field("GlideMaxTime", &R::GlideMaxTime)
      .Field("GlideFrequency", &R::GlideFrequency)
      .Field("AnimationSpeed", &R::AnimationSpeed)
      .Field("MoveSpeed", &R::MoveSpeed)
      .Field("DeadUp", &R::DeadUp)
      .Field("DeadPower", &R::DeadPower)
      .Field("LandSpeedDownRate", &R::LandSpeedDownRate)
      .Field("LandDamping", &R::LandDamping);
}

void Describe(Type<CameraAniamtionDefine>& type) {
  using R = CameraAniamtionDefine;
  type.Field("ID", &R::ID)
      .Field("assetPath", &R::assetPath)
      .Field("AnimationMode", &R::AnimationMode)
      .Field("LookAnimalID", &R::LookAnimalID);
}

// Reward_ID_1 ends the list as column 6, so a further reward column would become 7 without
// shifting the constraint columns at 3 and 4.
void Describe(Type<ChallengeDataDefine>& type) {
  using R = ChallengeDataDefine;
  type.Field("ID", &R::ID)
      .Field("FieldID", &R::FieldID)
      .Field("DecStaminaCnt", &R::DecStaminaCnt)
      .Field("ConstraintType", &R::ConstraintType)
      .Field("ConstraintValue", &R::ConstraintValue)
      .Field("Condition", &R::Condition)
      .Field("Reward_ID_1", &R::Reward_ID_1);
}

// The key member is id here rather than ID. Table::KeyOf accepts both, but the member pointer has
// to name the one that the record has.
void Describe(Type<CountryDataDefine>& type) {
  using R = CountryDataDefine;
  type.Field("id", &R::id)
      .Field("CountryCode", &R::CountryCode)
      .Field("CountyName", &R::CountyName);
}

// posX, posY and posZ are three columns of their own, 4 to 6, so each one is left out of the file
// separately when it is at its default.
void Describe(Type<DungonInfoDefine>& type) {
  using R = DungonInfoDefine;
  type.Field("ID", &R::ID)
      .Field("openNumber", &R::openNumber)
      .Field("brokenNumber", &R::brokenNumber)
      .Field("seeNumber", &R::seeNumber)
      .Field("posX", &R::posX)
      .Field("posY", &R::posY)
      .Field("posZ", &R::posZ)
      .Field("rowNum", &R::rowNum);
}

// Column numbers are counted afresh for each record: 3 is dungonLevels here but seeNumber in
// DungonInfoDefine. The table number in the record's tag, 7 for this table, decides which list
// applies.
void Describe(Type<DungonKindsDefine>& type) {
  using R = DungonKindsDefine;
  type.Field("ID", &R::ID)
      .Field("dungonType", &R::dungonType)
      .Field("bossBox", &R::bossBox)
      .Field("dungonLevels", &R::dungonLevels)
      .Field("gunAwards", &R::gunAwards)
      .Field("equipAwards", &R::equipAwards)
      .Field("talentAward", &R::talentAward)
      .Field("fixedGoldAward", &R::fixedGoldAward);
}

void Describe(Type<DungonMapDefine>& type) {
  using R = DungonMapDefine;
  type.Field("ID", &R::ID)
      .Field("mapContent", &R::mapContent)
      .Field("backgroundHeight", &R::backgroundHeight);
}

void Describe(Type<EffectDefine>& type) {
  using R = EffectDefine;
  type.Field("ID", &R::ID)
      .Field("assetPath", &R::assetPath)
      .Field("localPosition", &R::localPosition)
      .Field("localRotation", &R::localRotation);
}

// Loading checks only that the key in column 0 is unique. Columns such as FieldShapeID (2) are
// stored as read, with no lookup in another table.
void Describe(Type<FieldDataDefine>& type) {
  using R = FieldDataDefine;
  type.Field("ID", &R::ID)
      .Field("RoundFactorGroupID", &R::RoundFactorGroupID)
      .Field("FieldShapeID", &R::FieldShapeID)
      .Field("DefaultPlayerPos", &R::DefaultPlayerPos)
      .Field("Mark", &R::Mark);
}

// birdFlockID is 9 and CameraAnimationID 10 here, while the same names stand at 49 and 50 in
// LevelDefine, so numbers cannot be carried from one record to another.
void Describe(Type<FieldShapeDataDefine>& type) {
  using R = FieldShapeDataDefine;
  type.Field("ID", &R::ID)
      .Field("ResourceName", &R::ResourceName)
      .Field("EnvSoundName", &R::EnvSoundName)
      .Field("EnvParticleName", &R::EnvParticleName)
      .Field("AttendAnim", &R::AttendAnim)
      .Field("LoadMethod", &R::LoadMethod)
      .Field("ShaowType", &R::ShaowType)
      .Field("HumanHorizontalFreeArea", &R::HumanHorizontalFreeArea)
      .Field("HumanVerticalFreeArea", &R::HumanVerticalFreeArea)
      .Field("birdFlockID", &R::birdFlockID)
      .Field("CameraAnimationID", &R::CameraAnimationID);
}

// EyeCamReadyFOV (6) and EyeCamReadyPosZ (7) have namesakes in WeaponDefine, spelled with a small
// e, at 8 and 9. They are separate members, and loading does not copy one to the other.
void Describe(Type<GameConfigDefine>& type) {
  using R = GameConfigDefine;
  type.Field("id", &R::id)
      .Field("CrosshairPosition", &R::CrosshairPosition)
      .Field("CrosshairRotation", &R::CrosshairRotation)
      .Field("CrosshairScale", &R::CrosshairScale)
      .Field("CameraHorizontalFreeRange", &R::CameraHorizontalFreeRange)
      .Field("CameraVerticalFreeRange", &R::CameraVerticalFreeRange)
      .Field("EyeCamReadyFOV", &R::EyeCamReadyFOV)
      .Field("EyeCamReadyPosZ", &R::EyeCamReadyPosZ)
      .Field("HumanRotRatio", &R::HumanRotRatio)
      .Field("BulletFlyRatio", &R::BulletFlyRatio)
      .Field("ShootingPreparationSpeed", &R::ShootingPreparationSpeed)
      .Field("ShootingFocusDelay", &R::ShootingFocusDelay)
      .Field("ShootingFocusDuration", &R::ShootingFocusDuration)
      .Field("ShotgunShrapnels", &R::ShotgunShrapnels)
      .Field("ShotgunRange", &R::ShotgunRange)
      .Field("ShotgunSensitivity", &R::ShotgunSensitivity)
      .Field("CsGunSensitivity", &R::CsGunSensitivity);
}

void Describe(Type<GameMateDefine>& type) {
  using R = GameMateDefine;
  type.Field("ID", &R::ID)
      .Field("name", &R::name)
      .Field("orderNum", &R::orderNum)
      .Field("mateSkillType", &R::mateSkillType)
      .Field("skillResult", &R::skillResult)
      .Field("iconName", &R::iconName)
      .Field("equipments", &R::equipments)
      .Field("skillDescription", &R::skillDescription)
      .Field("resourceName", &R::resourceName);
}

// ID is the key that Find and the repeat check use. itemID (2) is ordinary data, so several rows
// may share the same value of it.
void Describe(Type<ItemDefine>& type) {
  using R = ItemDefine;
  type.Field("ID", &R::ID)
      .Field("type", &R::type)
      .Field("itemID", &R::itemID)
      .Field("count", &R::count);
}

// In a long run of short names a slip is easy to miss: cnzh is 1, cntw 6, fil 11 and idn 26, in no
// alphabetical order. Sorting them would move columns to other numbers, so keep the order and add
// new ones after the last, from 28 on.
void Describe(Type<LanguageDefine>& type) {
  using R = LanguageDefine;
  type.Field("id", &R::id)
      .Field("cnzh", &R::cnzh)
      .Field("en", &R::en)
      .Field("ar", &R::ar)
      .Field("pl", &R::pl)
      .Field("de", &R::de)
      .Field("cntw", &R::cntw)
      .Field("ru", &R::ru)
      .Field("kr", &R::kr)
      .Field("jp", &R::jp)
      .Field("fr", &R::fr)
      .Field("fil", &R::fil)
      .Field("fi", &R::fi)
      .Field("nl", &R::nl)
      .Field("ro", &R::ro)
      .Field("my", &R::my)
      .Field("no", &R::no)
      .Field("br", &R::br)
      .Field("pt", &R::pt)
      .Field("se", &R::se)
      .Field("sk", &R::sk)
      .Field("th", &R::th)
      .Field("tr", &R::tr)
      .Field("es", &R::es)
      .Field("hu", &R::hu)
      .Field("it", &R::it)
      .Field("idn", &R::idn)
      .Field("vi", &R::vi);
}

// With 56 columns, 0 to 55, this is the longest list. The tag for a row of this table is 10 << 16
// | 16, or 655376, since Level is at place 16 in TableSchemas. Inside the row, an int in column 17
// would carry the tag 1 << 16 | 17, or 65553. Columns at their defaults are left out, so a row
// that sets few of them stays short in the file.
void Describe(Type<LevelDefine>& type) {
  using R = LevelDefine;
  type.Field("ID", &R::ID)
      .Field("coinsStar1", &R::coinsStar1)
      .Field("coinsStar2", &R::coinsStar2)
      .Field("coinsStar3", &R::coinsStar3)
      .Field("coinsBullet", &R::coinsBullet)
      .Field("coinsCombo", &R::coinsCombo)
      .Field("fittedWeapon", &R::fittedWeapon)
      .Field("roundTargetIds", &R::roundTargetIds)
      .Field("timeTargetPrice", &R::timeTargetPrice)
      .Field("rewardedItems", &R::rewardedItems)
      .Field("crownPower", &R::crownPower)
      .Field("posX", &R::posX)
      .Field("posY", &R::posY)
      .Field("posZ", &R::posZ)
      .Field("rotX", &R::rotX)
      .Field("rotY", &R::rotY)
      .Field("rotZ", &R::rotZ)
      .Field("gameType", &R::gameType)
      .Field("realID", &R::realID)
      .Field("offsetX", &R::offsetX)
      .Field("offsetY", &R::offsetY)
      .Field("offsetZ", &R::offsetZ)
      .Field("attendAnims", &R::attendAnims)
      .Field("fov", &R::fov)
      .Field("shadowPlane", &R::shadowPlane)
      .Field("windMin", &R::windMin)
      .Field("windMax", &R::windMax)
      .Field("windChange", &R::windChange)
      .Field("dungonCondition", &R::dungonCondition)
      .Field("dungonBattleRewards", &R::dungonBattleRewards)
      .Field("rankTargetScore", &R::rankTargetScore)
      .Field("AttributeTypeData", &R::AttributeTypeData)
      .Field("AttributeValueData", &R::AttributeValueData)
      .Field("requireItems", &R::requireItems)
      .Field("DropItemFixed", &R::DropItemFixed)
      .Field("DropItemRandom", &R::DropItemRandom)
      .Field("useRouteList", &R::useRouteList)
      .Field("escapePointList", &R::escapePointList)
      .Field("beastPool", &R::beastPool)
      .Field("beastWeight", &R::beastWeight)
      .Field("beastCount", &R::beastCount)
      .Field("birdPool", &R::birdPool)
      .Field("birdWeight", &R::birdWeight)
      .Field("birdCount", &R::birdCount)
      .Field("assignBeast", &R::assignBeast)
      .Field("hpCoefficient", &R::hpCoefficient)
      .Field("obstacleList", &R::obstacleList)
      .Field("fakeTargetList", &R::fakeTargetList)
      .Field("AnimalIcon", &R::AnimalIcon)
      .Field("birdFlockID", &R::birdFlockID)
      .Field("CameraAnimationID", &R::CameraAnimationID)
      .Field("bossBeast", &R::bossBeast)
      .Field("bossBeastRate", &R::bossBeastRate)
      .Field("BossFirstDropList", &R::BossFirstDropList)
      .Field("BossDropList", &R::BossDropList)
      .Field("BossDropWeightList", &R::BossDropWeightList);
}

// itemParam1 and itemParam2 are 5 and 6. An itemParam3 would have to follow soundName, at 15,
// rather than stand next to them, or during and everything behind it would move up by one.
void Describe(Type<LevelItemDefine>& type) {
  using R = LevelItemDefine;
  type.Field("ID", &R::ID)
      .Field("itemName", &R::itemName)
      .Field("itemDesc", &R::itemDesc)
      .Field("itemIcon", &R::itemIcon)
      .Field("itemType", &R::itemType)
      .Field("itemParam1", &R::itemParam1)
      .Field("itemParam2", &R::itemParam2)
      .Field("during", &R::during)
      .Field("damageCount", &R::damageCount)
      .Field("damageInterval", &R::damageInterval)
      .Field("damageValue", &R::damageValue)
      .Field("damagePercent", &R::damagePercent)
      .Field("effectName", &R::effectName)
      .Field("effectAttach", &R::effectAttach)
      .Field("soundName", &R::soundName);
}

// maxFragmentCount (2) and rewardFragmentCount (6) appear in WeaponDefine too, but in the opposite
// order, at 22 and 21.
void Describe(Type<MateEquipmentDefine>& type) {
  using R = MateEquipmentDefine;
  type.Field("ID", &R::ID)
      .Field("equipMatName", &R::equipMatName)
      .Field("maxFragmentCount", &R::maxFragmentCount)
      .Field("iconName", &R::iconName)
      .Field("name", &R::name)
      .Field("orderNum", &R::orderNum)
      .Field("rewardFragmentCount", &R::rewardFragmentCount)
      .Field("originDescription", &R::originDescription);
}

void Describe(Type<MobileInfoDefine>& type) {
  using R = MobileInfoDefine;
  type.Field("ID", &R::ID)
      .Field("mobilePlatform", &R::mobilePlatform)
      .Field("mobileName", &R::mobileName)
      .Field("model", &R::model)
      .Field("cpuName", &R::cpuName)
      .Field("gpuName", &R::gpuName)
      .Field("score", &R::score);
}

// Rows are found by ID (0), not by ProductId (4), so a search for a ProductId has to walk the
// table.
void Describe(Type<PurchaseProductDefine>& type) {
  using R = PurchaseProductDefine;
  type.Field("ID", &R::ID)
      .Field("IsRemoveBanner", &R::IsRemoveBanner)
      .Field("IsRemoveAD", &R::IsRemoveAD)
      .Field("IapType", &R::IapType)
      .Field("ProductId", &R::ProductId)
      .Field("Price", &R::Price);
}

void Describe(Type<RankingDataDefine>& type) {
  using R = RankingDataDefine;
  type.Field("ID", &R::ID).Field("LeaderboardLevels", &R::LeaderboardLevels);
}

void Describe(Type<RankRobotDefine>& type) {
  using R = RankRobotDefine;
  type.Field("id", &R::id)
      .Field("robotName", &R::robotName)
      .Field("robotSerNum", &R::robotSerNum)
      .Field("robotCountry", &R::robotCountry)
      .Field("robotstep", &R::robotstep)
      .Field("stepCount", &R::stepCount)
      .Field("periodNum", &R::periodNum)
      .Field("baseTime", &R::baseTime);
}

// rankTimeLimit1 to rankTimeLimit6 take columns 3 to 8, so limit n is column n + 2;
// rankTimeLimit4, for example, is 6. They are six members, not a list, so each has its own number.
void Describe(Type<RankRoundDefine>& type) {
  using R = RankRoundDefine;
  type.Field("id", &R::id)
      .Field("roundMin", &R::roundMin)
      .Field("roundMax", &R::roundMax)
      .Field("rankTimeLimit1", &R::rankTimeLimit1)
      .Field("rankTimeLimit2", &R::rankTimeLimit2)
      .Field("rankTimeLimit3", &R::rankTimeLimit3)
      .Field("rankTimeLimit4", &R::rankTimeLimit4)
      .Field("rankTimeLimit5", &R::rankTimeLimit5)
      .Field("rankTimeLimit6", &R::rankTimeLimit6);
}

// Only ID (0) must be unique. RewardID (1) may repeat from row to row, and Find does not look at
// it.
void Describe(Type<RewardDatasDefine>& type) {
  using R = RewardDatasDefine;
  type.Field("ID", &R::ID)
      .Field("RewardID", &R::RewardID)
      .Field("Name", &R::Name)
      .Field("RewardType", &R::RewardType)
      .Field("RewardCount", &R::RewardCount)
      .Field("RewardIcon", &R::RewardIcon)
      .Field("RewardWeights", &R::RewardWeights);
}

// If a column such as targetIds (1) is a std::vector, its elements are stored as one field each,
// all with this same number, and are appended in file order when read.
void Describe(Type<RoundTargetDefine>& type) {
  using R = RoundTargetDefine;
  type.Field("ID", &R::ID).Field("targetIds", &R::targetIds);
}

void Describe(Type<RouteDefine>& type) {
  using R = RouteDefine;
  type.Field("ID", &R::ID)
      .Field("type", &R::type)
      .Field("pointList", &R::pointList)
      .Field("useTimeList", &R::useTimeList);
}

void Describe(Type<SceneObjectDefine>& type) {
  using R = SceneObjectDefine;
  type.Field("ID", &R::ID)
      .Field("ResourceName", &R::ResourceName)
      .Field("Position", &R::Position)
      .Field("Rotation", &R::Rotation)
      .Field("Scale", &R::Scale);
}

void Describe(Type<TalentDefine>& type) {
  using R = TalentDefine;
  type.Field("ID", &R::ID)
      .Field("talentName", &R::talentName)
      .Field("talentInfo", &R::talentInfo)
      .Field("talentType", &R::talentType)
      .Field("increaseParam", &R::increaseParam)
      .Field("maxLevel", &R::maxLevel);
}

// drawMinCount (1) and drawMaxCount (2) are stored as they come; loading does not check that the
// first is the smaller.
void Describe(Type<TalentNumDefine>& type) {
  using R = TalentNumDefine;
  type.Field("ID", &R::ID)
      .Field("drawMinCount", &R::drawMinCount)
      .Field("drawMaxCount", &R::drawMaxCount)
      .Field("costPoint", &R::costPoint)
      .Field("skillRates", &R::skillRates);
}

// Fifty columns, 0 to 49. Some names differ only slightly and lie far apart: PosX to PosZ are 3 to
// 5, Position is 28 and ShowPos 45; Scale is 15, SelfScale 30 and ShowScale 47. In this function
// &R::Describe (20) names the record's member, not one of the Describe functions, because R::
// qualifies it.
void Describe(Type<TargetDataDefine>& type) {
  using R = TargetDataDefine;
  type.Field("ID", &R::ID)
      .Field("ResourceName", &R::ResourceName)
      .Field("Life", &R::Life)
      .Field("PosX", &R::PosX)
      .Field("PosY", &R::PosY)
      .Field("PosZ", &R::PosZ)
      .Field("CtrlAniFileName", &R::CtrlAniFileName)
      .Field("Attrib", &R::Attrib)
      .Field("CtrlAniStartDelay", &R::CtrlAniStartDelay)
      .Field("Child", &R::Child)
      .Field("cNode", &R::cNode)
      .Field("Material", &R::Material)
      .Field("Hit", &R::Hit)
      .Field("Death", &R::Death)
      .Field("CtrlAniSpeed", &R::CtrlAniSpeed)
      .Field("Scale", &R::Scale)
      .Field("DieRule", &R::DieRule)
      .Field("ReID", &R::ReID)
      .Field("Icon", &R::Icon)
      .Field("Name", &R::Name)
      .Field("Describe", &R::Describe)
      .Field("AttackWeight", &R::AttackWeight)
      .Field("EscapeWeight", &R::EscapeWeight)
      .Field("ReturnWeight", &R::ReturnWeight)
      .Field("RouteType", &R::RouteType)
      .Field("MoveSpeed", &R::MoveSpeed)
      .Field("Value", &R::Value)
      .Field("FindPath", &R::FindPath)
      .Field("Position", &R::Position)
      .Field("Rotation", &R::Rotation)
      .Field("SelfScale", &R::SelfScale)
      .Field("boneProfileID", &R::boneProfileID)
      .Field("hitPower", &R::hitPower)
      .Field("deadPower", &R::deadPower)
      .Field("deadGlobalPower", &R::deadGlobalPower)
      .Field("runDeadGlobalPower", &R::runDeadGlobalPower)
      .Field("deadGlobalDirY", &R::deadGlobalDirY)
      .Field("fakeTarget", &R::fakeTarget)
      .Field("HitMagnification", &R::HitMagnification)
      .Field("BirdID", &R::BirdID)
      .Field("LegFrontIndex", &R::LegFrontIndex)
      .Field("LegBackIndex", &R::LegBackIndex)
      .Field("LegBigFrontIndex", &R::LegBigFrontIndex)
      .Field("LegBigBackIndex", &R::LegBigBackIndex)
      .Field("TargetType", &R::TargetType)
      .Field("ShowPos", &R::ShowPos)
      .Field("ShowRotate", &R::ShowRotate)
      .Field("ShowScale", &R::ShowScale)
      .Field("BossFollowID", &R::BossFollowID)
      .Field("BossFollowNum", &R::BossFollowNum);
}

// WaterFlowerEffectSoundPath (10) and WaterFlowerEffectSoundPath01 (11) are two columns with
// nearly the same name. Sound paths do not stand next to the effects they share a name with:
// FallEffectAsh is 3 and FallEffectAshSoundPath 8.
void Describe(Type<TargetEffectConfigureDefine>& type) {
  using R = TargetEffectConfigureDefine;
  type.Field("ID", &R::ID)
      .Field("RunEffectAsh", &R::RunEffectAsh)
      .Field("RunEffectWater", &R::RunEffectWater)
      .Field("FallEffectAsh", &R::FallEffectAsh)
      .Field("FallEffectWater", &R::FallEffectWater)
      .Field("WaterFlowerEffect", &R::WaterFlowerEffect)
      .Field("hitSoundPath", &R::hitSoundPath)
      .Field("deathSoundPath", &R::deathSoundPath)
      .Field("FallEffectAshSoundPath", &R::FallEffectAshSoundPath)
      .Field("FallEffectWaterSoundPath", &R::FallEffectWaterSoundPath)
      .Field("WaterFlowerEffectSoundPath", &R::WaterFlowerEffectSoundPath)
      .Field("WaterFlowerEffectSoundPath01", &R::WaterFlowerEffectSoundPath01)
      .Field("FeatherEffect", &R::FeatherEffect)
      .Field("FlySoundPath", &R::FlySoundPath)
      .Field("HowlSoundPath", &R::HowlSoundPath);
}

// ConditionParam1 and ConditionParam2 are 4 and 5, while UnlockParam1 closes the list at 9, so a
// second unlock parameter could follow at 10 without moving anything.
void Describe(Type<TaskDefine>& type) {
  using R = TaskDefine;
  type.Field("ID", &R::ID)
      .Field("TaskType", &R::TaskType)
      .Field("TaskContent", &R::TaskContent)
      .Field("TaskCondition", &R::TaskCondition)
      .Field("ConditionParam1", &R::ConditionParam1)
      .Field("ConditionParam2", &R::ConditionParam2)
      .Field("TaskReward", &R::TaskReward)
      .Field("TaskPoint", &R::TaskPoint)
      .Field("UnlockTask", &R::UnlockTask)
      .Field("UnlockParam1", &R::UnlockParam1);
}

void Describe(Type<TaskAwardDefine>& type) {
  using R = TaskAwardDefine;
  type.Field("ID", &R::ID)
      .Field("ExchangeType", &R::ExchangeType)
      .Field("ExchangePoint", &R::ExchangePoint)
      .Field("ExchangeParam1", &R::ExchangeParam1)
      .Field("ExchangeParam2", &R::ExchangeParam2);
}

// The numbered columns lie in two runs with oldexchanageCount (5) between them: exchangeCount n is
// column n + 1 and fragmentCount n is column n + 5. So exchangeCount3 is 4 and fragmentCount3 is
// 8.
void Describe(Type<TreasureBoxDefine>& type) {
  using R = TreasureBoxDefine;
  type.Field("id", &R::id)
      .Field("exchangeType", &R::exchangeType)
      .Field("exchangeCount1", &R::exchangeCount1)
      .Field("exchangeCount2", &R::exchangeCount2)
      .Field("exchangeCount3", &R::exchangeCount3)
      .Field("oldexchanageCount", &R::oldexchanageCount)
      .Field("fragmentCount1", &R::fragmentCount1)
      .Field("fragmentCount2", &R::fragmentCount2)
      .Field("fragmentCount3", &R::fragmentCount3)
      .Field("gunID", &R::gunID)
      .Field("orderIndex", &R::orderIndex)
      .Field("treasureDropType", &R::treasureDropType);
}

// The key is id (0); originalId (1) is data and may repeat. The display columns, 14 to 16, are
// stored apart from columns with related names: displayBulletSpeed is 15 and bulletFlySpeed 7,
// displayScopeFOV is 16 and scopeFOV 10. Loading does not derive one from the other, so a change
// to one value leaves its partner as it was.
void Describe(Type<WeaponDefine>& type) {
  using R = WeaponDefine;
  type.Field("id", &R::id)
      .Field("originalId", &R::originalId)
      .Field("name", &R::name)
      .Field("price", &R::price)
      .Field("srcName", &R::srcName)
      .Field("skin", &R::skin)
      .Field("shootingPreparationRatio", &R::shootingPreparationRatio)
      .Field("bulletFlySpeed", &R::bulletFlySpeed)
      .Field("eyeCamReadyFOV", &R::eyeCamReadyFOV)
      .Field("eyeCamReadyPosZ", &R::eyeCamReadyPosZ)
      .Field("scopeFOV", &R::scopeFOV)
      .Field("isCommon", &R::isCommon)
      .Field("grade", &R::grade)
      .Field("unlockLevel", &R::unlockLevel)
      .Field("displayPrepareSpeed", &R::displayPrepareSpeed)
      .Field("displayBulletSpeed", &R::displayBulletSpeed)
      .Field("displayScopeFOV", &R::displayScopeFOV)
      .Field("weaponType", &R::weaponType)
      .Field("currentcyType", &R::currentcyType)
      .Field("clipCapcity", &R::clipCapcity)
      .Field("orderNum", &R::orderNum)
      .Field("rewardFragmentCount", &R::rewardFragmentCount)
      .Field("maxFragmentCount", &R::maxFragmentCount)
      .Field("properties", &R::properties)
      .Field("attack", &R::attack)
      .Field("speed", &R::speed)
      .Field("clip", &R::clip)
      .Field("reload", &R::reload)
      .Field("bulletLimit", &R::bulletLimit)
      .Field("restoreSpeed", &R::restoreSpeed)
      .Field("resolvingPower", &R::resolvingPower)
      .Field("sceneOffset", &R::sceneOffset);
}

// id (0) is the key, and weaponID (1) is data that several rows may share, so finding rows by
// weaponID means walking the table.
void Describe(Type<WeaponPartDefine>& type) {
  using R = WeaponPartDefine;
  type.Field("id", &R::id)
      .Field("weaponID", &R::weaponID)
      .Field("partType", &R::partType)
      .Field("muzzlePos", &R::muzzlePos)
      .Field("equipLevel", &R::equipLevel)
      .Field("gameObjectName", &R::gameObjectName);
}

// A member's type decides the kind in its tag. If the type of baseValue (4) changed between int,
// float and text, older files would carry a tag that ReadFields no longer accepts for that column,
// even though its number is the same.
void Describe(Type<WeaponPropertyDefine>& type) {
  using R = WeaponPropertyDefine;
  type.Field("ID", &R::ID)
      .Field("propertyName", &R::propertyName)
      .Field("propertyInfo", &R::propertyInfo)
      .Field("propertyType", &R::propertyType)
      .Field("baseValue", &R::baseValue)
      .Field("ratioType", &R::ratioType)
      .Field("increaseParam", &R::increaseParam)
      .Field("cost", &R::cost)
      .Field("costRatioType", &R::costRatioType)
      .Field("costRatio", &R::costRatio)
      .Field("costMoneyType", &R::costMoneyType)
      .Field("maxLevel", &R::maxLevel)
      .Field("AwardWeaponID", &R::AwardWeaponID)
      .Field("attributeType", &R::attributeType);
}

namespace {

// A static_cast from void* checks nothing, so this may only run for a V that CellMakerOf has
// matched to the field's type.
template <class V>
Cell CellAt(void* address) {
  return static_cast<V*>(address);
}

// The column's way from the address of a field to a cell of the kind that the field is.
template <class... Pointers>
auto CellMakerOf(const FieldInfo& field, std::variant<Pointers...>* /*kinds*/) {
  Cell (*maker)(void*) = nullptr;
  // The fold below calls this once for each pointer type in Cell; the null pointers carry only the
  // type. The comparison is exact, so a field matches only the alternative for its own type.
  const auto match = [&]<class V>(V* /*kind*/) {
    if (field.operations->type == typeid(V)) maker = &CellAt<V>;
  };
  (match(static_cast<Pointers>(nullptr)), ...);
  // Reached while TableSchemas builds its list, so a member of an unsupported type fails before
  // any row is touched.
  if (!maker) throw std::logic_error("a table column of a kind that files cannot hold");
  return maker;
}

template <class Record>
std::vector<ColumnSchema> Columns() {
  std::vector<ColumnSchema> columns;
  for (const FieldInfo& field : engine::TypeOf<Record>().fields) {
    // The schema keeps the address of the FieldInfo, which has to stay in place for as long as the
    // schema is used, because cellOf goes through it on every access.
    columns.push_back({field.name, &field, CellMakerOf(field, static_cast<Cell*>(nullptr))});
  }
  return columns;
}

// The member pointer is a template argument, so the lambda can use it without a capture. The
// record type is taken from the table's own value_type, so a table cannot be paired with another
// record's columns.
template <auto Member>
TableSchema SchemaOf(std::string_view name) {
  using Record = std::remove_cvref_t<decltype(std::declval<TableData>().*Member)>::value_type;
  return {name, Columns<Record>(), [](TableData& tables) -> AnyTable& { return tables.*Member; }};
}

}  // namespace

// The record must be of the type this column was built for, since the void pointer hides any
// mismatch. The result points into the record, so writing through it changes the row.
Cell ColumnSchema::cellOf(void* record) const { return makeCell(field->AddressIn(record)); }

std::span<const TableSchema> TableSchemas() {
#define TABLE(name) SchemaOf<&TableData::name>(#name)
  // Built on the first call and kept until the program ends, so the span and pointers into it may
  // be stored. The place in this list is the table's number: AnimalProfile is 0, Weapon 35 and
  // WeaponProperty 37, and a new table belongs at the end, as 38.
  static const TableSchema schemas[] = {
      TABLE(AnimalProfile),
      TABLE(BirdFlock),
      TABLE(BirdInfo),
      TABLE(CameraAniamtion),
      TABLE(ChallengeData),
      TABLE(CountryData),
      TABLE(DungonInfo),
      TABLE(DungonKinds),
      TABLE(DungonMap),
      TABLE(Effect),
      TABLE(FieldData),
      TABLE(FieldShapeData),
      TABLE(GameConfig),
      TABLE(GameMate),
      TABLE(Item),
      TABLE(Language),
      TABLE(Level),
      TABLE(LevelItem),
      TABLE(MateEquipment),
      TABLE(MobileInfo),
      TABLE(PurchaseProduct),
      TABLE(RankingData),
      TABLE(RankRobot),
      TABLE(RankRound),
      TABLE(RewardDatas),
      TABLE(RoundTarget),
      TABLE(Route),
      TABLE(SceneObject),
      TABLE(Talent),
      TABLE(TalentNum),
      TABLE(TargetData),
      TABLE(TargetEffectConfigure),
      TABLE(Task),
      TABLE(TaskAward),
      TABLE(TreasureBox),
      TABLE(Weapon),
      TABLE(WeaponPart),
      TABLE(WeaponProperty),
  };
#undef TABLE
  return schemas;
}

// Compares names exactly, capitals included, one after another through the list, and gives null
// for an unknown name, so callers must test the result.
const TableSchema* FindTableSchema(std::string_view name) {
  const auto schemas = TableSchemas();
  const auto found = std::ranges::find(schemas, name, &TableSchema::name);
  return found == schemas.end() ? nullptr : &*found;
}

}  // namespace pellam
