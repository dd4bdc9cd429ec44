// Which panel ends which battle, and how the heads-up display makes room for it.

#include "game/app/app.h"
#include "game/app/kit/ui_base_controller.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/hud/count_down_start.h"
#include "game/battle/hud/mate_skill_contrl.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/hud/touch_tips_manager.h"
#include "game/battle/items/reward_info_contrl.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/wind_indicator.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/results/settlement/countdown_settlement.h"
#include "game/results/settlement/crown_settlement_panel.h"
#include "game/results/settlement/fail_panel.h"
#include "game/results/settlement/game_win_settle.h"
#include "game/results/settlement/settle_boss_reward_panel_controller.h"

namespace {

// Where the top bar and the weapon button are off the screen.
constexpr float kTopBarAwayY = 330;
constexpr float kWeaponButtonAwayX = 150;
// OpenSettle builds its delays for the win panel out of this value, so a change here moves the
// panel as well as the slide.
constexpr float kSlideSeconds = 0.5f;
constexpr float kQuickSeconds = 0.3f;

}  // namespace

// Clears the battle's own widgets before a settlement. The quit paths for normal, dungeon and
// ranking battles all start here, whereas OnFail calls only CoverHud and leaves the buff, hand and
// reward widgets as they are.
void ShootView::ClearHud() {
  gobuff->SetActive(false);
  rewardCtrl->OnSettle();
  goHand->SetActive(false);
  targetStateContrlUI->OnGameOver();
  weaponDepot()->SetInteractable(false);
  goCancel()->SetActive(false);
  CoverHud();
}

void ShootView::CoverHud() {
  tipsMgr->Hide();
  HideWind();
}

void ShootView::HideWind() {
  windUI->object()->SetActive(false);
  // The mate skill control is optional, so the button that removes wind is touched only when the
  // control exists.
  if (mateSkillContrl) mateSkillContrl->btn_removeWind->object()->SetActive(false);
}

void ShootView::SlideBarsAway() {
  SlideTopBarAway(kSlideSeconds);
  Tween::AnchoredMoveX(btn_weapon, kWeaponButtonAwayX, kSlideSeconds);
}

// The bar does not come back in this battle, so once it is off the screen it is put away.
void ShootView::SlideTopBarAway(float seconds) {
  // The bar is deactivated on completion and not at once, because an inactive object would vanish
  // before its slide could be seen.
  Tween::AnchoredMoveY(rectTop, kTopBarAwayY, seconds).OnComplete(Bind([this] {
    rectTop->SetActive(false);
  }));
}

void ShootView::OnSettle() {
  SlideBarsAway();
  HideWind();
}

// A battle with boss reward data opens the boss reward panel in place of a settlement panel.
// Without that data the call goes straight on to OpenSettle, which slides the bars at its own
// pace.
void ShootView::QuitBattleAni(Result result, Action<> callBack) {
  ClearHud();
  BattleDataSource& battle = BattleDataSource::Instance();
  if (!battle.bossRewardData) return OpenSettle(std::move(result), std::move(callBack));
  SlideBarsAway();
  // The callback travels through the shared battle data and not as an argument, so it has to be
  // stored before the panel is opened.
  battle.bossRewardEndCallback = std::move(callBack);
  Tarsk::UIBaseController::Instance()->OpenControllerr<SettleBossRewardPanelController>(
      Tarsk::GlobalConstans::UITag::SettleBossReward);
}

// Picks the settlement by kind of battle: a timed level waits for its time-out animation, a crown
// phase opens its panel at once, and the remaining phases wait for the bars to leave. The timed
// check comes first, so it wins over the phase.
void ShootView::OpenSettle(Result result, Action<> callBack) {
  if (isTimed()) {
    countDownstart->OnTimeOut(BindWeak([this, result] {
      // Only the weapon button leaves here. The top bar stays until the box has flown to the panel
      // in CountdownLevelSettle.
      Tween::AnchoredMoveX(btn_weapon, kWeaponButtonAwayX, kSlideSeconds)
          .OnComplete(Bind([this, result] {
            countDownstart->OnSettle();
            CountdownLevelSettle(result);
          }));
    }));
  } else if (result.phase == Orv::Data::ShootPhase::Crown) {
    SettleOfCrown(std::move(result), std::move(callBack));
  } else {
    // The slide starts after 0.5 s and lasts 0.5 s, so the win panel, due at 2 * 0.5 = 1 s,
    // appears just as the bars are gone.
    CallAfter(kSlideSeconds, Bind(&ShootView::SlideBarsAway));
    CallAfter(2 * kSlideSeconds, Bind(&ShootView::SettleOfWin, result, callBack));
  }
}

