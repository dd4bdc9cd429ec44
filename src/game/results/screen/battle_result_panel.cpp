/*
 * Opens the result screen, wires its buttons and leads back to the map or into another round.
 * ShowWinOrLose stores the battle's result, on which won() and so nearly every later choice
 * depends. A win builds the path and starts the reward task, while a loss shows the score and
 * wires its two buttons at once. LevelSwitch sets the level, removes the screen and then arranges
 * for the level's entry panel to open.
 */
#include "game/results/screen/battle_result_panel.h"

#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/dialogs/to_evaluate.h"
#include "game/lobby/entry/level_entry.h"
#include "game/lobby/finger_guide.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/ui_manager.h"
#include "game/results/first_levels_log.h"
#include "game/results/physical_contrl.h"
#include "game/results/settlement/countdown_settlement.h"
#include "game/services/contrast_test.h"

REGISTER_COMPONENT(BattleResultPanel);

using Step = pellam::PyxExt::LevelUIStep;

namespace {

// Long enough for the map to move on to the next level.
constexpr float kEntryPanelDelay = 2.3f;

void OpenEntryOrRating(int level) {
  const StageWrapperData record = LevelEntry::RecordOf(level);
  // A level without challenge data opens neither the rating dialog nor the entry panel.
  if (!record.challengeData) return;
  if (Global::assessmentLevel() == level) {
    ToEvaluate::Open()->level = level;
  } else {
    LevelEntry::OpenPanel(record);
  }
}

void OnPhysicalVauleNone(int wanted) {
  // A win asks for the level after the current one, which after the last level would lie beyond
  // the maximum.
  const int level = std::min(wanted, Global::MaxLevel);
  // While gained items wait to be shown, the entry panel opens when they are done and not after a
  // fixed delay.
  if (pellam::ContrastTest::AddGameMate() && !UIManager::Gains().UIGetItems.empty()) {
    UIManager::Gains().OnItemGetComplete =
        Detached([](auto level) { OpenEntryOrRating(level); }, level);
    return;
  }
  // An earlier pending call is cancelled first, so that two panels do not open one after the
  // other. The new call carries only the level number, because the result screen is already
  // destroyed by then.
  UIManager::CancelCurrCoroutine();
  UIManager::Navigation().cor = pellam::Game::DelayedCall(
      Detached([](auto level) { OpenEntryOrRating(level); }, level), kEntryPanelDelay);
}

}  // namespace

void BattleResultPanel::Describe(Type<BattleResultPanel>& type) {
  type.Field("WinState", &BattleResultPanel::WinState)
      .Field("FailState", &BattleResultPanel::FailState)
      .Field("TxtDollar", &BattleResultPanel::TxtDollar)
      .Field("TxtFailScore", &BattleResultPanel::TxtFailScore)
      .Field("Dots", &BattleResultPanel::Dots)
      .Field("DotLabels", &BattleResultPanel::DotLabels)
      .Field("linePoint", &BattleResultPanel::linePoint)
      .Field("goPath", &BattleResultPanel::goPath)
      .Field("Container", &BattleResultPanel::Container)
      .Field("WeaponStand", &BattleResultPanel::WeaponStand)
      .Field("PosItem", &BattleResultPanel::PosItem)
      .Field("Keys", &BattleResultPanel::Keys)
      .Field("KeyImg", &BattleResultPanel::KeyImg)
      .Field("KeyContainer", &BattleResultPanel::KeyContainer)
      .Field("Arrows", &BattleResultPanel::Arrows)
      .Field("Slot", &BattleResultPanel::Slot)
      .Field("Settle", &BattleResultPanel::Settle)
      .Field("BtnNext", &BattleResultPanel::BtnNext)
      .Field("BtnReplay", &BattleResultPanel::BtnReplay)
      .Field("BtnChallenge", &BattleResultPanel::BtnChallenge)
      .Field("BtnReward", &BattleResultPanel::BtnReward)
      .Field("BtnFailHome", &BattleResultPanel::BtnFailHome)
      .Field("BtnFailReplay", &BattleResultPanel::BtnFailReplay)
      .Field("WinAnim", &BattleResultPanel::WinAnim);
}

