/*
 * Fills in the blackboard through which a battle's parts and its panels share state. Most writers
 * store their values first and then send a message through the UI root; the message carries only
 * its kind, so a panel has to read the values back from here. Score and bullet counts are not held
 * here: they pass through to curPlayer, which must be set before those calls. The boss's three
 * rewards are drawn here too, and stay until they are cleared or drawn again.
 */
#include "game/battle/state/battle_data_source.h"

#include "game/app/global_data_source.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/state/player_info.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"

using Orv::Data::PlayerProxy;
using Tarsk::UIBaseController;
using Tarsk::GlobalConstans::UIMessageContent;
using Tarsk::GlobalConstans::UITag;

namespace {

// The item type whose ID can be looked up among the weapons that the player owns.
constexpr int kWeaponItem = 1;

// The item must have a row in the table: the result is read without a check.
BossReward RewardOf(int itemID) {
  const auto item = Tables().GetItemByID(itemID);
  return {item->type, item->itemID, item->count};
}

}  // namespace

// The flag exists for its initializer, which installs the callback before any battle starts. Since
// curPlayer is looked up on each call, the answer follows the battle in play, and is a default
// record when there is no player.
[[maybe_unused]] static const bool kTellsTheRecord = GlobalDataSource::battleFigures.Install([] {
  const Ref<PlayerInfo> player = BattleDataSource::Instance().curPlayer;
  return player ? GlobalDataSource::BattleFigures{player->curArrow(), player->curScore()}
                : GlobalDataSource::BattleFigures{};
});

void BattleDataSource::Send(UIMessageContent message) {
  if (const auto root = UIBaseController::Instance()) root->SendControllerMessage(message);
}

// Answers 0 for a missing animation or a failed restart, so a caller can use the result as a delay
// without a check.
float BattleDataSource::AnimationPlay(const Ref<Animation>& animation) {
  return animation && animation->Restart() ? animation->Length() : 0;
}

Asset<Sprite> BattleDataSource::GetSprite(std::string_view name) {
  return Resources::Load<Sprite>(Format("UISprite/{0}", name));
}

BattleDataSource::SpritePair BattleDataSource::GetBulletSpriteGroup() {
  switch (static_cast<Global::WeaponType>(GlobalDataSource::weaponType())) {
    case Global::WeaponType::Riflt:
    case Global::WeaponType::Sniper:
    case Global::WeaponType::Bow:
    case Global::WeaponType::Crossbow:
      return {GetSprite("BattleBullet"), GetSprite("CommonBulletIcon02_ui")};
    case Global::WeaponType::Shotgun:
      return {GetSprite("BattleBulletShotGun"), GetSprite("BattleBulletShotGun")};
    // Other weapon types get two empty sprites.
    default:
      return {};
  }
}

BattleDataSource::SpritePair BattleDataSource::GetCrownSprite() {
  return {GetSprite("BattleIconCrownGray_UI"), GetSprite("CommonYellowCrown_ui")};
}

std::vector<int> BattleDataSource::starScoreArray() {
  return Tables().GetChallengeDataByID(PlayerProxy::instance().param().choosenFieldID)->Condition;
}

int BattleDataSource::currentScore() const { return curPlayer->curScore(); }

void BattleDataSource::SetCurrentScore(int score) { curPlayer->SetCurScore(score); }

int BattleDataSource::curArrow() const { return curPlayer->curArrow(); }

void BattleDataSource::SetCurArrow(int used) {
  curPlayer->SetCurArrow(used);
  Send(UIMessageContent::UpdateBattleButtle);
}

int BattleDataSource::remainingBulletCount() const { return curPlayer->bulletsLeft(); }

void BattleDataSource::ReplenishBulletAction() {
  // Lowering the count of used bullets is what gives bullets back: with a budget of 10, all used,
  // a return of 3 makes it 7 used and 3 left.
  SetCurArrow(curArrow() - Global::returnOfBullet);
  pellam::PyxExt::LogRewardedAd("FAILURE", pellam::RewardedAdType::REVIVE);
  UIBaseController::Instance()->CloseController(UITag::ReplenishBullet);
  newRoundStart();
}

void BattleDataSource::TakeCameraAndMarkLost() {
  mainCamera = Camera::main();
  // The parameters are copied, changed and stored back whole, so the other fields of the shot keep
  // their values.
  Orv::Data::PlayerShootParam result = PlayerProxy::instance().shootParam();
  result.winLose = Orv::Data::WinOrLose::Lose;
  PlayerProxy::instance().SetShootParam(result);
}