void ShootView::SettleOfWin(Result result, Action<> callBack) {
  const auto panel = CreateObject<GameWinSettle>("UnPack/SettlePanelOfWinNew");
  panel->view = this;
  HideWind();
  panel->SettleAniPlay(std::move(result), std::move(callBack));
}

void ShootView::SettleOfCrown(Result result, Action<> callBack) {
  // Both prefabs have to carry a CrownSettlementPanel, since the code after this treats them
  // alike.
  const auto panel = CreateObject<CrownSettlementPanel>(
      UIManager::isNewCrownSettle ? "UnPack/SettlePanelOfCrownNew" : "UnPack/SettlePanelOfCrown",
      object());
  panel->view = this;
  panel->OnCrownEnter(std::move(result), mMediator->challenge, std::move(callBack));
}

void ShootView::CountdownLevelSettle(Result result) {
  const auto panel = CreateObject<CountdownSettlement>("UnPack/CountDowSettle");
  panel->view = this;
  panel->OnSettleCurrency(std::move(result));
  // The box moves under the panel with its local placement kept, and only then do the tweens bring
  // it to full size and to the panel's target position.
  boxTrans->SetParent(panel->parents, Keep::Local);
  Tween::Scale(boxTrans, 1, kQuickSeconds);
  // The landing of the box is the cue for the rest: the top bar leaves, the panel plays its
  // entrance and the flown box is hidden.
  Tween::Move(boxTrans, panel->rectTrans->position(), kQuickSeconds).OnComplete(Bind([this, panel] {
    SlideTopBarAway(kQuickSeconds);
    panel->PalyEnterAni();
    boxTrans->SetActive(false);
  }));
}

void ShootView::OnDungonQuit(bool isWin, Action<> callBack) {
  ClearHud();
  SettleOfDungon(isWin, std::move(callBack));
}

void ShootView::OnRankingQuit(bool isWin, Action<> callBack) {
  ClearHud();
  SettleOfRank(isWin, std::move(callBack));
}

void ShootView::SettleOfDungon(bool isWin, Action<> callBack) {
  const auto panel = CreateObject<DungonSettlePanel>("Prefabs/UI/DungonSettlePanel");
  // The panel exists from now on, but its settlement starts only when FadeOutThen has faded this
  // view out.
  FadeOutThen(panel->BindWeak(&DungonSettlePanel::OnDungonSettle, mMediator->CurPlayer.ref(), isWin,
                              callBack));
}

void ShootView::SettleOfRank(bool isWin, Action<> callBack) {
  const auto panel = CreateObject<RankingSettlePanel>("Prefabs/UI/RankingSettlePanel");
  FadeOutThen(panel->BindWeak(&RankingSettlePanel::ShowWinOrFail, mMediator->CurPlayer.ref(), isWin,
                              callBack));
}

// Shared by the dungeon and ranking settlements. With a delay of 1 s and a fade of 0.3 s, start
// runs about 1.3 s after the call.
void ShootView::FadeOutThen(Action<> start) {
  HideWind();
  // The fade works on the view as a whole, and a CanvasGroup is what gives a whole UI tree a
  // single alpha.
  object()->GetOrAddComponent<CanvasGroup>();
  ltdDungonSettle = Tween::Alpha(object(), 0, kQuickSeconds).Delay(1).OnComplete(std::move(start));
}

void ShootView::OnFail(Action<> callback) {
  CoverHud();
  SlideBarsAway();
  CreateObject<FailPanel>("UnPack/FailPanel")
      ->OnInit(Orv::Data::PlayerProxy::instance(), this, std::move(callback));
}

float ShootView::ScreenFragmentation() {
  // The object has to be active before its animation is played. The value from AnimationPlay is
  // handed on to the caller.
  m_ScreenFragmentation->object()->SetActive(true);
  PlaySound(Tarsk::GlobalConstans::NSV_PLR_Die);
  return BattleDataSource::AnimationPlay(m_ScreenFragmentation);
}