void BattleResultPanel::OnCreate() {
  path = RewardPath::Current();
  LogFirstLevelsStep(Step::awardUI);
  const auto challenge = Tables().GetChallengeDataByID(path.CurrLevel);
  // A time challenge offers the challenge button in place of next and replay. The challenge and
  // next buttons share one handler, so they lead to the same level.
  const bool timed =
      challenge && challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
  BtnNext->object()->SetActive(!timed);
  BtnReplay->object()->SetActive(!timed);
  BtnChallenge->object()->SetActive(timed);
}

void BattleResultPanel::ShowWinOrLose(Orv::Data::PlayerShootParam param, Action<> tryMore) {
  // Has to come first, since won() reads it for the sound, the delay and the branch below.
  ShootParam = std::move(param);
  DoJob = std::move(tryMore);
  SetCurrency();
  PlaySound(won() ? "SE_CLASSIC_RESULT_WIN" : "SE_RESULT_LOSE");
  // The callback captures nothing of the panel, so the lobby music starts even if the player has
  // left by then.
  Tween::DelayedCall(won() ? 1.0f : 1.5f, [] {
    Orv::Sound::SoundManager::Instance().PlayBGM(Tarsk::GlobalConstans::BGM_LOBBY);
  });
  WinState->SetActive(won());
  FailState->SetActive(!won());
  if (won()) {
    SetUpPath();
    PlayParachuteAni();
    StartTask(HandOutRewards());
    return;
  }
  TxtFailScore->SetNumber(ShootParam.score);
  GetComponent<Animation>()->Play("FailAnimationNew");
  BtnFailHome->onClick.Add(Bind(&BattleResultPanel::BackBtnOnClick));
  BtnFailReplay->onClick.Add(Bind(&BattleResultPanel::EnterLevelOnClick));
}

void BattleResultPanel::SetCurrency() {
  TxtDollar->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

void BattleResultPanel::AttachWonButtons() {
  // After a time challenge the next button is hidden, so the guiding hand would point at nothing.
  if (BtnNext->object()->activeSelf()) {
    FingerGuide::ShowGuideHand(WinState, BtnNext->object()->position(),
                               FingerGuide::FingerDirection::Right, true);
  }
  BtnNext->onClick.Add(Bind(&BattleResultPanel::EnterLevelOnClick));
  BtnChallenge->onClick.Add(Bind(&BattleResultPanel::EnterLevelOnClick));
  BtnReplay->onClick.Add(Bind(&BattleResultPanel::Replay));
  BtnReward->onClick.Add(Bind(&BattleResultPanel::OnClickReward));
  // The buttons appear only after their handlers are attached.
  WinState->At("Buttons")->SetActive(true);
}

// A win on level 7 leads to level 8. After a loss on 7, a player without stamina goes back to the
// map and the entry panel of 7, and one with at least a point plays 7 again through DoJob.
void BattleResultPanel::EnterLevelOnClick() {
  FingerGuide::CloseGuid();
  LogFirstLevelsStep(Step::ClickNextLevel);
  if (won()) return LevelSwitch(path.CurrLevel + 1);
  if (PhysicalContrl::physicalVaule < 1) return LevelSwitch(path.CurrLevel);
  DoJob();
}

void BattleResultPanel::Replay() {
  LogFirstLevelsStep(Step::ClickReplay);
  DoJob();
  GameView::IsOpenWindEnter = ShootView::IsOpenWindScrene;
}

// After a loss the current level stays as it is, and unlike LevelSwitch this opens no entry panel.
void BattleResultPanel::BackBtnOnClick() {
  if (won()) Global::SetCurrLevel(path.CurrLevel + 1);
  Leave();
}

void BattleResultPanel::OnClickReward() {
  // The weapon preview would otherwise stay visible with the settlement that opens over this
  // screen.
  HideWeapon();
  BtnReward->object()->SetActive(false);
  Settle->object()->SetActive(true);
  Settle->isWinPanel = true;
  Settle->ThreeStarCurrency(path.CurrLevel);
  Settle->PalyEnterAni();
}

void BattleResultPanel::LevelSwitch(int level) {
  // The level is set before Leave, so it is already current when the lobby returns to the map.
  // After Leave only the local level is used, as the panel's object is gone.
  Global::SetCurrLevel(level);
  Leave();
  OnPhysicalVauleNone(level);
}

void BattleResultPanel::Leave() {
  // The lobby is found through the panel's parents, so it has to be looked up before the object is
  // destroyed.
  const auto lobby = object()->ComponentInParents<GameView>();
  DestroyNow(object());
  if (lobby) lobby->ReturnToMap();
  Notify("ready");
}
