#include "game/data/tables/table_schema.h"

#include <algorithm>

namespace pellam {

namespace {

template <class Record, class Value>
Record* RecordOf(Value Record::*);

template <auto Member>
Cell CellOf(void* record) {
  return &(static_cast<decltype(RecordOf(Member))>(record)->*Member);
}

// The columns of each record, in the order of their numbers in the file. The key comes first.
template <class R>
std::vector<ColumnSchema> Columns();

#define COLUMN(field) {#field, &CellOf<&R::field>}

// clang-format off
template <>
std::vector<ColumnSchema> Columns<AnimalProfileDefine>() {
  using R = AnimalProfileDefine;
  return {COLUMN(ID), COLUMN(animalName), COLUMN(pelvis), COLUMN(frontSpine), COLUMN(middleSpine),
          COLUMN(head), COLUMN(leftHips), COLUMN(leftKnee), COLUMN(rightHips), COLUMN(rightKnee),
          COLUMN(leftArm), COLUMN(leftElbow), COLUMN(rightArm), COLUMN(rightElbow), COLUMN(topNeck),
          COLUMN(downNeck), COLUMN(topNose), COLUMN(downNose), COLUMN(topTail), COLUMN(downTail)};
}

template <>
std::vector<ColumnSchema> Columns<BirdFlockDefine>() {
  using R = BirdFlockDefine;
  return {COLUMN(ID), COLUMN(BirdFlyArea), COLUMN(BirdFlyOffset), COLUMN(BirdTakeOffPos),
          COLUMN(SpawnWayPoint), COLUMN(RandomSphereRatio), COLUMN(RandomPositionTimer),
          COLUMN(ForceChildWaypoints), COLUMN(birdNumInGroup), COLUMN(spawnPosType),
          COLUMN(checkSoundTime)};
}

template <>
std::vector<ColumnSchema> Columns<BirdInfoDefine>() {
  using R = BirdInfoDefine;
  return {COLUMN(ID), COLUMN(BirdInitType), COLUMN(Damping), COLUMN(DiveValue),
          COLUMN(DiveFrequency), COLUMN(GlideMaxTime), COLUMN(GlideFrequency),
          COLUMN(AnimationSpeed), COLUMN(MoveSpeed), COLUMN(DeadUp), COLUMN(DeadPower),
          COLUMN(LandSpeedDownRate), COLUMN(LandDamping)};
}

template <>
std::vector<ColumnSchema> Columns<CameraAniamtionDefine>() {
  using R = CameraAniamtionDefine;
  return {COLUMN(ID), COLUMN(assetPath), COLUMN(AnimationMode), COLUMN(LookAnimalID)};
}

template <>
std::vector<ColumnSchema> Columns<ChallengeDataDefine>() {
  using R = ChallengeDataDefine;
  return {COLUMN(ID), COLUMN(FieldID), COLUMN(DecStaminaCnt), COLUMN(ConstraintType),
          COLUMN(ConstraintValue), COLUMN(Condition), COLUMN(Reward_ID_1)};
}

template <>
std::vector<ColumnSchema> Columns<CountryDataDefine>() {
  using R = CountryDataDefine;
  return {COLUMN(id), COLUMN(CountryCode), COLUMN(CountyName)};
}

template <>
std::vector<ColumnSchema> Columns<DungonInfoDefine>() {
  using R = DungonInfoDefine;
  return {COLUMN(ID), COLUMN(openNumber), COLUMN(brokenNumber), COLUMN(seeNumber), COLUMN(posX),
          COLUMN(posY), COLUMN(posZ), COLUMN(rowNum)};
}

template <>
std::vector<ColumnSchema> Columns<DungonKindsDefine>() {
  using R = DungonKindsDefine;
  return {COLUMN(ID), COLUMN(dungonType), COLUMN(bossBox), COLUMN(dungonLevels), COLUMN(gunAwards),
          COLUMN(equipAwards), COLUMN(talentAward), COLUMN(fixedGoldAward)};
}

template <>
std::vector<ColumnSchema> Columns<DungonMapDefine>() {
  using R = DungonMapDefine;
  return {COLUMN(ID), COLUMN(mapContent), COLUMN(backgroundHeight)};
}

template <>
std::vector<ColumnSchema> Columns<EffectDefine>() {
  using R = EffectDefine;
  return {COLUMN(ID), COLUMN(assetPath), COLUMN(localPosition), COLUMN(localRotation)};
}

template <>
std::vector<ColumnSchema> Columns<FieldDataDefine>() {
  using R = FieldDataDefine;
  return {COLUMN(ID), COLUMN(RoundFactorGroupID), COLUMN(FieldShapeID), COLUMN(DefaultPlayerPos),
          COLUMN(Mark)};
}

template <>
std::vector<ColumnSchema> Columns<FieldShapeDataDefine>() {
  using R = FieldShapeDataDefine;
  return {COLUMN(ID), COLUMN(ResourceName), COLUMN(EnvSoundName), COLUMN(EnvParticleName),
          COLUMN(AttendAnim), COLUMN(LoadMethod), COLUMN(ShaowType),
          COLUMN(HumanHorizontalFreeArea), COLUMN(HumanVerticalFreeArea), COLUMN(birdFlockID),
          COLUMN(CameraAnimationID)};
}

template <>
std::vector<ColumnSchema> Columns<GameConfigDefine>() {
  using R = GameConfigDefine;
  return {COLUMN(id), COLUMN(CrosshairPosition), COLUMN(CrosshairRotation), COLUMN(CrosshairScale),
          COLUMN(CameraHorizontalFreeRange), COLUMN(CameraVerticalFreeRange),
          COLUMN(EyeCamReadyFOV), COLUMN(EyeCamReadyPosZ), COLUMN(HumanRotRatio),
          COLUMN(BulletFlyRatio), COLUMN(ShootingPreparationSpeed), COLUMN(ShootingFocusDelay),
          COLUMN(ShootingFocusDuration), COLUMN(ShotgunShrapnels), COLUMN(ShotgunRange),
          COLUMN(ShotgunSensitivity), COLUMN(CsGunSensitivity)};
}

template <>
std::vector<ColumnSchema> Columns<GameMateDefine>() {
  using R = GameMateDefine;
  return {COLUMN(ID), COLUMN(name), COLUMN(orderNum), COLUMN(mateSkillType), COLUMN(skillResult),
          COLUMN(iconName), COLUMN(equipments), COLUMN(skillDescription), COLUMN(resourceName)};
}

template <>
std::vector<ColumnSchema> Columns<ItemDefine>() {
  using R = ItemDefine;
  return {COLUMN(ID), COLUMN(type), COLUMN(itemID), COLUMN(count)};
}

template <>
std::vector<ColumnSchema> Columns<LanguageDefine>() {
  using R = LanguageDefine;
  return {COLUMN(id), COLUMN(cnzh), COLUMN(en), COLUMN(ar), COLUMN(pl), COLUMN(de), COLUMN(cntw),
          COLUMN(ru), COLUMN(kr), COLUMN(jp), COLUMN(fr), COLUMN(fil), COLUMN(fi), COLUMN(nl),
          COLUMN(ro), COLUMN(my), COLUMN(no), COLUMN(br), COLUMN(pt), COLUMN(se), COLUMN(sk),
          COLUMN(th), COLUMN(tr), COLUMN(es), COLUMN(hu), COLUMN(it), COLUMN(idn), COLUMN(vi)};
}

template <>
std::vector<ColumnSchema> Columns<LevelDefine>() {
  using R = LevelDefine;
  return {COLUMN(ID), COLUMN(coinsStar1), COLUMN(coinsStar2), COLUMN(coinsStar3),
          COLUMN(coinsBullet), COLUMN(coinsCombo), COLUMN(fittedWeapon), COLUMN(roundTargetIds),
          COLUMN(timeTargetPrice), COLUMN(rewardedItems), COLUMN(crownPower), COLUMN(posX),
          COLUMN(posY), COLUMN(posZ), COLUMN(rotX), COLUMN(rotY), COLUMN(rotZ), COLUMN(gameType),
          COLUMN(realID), COLUMN(offsetX), COLUMN(offsetY), COLUMN(offsetZ), COLUMN(attendAnims),
          COLUMN(fov), COLUMN(shadowPlane), COLUMN(windMin), COLUMN(windMax), COLUMN(windChange),
          COLUMN(dungonCondition), COLUMN(dungonBattleRewards), COLUMN(rankTargetScore),
          COLUMN(AttributeTypeData), COLUMN(AttributeValueData), COLUMN(requireItems),
          COLUMN(DropItemFixed), COLUMN(DropItemRandom), COLUMN(useRouteList),
          COLUMN(escapePointList), COLUMN(beastPool), COLUMN(beastWeight), COLUMN(beastCount),
          COLUMN(birdPool), COLUMN(birdWeight), COLUMN(birdCount), COLUMN(assignBeast),
          COLUMN(hpCoefficient), COLUMN(obstacleList), COLUMN(fakeTargetList), COLUMN(AnimalIcon),
          COLUMN(birdFlockID), COLUMN(CameraAnimationID), COLUMN(bossBeast), COLUMN(bossBeastRate),
          COLUMN(BossFirstDropList), COLUMN(BossDropList), COLUMN(BossDropWeightList)};
}

template <>
std::vector<ColumnSchema> Columns<LevelItemDefine>() {
  using R = LevelItemDefine;
  return {COLUMN(ID), COLUMN(itemName), COLUMN(itemDesc), COLUMN(itemIcon), COLUMN(itemType),
          COLUMN(itemParam1), COLUMN(itemParam2), COLUMN(during), COLUMN(damageCount),
          COLUMN(damageInterval), COLUMN(damageValue), COLUMN(damagePercent), COLUMN(effectName),
          COLUMN(effectAttach), COLUMN(soundName)};
}

template <>
std::vector<ColumnSchema> Columns<MateEquipmentDefine>() {
  using R = MateEquipmentDefine;
  return {COLUMN(ID), COLUMN(equipMatName), COLUMN(maxFragmentCount), COLUMN(iconName),
          COLUMN(name), COLUMN(orderNum), COLUMN(rewardFragmentCount), COLUMN(originDescription)};
}

template <>
std::vector<ColumnSchema> Columns<MobileInfoDefine>() {
  using R = MobileInfoDefine;
  return {COLUMN(ID), COLUMN(mobilePlatform), COLUMN(mobileName), COLUMN(model), COLUMN(cpuName),
          COLUMN(gpuName), COLUMN(score)};
}

template <>
std::vector<ColumnSchema> Columns<PurchaseProductDefine>() {
  using R = PurchaseProductDefine;
  return {COLUMN(ID), COLUMN(IsRemoveBanner), COLUMN(IsRemoveAD), COLUMN(IapType),
          COLUMN(ProductId), COLUMN(Price)};
}

template <>
std::vector<ColumnSchema> Columns<RankingDataDefine>() {
  using R = RankingDataDefine;
  return {COLUMN(ID), COLUMN(LeaderboardLevels)};
}

template <>
std::vector<ColumnSchema> Columns<RankRobotDefine>() {
  using R = RankRobotDefine;
  return {COLUMN(id), COLUMN(robotName), COLUMN(robotSerNum), COLUMN(robotCountry),
          COLUMN(robotstep), COLUMN(stepCount), COLUMN(periodNum), COLUMN(baseTime)};
}

template <>
std::vector<ColumnSchema> Columns<RankRoundDefine>() {
  using R = RankRoundDefine;
  return {COLUMN(id), COLUMN(roundMin), COLUMN(roundMax), COLUMN(rankTimeLimit1),
          COLUMN(rankTimeLimit2), COLUMN(rankTimeLimit3), COLUMN(rankTimeLimit4),
          COLUMN(rankTimeLimit5), COLUMN(rankTimeLimit6)};
}

template <>
std::vector<ColumnSchema> Columns<RewardDatasDefine>() {
  using R = RewardDatasDefine;
  return {COLUMN(ID), COLUMN(RewardID), COLUMN(Name), COLUMN(RewardType), COLUMN(RewardCount),
          COLUMN(RewardIcon), COLUMN(RewardWeights)};
}

template <>
std::vector<ColumnSchema> Columns<RoundTargetDefine>() {
  using R = RoundTargetDefine;
  return {COLUMN(ID), COLUMN(targetIds)};
}

template <>
std::vector<ColumnSchema> Columns<RouteDefine>() {
  using R = RouteDefine;
  return {COLUMN(ID), COLUMN(type), COLUMN(pointList), COLUMN(useTimeList)};
}

template <>
std::vector<ColumnSchema> Columns<SceneObjectDefine>() {
  using R = SceneObjectDefine;
  return {COLUMN(ID), COLUMN(ResourceName), COLUMN(Position), COLUMN(Rotation), COLUMN(Scale)};
}

template <>
std::vector<ColumnSchema> Columns<TalentDefine>() {
  using R = TalentDefine;
  return {COLUMN(ID), COLUMN(talentName), COLUMN(talentInfo), COLUMN(talentType),
          COLUMN(increaseParam), COLUMN(maxLevel)};
}

template <>
std::vector<ColumnSchema> Columns<TalentNumDefine>() {
  using R = TalentNumDefine;
  return {COLUMN(ID), COLUMN(drawMinCount), COLUMN(drawMaxCount), COLUMN(costPoint),
          COLUMN(skillRates)};
}

template <>
std::vector<ColumnSchema> Columns<TargetDataDefine>() {
  using R = TargetDataDefine;
  return {COLUMN(ID), COLUMN(ResourceName), COLUMN(Life), COLUMN(PosX), COLUMN(PosY), COLUMN(PosZ),
          COLUMN(CtrlAniFileName), COLUMN(Attrib), COLUMN(CtrlAniStartDelay), COLUMN(Child),
          COLUMN(cNode), COLUMN(Material), COLUMN(Hit), COLUMN(Death), COLUMN(CtrlAniSpeed),
          COLUMN(Scale), COLUMN(DieRule), COLUMN(ReID), COLUMN(Icon), COLUMN(Name),
          COLUMN(Describe), COLUMN(AttackWeight), COLUMN(EscapeWeight), COLUMN(ReturnWeight),
          COLUMN(RouteType), COLUMN(MoveSpeed), COLUMN(Value), COLUMN(FindPath), COLUMN(Position),
          COLUMN(Rotation), COLUMN(SelfScale), COLUMN(boneProfileID), COLUMN(hitPower),
          COLUMN(deadPower), COLUMN(deadGlobalPower), COLUMN(runDeadGlobalPower),
          COLUMN(deadGlobalDirY), COLUMN(fakeTarget), COLUMN(HitMagnification), COLUMN(BirdID),
          COLUMN(LegFrontIndex), COLUMN(LegBackIndex), COLUMN(LegBigFrontIndex),
          COLUMN(LegBigBackIndex), COLUMN(TargetType), COLUMN(ShowPos), COLUMN(ShowRotate),
          COLUMN(ShowScale), COLUMN(BossFollowID), COLUMN(BossFollowNum)};
}

template <>
std::vector<ColumnSchema> Columns<TargetEffectConfigureDefine>() {
  using R = TargetEffectConfigureDefine;
  return {COLUMN(ID), COLUMN(RunEffectAsh), COLUMN(RunEffectWater), COLUMN(FallEffectAsh),
          COLUMN(FallEffectWater), COLUMN(WaterFlowerEffect), COLUMN(hitSoundPath),
          COLUMN(deathSoundPath), COLUMN(FallEffectAshSoundPath), COLUMN(FallEffectWaterSoundPath),
          COLUMN(WaterFlowerEffectSoundPath), COLUMN(WaterFlowerEffectSoundPath01),
          COLUMN(FeatherEffect), COLUMN(FlySoundPath), COLUMN(HowlSoundPath)};
}

template <>
std::vector<ColumnSchema> Columns<TaskDefine>() {
  using R = TaskDefine;
  return {COLUMN(ID), COLUMN(TaskType), COLUMN(TaskContent), COLUMN(TaskCondition),
          COLUMN(ConditionParam1), COLUMN(ConditionParam2), COLUMN(TaskReward), COLUMN(TaskPoint),
          COLUMN(UnlockTask), COLUMN(UnlockParam1)};
}

template <>
std::vector<ColumnSchema> Columns<TaskAwardDefine>() {
  using R = TaskAwardDefine;
  return {COLUMN(ID), COLUMN(ExchangeType), COLUMN(ExchangePoint), COLUMN(ExchangeParam1),
          COLUMN(ExchangeParam2)};
}

template <>
std::vector<ColumnSchema> Columns<TreasureBoxDefine>() {
  using R = TreasureBoxDefine;
  return {COLUMN(id), COLUMN(exchangeType), COLUMN(exchangeCount1), COLUMN(exchangeCount2),
          COLUMN(exchangeCount3), COLUMN(oldexchanageCount), COLUMN(fragmentCount1),
          COLUMN(fragmentCount2), COLUMN(fragmentCount3), COLUMN(gunID), COLUMN(orderIndex),
          COLUMN(treasureDropType)};
}

template <>
std::vector<ColumnSchema> Columns<WeaponDefine>() {
  using R = WeaponDefine;
  return {COLUMN(id), COLUMN(originalId), COLUMN(name), COLUMN(price), COLUMN(srcName),
          COLUMN(skin), COLUMN(shootingPreparationRatio), COLUMN(bulletFlySpeed),
          COLUMN(eyeCamReadyFOV), COLUMN(eyeCamReadyPosZ), COLUMN(scopeFOV), COLUMN(isCommon),
          COLUMN(grade), COLUMN(unlockLevel), COLUMN(displayPrepareSpeed),
          COLUMN(displayBulletSpeed), COLUMN(displayScopeFOV), COLUMN(weaponType),
          COLUMN(currentcyType), COLUMN(clipCapcity), COLUMN(orderNum), COLUMN(rewardFragmentCount),
          COLUMN(maxFragmentCount), COLUMN(properties), COLUMN(attack), COLUMN(speed), COLUMN(clip),
          COLUMN(reload), COLUMN(bulletLimit), COLUMN(restoreSpeed), COLUMN(resolvingPower),
          COLUMN(sceneOffset)};
}

template <>
std::vector<ColumnSchema> Columns<WeaponPartDefine>() {
  using R = WeaponPartDefine;
  return {COLUMN(id), COLUMN(weaponID), COLUMN(partType), COLUMN(muzzlePos), COLUMN(equipLevel),
          COLUMN(gameObjectName)};
}

template <>
std::vector<ColumnSchema> Columns<WeaponPropertyDefine>() {
  using R = WeaponPropertyDefine;
  return {COLUMN(ID), COLUMN(propertyName), COLUMN(propertyInfo), COLUMN(propertyType),
          COLUMN(baseValue), COLUMN(ratioType), COLUMN(increaseParam), COLUMN(cost),
          COLUMN(costRatioType), COLUMN(costRatio), COLUMN(costMoneyType), COLUMN(maxLevel),
          COLUMN(AwardWeaponID), COLUMN(attributeType)};
}
// clang-format on

#undef COLUMN

template <auto Member>
TableSchema SchemaOf(std::string_view name) {
  using Record = std::remove_cvref_t<decltype(std::declval<TableData>().*Member)>::value_type;
  return {name, Columns<Record>(), [](TableData& tables) -> AnyTable& { return tables.*Member; }};
}

}  // namespace

std::span<const TableSchema> TableSchemas() {
#define TABLE(name) SchemaOf<&TableData::name>(#name)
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

const TableSchema* FindTableSchema(std::string_view name) {
  const auto schemas = TableSchemas();
  const auto found = std::ranges::find(schemas, name, &TableSchema::name);
  return found == schemas.end() ? nullptr : &*found;
}

}  // namespace pellam
