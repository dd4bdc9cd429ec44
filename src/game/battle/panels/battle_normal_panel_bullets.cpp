/*
 * Shows the bullets left as a column of at most eight icons, and at the end of a battle turns them
 * into score. SetBullet fits s_bulletStack to the count and moves spent icons to
 * s_waitHandleBulletQueue. Settlement waits a second and calls StartBulletChain, after which
 * FlyNextBullet calls itself through its tweens until the stack is empty. OnBulletLanded pays for
 * each flight, and the last landing ends the match.
 */
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/kit/object_pool.h"
#include "game/battle/panels/battle_normal_level_item_ctrl.h"
#include "game/battle/panels/battle_normal_panel_ui_ctrl.h"
#include "game/battle/panels/bullet_item_class.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/widgets/animation_promo.h"

using Tarsk::GlobalConstans::UITag;

namespace {

constexpr int kMostIcons = 8;
constexpr float s_bulletSpace = -32;
constexpr float kSecondsBeforeBonus = 1;
constexpr float kFlightSeconds = 0.3f;
constexpr float kRowStepSeconds = 0.2f;
constexpr float kSecondsAfterBonus = 0.5f;
constexpr float kBonusLineSpeedUp = 10;

bool HasUnlimitedBullets() { return BattleDataSource::Instance().curPlayer->hasUnlimitedBullets(); }

// Only a level's own budget pays for what is left of it; a dungeon gun keeps its stock.
bool PaysForBulletsLeft() {
  return BattleDataSource::Instance().curPlayer->initedArrowCnt != PlayerInfo::kUnlimited;
}

int BulletsLeft() { return std::max(0, BattleDataSource::Instance().remainingBulletCount()); }

void EndMatch() { BattleDataSource::Instance().matchEnd(); }

}  // namespace

void BattleNormalPanelUICtrl::SetBullet(bool animated) {
  const int left = BulletsLeft();
  const int icons = std::min(left, kMostIcons);
  std::erase_if(s_waitHandleBulletQueue, [](const auto& icon) { return !icon->root; });
  while (std::ssize(s_bulletStack) > icons) {
    // The queue holds on to a fired icon after it has left the stack, so that its animation can
    // play out. Icons that have lost their root are dropped at the next call.
    const auto& fired = s_waitHandleBulletQueue.emplace_back(std::move(s_bulletStack.back()));
    s_bulletStack.pop_back();
    animated ? fired->PlayAnimation() : fired->Exit();
  }
  while (std::ssize(s_bulletStack) < icons) AddBulletIcon();
  // The lowest icon may be another one now, so the mark is set anew.
  ShowArmedBullet(levelItemCtrl->IsItem(BattleDataSource::Instance().activeLevelItemID));

  s_bulletNumberText->object()->SetActive(left > kMostIcons);
  // The number stands one step below the last icon. With 12 bullets left there are eight icons,
  // and "x12" stands at -256.
  s_bulletNumberText->object()->SetLocalPosition({0, s_bulletSpace * icons, 0});
  s_bulletNumberText->SetText(HasUnlimitedBullets() ? "∞" : Format("x{0}", left));
}

// The bullet that is fired next is the lowest of the row.
void BattleNormalPanelUICtrl::ShowArmedBullet(bool armed) {
  for (const auto& icon : s_bulletStack) icon->SetOverrideSprite({});
  if (armed && !s_bulletStack.empty())
    s_bulletStack.back()->SetOverrideSprite(BattleDataSource::GetSprite("BulletPoison"));
}

void BattleNormalPanelUICtrl::AddBulletIcon() {
  const Ref<SceneObject> icon =
      Tarsk::ObjectPool::Instance()->Pop(Tarsk::ObjectPool::PoolType::UI_Game,
                                         EnumName(UITag::BulletItem), uiPathDic(UITag::BulletItem));
  Tarsk::GrammarSugar::SetParentAndRest(icon, s_bulletPoint);
  // The stack's size is read before the icon joins it, so the first icon stands at 0 and the third
  // at -64.
  icon->SetLocalPosition({0, s_bulletSpace * s_bulletStack.size(), 0});
  const auto [cartridge, casing] = BattleDataSource::GetBulletSpriteGroup();
  s_bulletStack.emplace_back(MakeOwned<BulletItemClass>(icon))->SetSprite(cartridge, casing);
}

void BattleNormalPanelUICtrl::Settlement() {
  // Only the first call gets through; a second one would start another chain and pay twice.
  if (std::exchange(settling, true)) return;
  EventBus::Broadcast(kPause);
  bossBtn->object()->SetActive(false);
  s_lTDescrsList.push_back(Tween::DelayedCall(
      p_root, kSecondsBeforeBonus, BindWeak(&BattleNormalPanelUICtrl::StartBulletChain)));
}

void BattleNormalPanelUICtrl::StartBulletChain() {
  if (s_bulletStack.empty() || !PaysForBulletsLeft()) return EndMatch();
  s_bulletNumberText->object()->SetActive(false);
  s_lineAniSpeed *= kBonusLineSpeedUp;
  // With 12 bullets left and eight icons, four are hidden.
  FlyNextBullet(std::max(0, BulletsLeft() - static_cast<int>(s_bulletStack.size())));
}

// The bullets that have no icon are paid with the last one.
void BattleNormalPanelUICtrl::FlyNextBullet(int hidden) {
  // Flights take the top icon, while shots take the lowest. The stack must not be empty here,
  // which StartBulletChain and the return after the last icon see to.
  const Ref<BulletItemClass> icon =
      s_waitHandleBulletQueue.emplace_back(std::move(s_bulletStack.front()));
  s_bulletStack.erase(s_bulletStack.begin());
  const bool last = s_bulletStack.empty();

  PlaySound("UI_STAGE_INFO");
  // The icon leaves the row, or the row's own step upwards would carry it along in its flight.
  icon->root->SetParent(s_bulletPoint->parent());
  // With four hidden bullets, seven icons pay for one each and the last for five, 12 in all.
  s_lTDescrsList.push_back(
      Tween::Move(icon->root, s_crownImage->object()->position(), kFlightSeconds)
          .OnComplete(BindWeak(&BattleNormalPanelUICtrl::OnBulletLanded, icon,
                               last ? hidden + 1 : 1, last)));
  if (last) return;
  // The row moves up by one icon, so the next one starts from the same spot. This takes 0.2
  // seconds and a flight 0.3, so the next icon leaves before this one lands.
  s_lTDescrsList.push_back(
      Tween::LocalMoveY(s_bulletPoint, s_bulletPoint->localPosition().y - s_bulletSpace,
                        kRowStepSeconds)
          .OnComplete(BindWeak(&BattleNormalPanelUICtrl::FlyNextBullet, hidden)));
}

void BattleNormalPanelUICtrl::OnBulletLanded(Ref<BulletItemClass> icon, int bullets, bool last) {
  AnimationManager::Instance().SenAnimationPlayMessage(Tarsk::GlobalConstans::BattleNormalCrownAni);
  icon->Exit();
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.SetCurrentScore(battle.currentScore() + bullets * Tarsk::GlobalConstans::BulletValue);
  SetScore();
  PlaySound("SE_GETCURRENCY");
  if (last) s_lTDescrsList.push_back(Tween::DelayedCall(p_root, kSecondsAfterBonus, &EndMatch));
}