void BattleDataSource::OpenBattleUI(Global::Enum_ConstraintType) {
  TakeCameraAndMarkLost();
  pellam::BattleAttributeData::instance().weiliMute = 1;
  levelResultType = pellam::LevelResultType::None;
}

void BattleDataSource::OpenBattleUI() { TakeCameraAndMarkLost(); }

void BattleDataSource::CloseBattleUI() {
  const auto root = UIBaseController::Instance();
  for (UITag tag :
       {UITag::BattleTimer, UITag::BattleNormal, UITag::FrisbeeUI, UITag::SwitchWeapon}) {
    if (root) root->CloseController(tag);
  }
}

void BattleDataSource::SetWave(int wave) {
  s_wave = wave;
  OnWaveChange(wave);
}

void BattleDataSource::OnWaveChange(int wave) { Send(UIMessageContent::ShowWaveUI); }

void BattleDataSource::OnWaveInit(std::vector<Ref<TargetObject>> wave) {
  frisbeeObjList = std::move(wave);
  // Both counts start equal, but only residueTargetCount falls afterwards: after one loss in a
  // wave of 5 they read 4 and 5. The list itself keeps its entries.
  currRoundTargetCount = residueTargetCount = static_cast<int>(frisbeeObjList.size());
}

void BattleDataSource::UpdateFrisbeeObjListData() {
  --residueTargetCount;
  Send(UIMessageContent::UpdateFrisbeeData);
}

void BattleDataSource::SetCircle(bool active, Vec3 position, float scale) {
  circleActive = active;
  circlePosition = position;
  circleScale = scale;
  Send(UIMessageContent::UpdateShowCircle);
}

void BattleDataSource::CreatHitUI(int value, Vec3 worldPosition, HitType type) {
  // Without a camera the point can't be placed on the screen, so the hit is dropped and the
  // previous one stays stored.
  if (!mainCamera) return;
  hitUIValue = value;
  hitUIPosition = mainCamera->WorldToScreen(worldPosition);
  hitType = type;
  Send(UIMessageContent::AddHitUI);
}

// The roll walks down the weights until it falls below 0. With weights 5, 3, 2 and index 1
// excluded, they become 5, 0, 2; a roll of 5 goes to 0, stays 0, then drops to -2 and picks index
// 2.
int BattleDataSource::GetRandomValue(const std::vector<int>& list,
                                     const std::vector<int>& weightList,
                                     std::vector<int>& excludeList) {
  std::vector<int> weights = weightList;
  // Missing weights count as 0, and extra ones are cut off.
  weights.resize(list.size());
  for (int index : excludeList) weights.at(index) = 0;
  int roll = Random::Range(0, std::reduce(weights.begin(), weights.end()));
  for (size_t index = 0; index < weights.size(); ++index) {
    roll -= weights[index];
    if (roll >= 0) continue;
    excludeList.push_back(static_cast<int>(index));
    return list[index];
  }
  // Reached when no weight is left. The first entry is answered without being added to
  // excludeList, and an empty list throws.
  return list.at(0);
}

void BattleDataSource::AssignBossReward() {
  const auto level = Tables().GetLevelByID(GlobalDataSource::currentLevelID());
  std::array<BossReward, 3> rewards;
  // The fixed first drops need a level not yet passed and exactly one entry for each box.
  const bool firstKill =
      PlayerProxy::instance().getMedal(level->ID) <= Orv::Data::ShootPhase::Fail &&
      level->BossFirstDropList.size() == rewards.size();
  const bool canDraw = !level->BossDropList.empty();
  // A boss with nothing to drop pays nothing, and the battle ends with the usual settlement.
  if (!firstKill && !canDraw) return bossRewardData.reset();
  std::vector<int> drawn;
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (firstKill) {
      rewards[i] = RewardOf(level->BossFirstDropList[i]);
      // A fixed drop stands unless it is a weapon already owned and there is a list to draw a
      // replacement from.
      if (rewards[i].rewardType != kWeaponItem || !Profile().IsWeaponOwn(rewards[i].rewardID) ||
          !canDraw)
        continue;
      // Each replacement draws from the full list, so two of them may match. In the ordinary draw
      // the indexes add up instead, and no entry repeats while weight remains.
      drawn.clear();
    }
    rewards[i] = RewardOf(GetRandomValue(level->BossDropList, level->BossDropWeightList, drawn));
  }
  bossRewardData = rewards;
}

void BattleDataSource::ClearBossRewardData() {
  bossRewardData.reset();
  bossRewardEndCallback = nullptr;
}
