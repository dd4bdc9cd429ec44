/*
 * Closes a dungeon battle and hands control back through the caller's callback. OnDungonSettle
 * keeps that callback and shows one of two views: a loss appears after a short delay and waits for
 * a button, while a win marks the cell, pays the level's rewards and also leaves on a timer. Both
 * ways out meet in Continue. The handle ltd serves the delay of a loss and the timer of a win,
 * since a settlement uses just one of them.
 */
#include "game/modes/dungeon/dungon_settle_panel.h"

#include "game/app/app.h"
#include "game/app/global.h"
#include "game/battle/state/player_info.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_level_award_list.h"
#include "game/modes/dungeon/dungon_manager.h"

REGISTER_COMPONENT(DungonSettlePanel);

using Reward = Global::DungonRewardType;

namespace {

constexpr char kWinClip[] = "DungonSettleAni";
constexpr float kFailDelay = 0.2f;
constexpr float kLingerSeconds = 2;

}  // namespace

void DungonSettlePanel::Describe(Type<DungonSettlePanel>& type) {
  using Self = DungonSettlePanel;
  type.Field("goRewardItem", &Self::goRewardItem)
      .Field("goldIcon", &Self::goldIcon)
      .Field("score", &Self::score)
      .Field("talentIcon", &Self::talentIcon)
      .Field("transWin", &Self::transWin)
      .Field("tranFail", &Self::tranFail)
      .Field("btnFailQuit", &Self::btnFailQuit)
      .Field("mButton", &Self::mButton)
      .Field("goFx", &Self::goFx)
      .Field("fxTrans", &Self::fxTrans)
      .Field("winAni", &Self::winAni);
}

void DungonSettlePanel::OnCreate() {
  // Both views stay hidden until OnDungonSettle picks one.
  transWin->SetActive(false);
  tranFail->SetActive(false);
  btnFailQuit->onClick.Add(Bind([this] {
    PlaySound("UI_BUTTON");
    Continue();
  }));
  mButton->onClick.Add(Bind(&DungonSettlePanel::Continue));
}

void DungonSettlePanel::OnDestroy() {
  ltd.Kill();
  // The effect hangs under fxTrans, so it is destroyed explicitly along with the panel.
  if (go_Fx) Destroy(go_Fx);
}

// Once, whichever of the button and the timer comes first.
void DungonSettlePanel::Continue() {
  // The exchange returns the old flag: the first call gets false and goes on, later ones get true
  // and stop.
  if (std::exchange(left, true)) return;
  ltd.Kill();
  doJob();
}

void DungonSettlePanel::OnDungonSettle(Ref<PlayerInfo> player, bool isWin, Action<> callBack) {
  doJob = std::move(callBack);
  const auto parameters = Orv::Data::PlayerProxy::instance().param();
  if (!isWin) {
    ltd = Tween::DelayedCall(object(), kFailDelay, Bind(&DungonSettlePanel::ShowFail));
    return;
  }
  // The mark comes first, so that nothing below can lose the win.
  Profile().SetLastDungonLevelCellInfoID(parameters.cellIndex);
  PlayFx();
  PlaySound("SE_CLASSIC_RESULT_WIN");
  transWin->SetActive(true);
  if (winAni) winAni->Play(kWinClip);
  if (player) score->SetNumber(player->curScore());
  // A level without a table row pays nothing, but the win is still shown and still leaves.
  if (const auto level = Tables().GetLevelByID(parameters.choosenFieldID)) {
    // What is paid is the list that ShowLevelAwards returns. It is paid before the wait starts, so
    // leaving early loses no reward.
    for (const DungonLevelAward& award :
         ShowLevelAwards(*level, goRewardItem, {.gold = goldIcon, .talent = talentIcon}))
      Grant(award);
  }
  // A clip of 1.5 seconds gives a wait of 3.5; without an animation it is 2.
  const float wait = (winAni ? winAni->Length(kWinClip) : 0) + kLingerSeconds;
  ltd = Tween::DelayedCall(object(), wait, Bind(&DungonSettlePanel::Continue));
}

// No timer follows here, so the fail view stays until a button is pressed.
void DungonSettlePanel::ShowFail() { tranFail->SetActive(true); }

void DungonSettlePanel::PlayFx() {
  if (!goFx || !fxTrans) return;
  go_Fx = Instantiate(goFx, fxTrans);
  go_Fx->SetLocalPosition({});
  go_Fx->SetLocalScale(1.0f);
  go_Fx->SetActive(true);
}

// The award's id matters only for the two kinds of fragments. A type outside the four cases pays
// nothing.
void DungonSettlePanel::Grant(const DungonLevelAward& award) {
  pellam::Player& profile = Profile();
  switch (static_cast<Reward>(award.awardType)) {
    case Reward::Gold:
      return profile.ChangeDollars(award.awardCount, "dungon reward gold");
    case Reward::MateFragment:
      return profile.AddEquipmentFragments(award.awardID, award.awardCount);
    case Reward::WeaponFragment:
      // This call takes the new total, not the increase: 7 held and 3 won are stored as 10.
      return profile.SetFragmentCounts(
          award.awardID,
          pellam::data::Sum(profile.GetFragmentCounts(award.awardID), award.awardCount));
    case Reward::TalentPoint:
      return profile.ChangeTalentPoint(award.awardCount);
  }
}
