// Opens the lobby's layouts that no flow of the game leads to.

#include "driver/commands.h"
#include "game/app/app.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/entry/enter_view_panel.h"
#include "game/lobby/entry/level_enter_info_pop.h"
#include "game/lobby/guide/ui_guide_panel.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/map/challenge_view.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/results/level_rewards.h"
#include "game/results/screen/unlock_panel.h"
#include "game/results/screen/win_or_lose_panel.h"
#include "game/results/settlement/ui_settle.h"
#include "game/services/store/restore_panel.h"

namespace driver {
namespace {

// Records are gathered from level 1 up to and including the given number, so 3 lists levels 1, 2
// and 3, and zero or less hands the view an empty list.
void ShowList(int levels) {
  std::vector<StageWrapperData> records;
  for (int level = 1; level <= levels; ++level) records.push_back(LevelEntry::RecordOf(level));
  CreateObject<ChallengeView>("lobby/level_list")->showChallenge(records, LevelEntry::worker);
}

// Stages the defeat at the level after the highest one reached: with maxlevel() at 7, the proxy is
// set up for level 8 and the callback starts level 8 again.
void ShowLost(int score) {
  auto& proxy = Orv::Data::PlayerProxy::instance();
  const int level = proxy.maxlevel() + 1;
  proxy.create(0, 0, 0, 0, level, proxy.curHand(), GameMode::Play, GameType::TargetPractice, false,
               0);
  // The outcome goes into the proxy before the lobby is asked to show it, since the call below
  // passes only the callback and no score.
  proxy.SetShootParam({.score = score,
                       .winLose = Orv::Data::WinOrLose::Lose,
                       .phase = Orv::Data::ShootPhase::Fail});
  Scenes::FindComponent<GameView>()->showWinOrlose(
      Detached([](auto level) { LevelEntry::Start({.level = level}); }, level));
}

// The result screen with level rewards, over the lobby as a finished level of N would leave it; a
// negative N is a loss of level -N.
void ShowWinOrLose(int number) {
  auto& proxy = Orv::Data::PlayerProxy::instance();
  // Zero is not above zero, so it counts as a loss, of level 0. An argument of 12 gives a win of
  // level 12, and -12 a loss of level 12 with a score of 1200.
  const bool won = number > 0;
  const int level = std::abs(number);
  proxy.create(0, 0, 0, 0, level, proxy.curHand(), GameMode::Play, GameType::TargetPractice, false,
               0);
  const auto lobby = Scenes::FindComponent<GameView>();
  if (!lobby) throw ScriptError("the lobby is not open");
  // Only the lobby's first child is hidden. The panel is then made under the lobby's own object,
  // which has to stay active for the panel to show.
  lobby->object()->Child(0)->SetActive(false);
  const auto panel = CreateObject<WinOrLosePanel>("UnPack/WinOrLosePanel", lobby->object());
  panel->object()->StretchToParent();
  panel->showWinOrLose({.score = won ? 0 : 1200,
                        .winLose = won ? Orv::Data::WinOrLose::Win : Orv::Data::WinOrLose::Lose,
                        .phase = won ? Orv::Data::ShootPhase::Gold : Orv::Data::ShootPhase::Fail},
                       Detached([](auto level) { LevelEntry::Start({.level = level}); }, level));
}

// The flat pop-up of weapons that came into the shop: weapon N alone, or for a negative N what the
// first win of level -N gives, a list of weapons or a chest of currency.
void ShowUnlock(int number) {
  const auto panel = CreateObject<UnlockPanel>("UnPack/UnlockPanel");
  // Zero falls through to the rewards below, as level 0.
  if (number > 0) {
    const auto weapon = Tables().GetWeaponByid(number);
    if (!weapon) throw ScriptError("there is no weapon {0}", number);
    panel->OnShow(weapon, weapon->name);
    return panel->PopupAni(false);
  }
  // The sign only picks the branch, so it is taken off again here: -5 asks for the rewards of
  // level 5.
  const LevelRewards rewards = LevelRewards::Pending(-number);
  if (rewards.empty()) throw ScriptError("level {0} has no reward left", -number);
  // Currency has a call of its own and returns here; a list of weapons is filled in first and then
  // popped up, with true where the single weapon passes false.
  if (rewards.itemType == Global::RewardedItemType::CurrencyItem)
    return panel->RewardCurrency(rewards.dollars, rewards.diamonds);
  panel->BatchActive(rewards.weapons);
  panel->PopupAni(true);
}

// Shows a settlement of dollars with zero diamonds, under the level after the highest one reached.
// The level and the amounts are set before the entrance animation starts.
void ShowGift(int dollars) {
  const auto settle = CreateObject<UISettle>("results/gift_settlement");
  settle->level = Orv::Data::PlayerProxy::instance().maxlevel() + 1;
  settle->OnSettleRewardCurrency(dollars, 0);
  settle->PalyEnterAni();
}

void ShowRestorePage(int pack) {
  const auto panel = Scenes::FindComponent<RestorePanelForIOS>();
  if (!panel) throw ScriptError("the gift packs are not open");
  // Packs are counted from 1 and children from 0, so pack 1 switches on the first child of Point.
  // The panel is looked up, not created, so a script has to open it beforehand.
  panel->object()->At("Point")->Child(pack - 1)->SetActive(true);
  panel->ShowCurGiftBag({});
}

// The number is read before the name is compared, and its meaning depends on the name: a level, a
// count of levels, a score, dollars or a pack. The no-ad-tip layout makes no use of it.
void Layout(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  const int number = arguments.Integer(1);
  if (name == "compact") {
    CreateObject<EnterViewPanel>("lobby/entry_compact")
        ->showEnterView(LevelEntry::RecordOf(number), LevelEntry::worker);
  } else if (name == "box") {
    // This view hands back a bare challenge row, while the worker takes a record, so the row is
    // wrapped in one.
    const auto load = [](Row<pellam::ChallengeDataDefine> challenge) {
      LevelEntry::worker({challenge});
    };
    CreateObject<EnterView>("lobby/entry_box")
        ->showEnterView(LevelEntry::RecordOf(number).challengeData, load);
  } else if (name == "goals") {
    LevelUIData(number, CreateObject<NewLevelUI_TavirUI>("lobby/level_goals")).UpdateShow();
  } else if (name == "list") {
    ShowList(number);
  } else if (name == "guide") {
    CreateObject<UIGuidePanel>("UnPack/Guide")
        ->OnInit(number, Scenes::FindComponent<ShootView>(), {});
  } else if (name == "lost") {
    ShowLost(number);
  } else if (name == "win-or-lose") {
    ShowWinOrLose(number);
  } else if (name == "unlock") {
    ShowUnlock(number);
  } else if (name == "gift") {
    ShowGift(number);
  } else if (name == "ad-notice") {
    UIManager::OnPlayInterstitialAd(
        Detached([](auto number) { LevelEntry::OpenPanel(LevelEntry::RecordOf(number)); }, number));
  } else if (name == "no-ad-tip") {
    CreateObject<UITips>("UnPack/UITips")->PlayAnimation(TipType::NoAds);
  } else if (name == "restore") {
    ShowRestorePage(number);
  } else {
    // A misspelt name ends in an error, so a script cannot carry on as if the layout had opened.
    throw ScriptError("there is no layout {0}", name);
  }
}

}  // namespace

REGISTER_COMMAND("layout", Layout);

}  // namespace driver
