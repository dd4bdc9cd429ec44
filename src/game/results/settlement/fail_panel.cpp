/*
 * Shows a lost level and offers a replay or the way out. OnInit draws the hearts as they stood
 * before the loss, starts BreakHeart to animate the last one away, and takes the point without
 * waiting for that animation. Replay goes through the battle's mediator, while closing runs the
 * callback that OnInit stored.
 */
#include "game/results/settlement/fail_panel.h"

#include "game/app/app.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/profile/player.h"
#include "game/lobby/entry/level_entry.h"
#include "game/results/first_levels_log.h"
#include "game/results/physical_contrl.h"
#include "game/services/contrast_test.h"

REGISTER_COMPONENT(FailPanel);

using pellam::PyxExt;

void FailPanel::Describe(Type<FailPanel>& type) {
  type.Field("mTextLv", &FailPanel::mTextLv)
      .Field("btnRePlay", &FailPanel::btnRePlay)
      .Field("btnClose", &FailPanel::btnClose)
      .Field("mTrans", &FailPanel::mTrans)
      .Field("mTransGrayHeart", &FailPanel::mTransGrayHeart)
      .Field("heartPoint", &FailPanel::heartPoint);
}

void FailPanel::OnCreate() {
  btnRePlay->onClick.Add(Bind(&FailPanel::OnClickReplay));
  btnClose->onClick.Add(Bind(&FailPanel::OnClickClose));
  LogFirstLevelsStep(PyxExt::LevelUIStep::LevelFail);
}

void FailPanel::OnInit(Orv::Data::PlayerProxy& pProxy, Ref<ShootView> battleView,
                       Action<> Callback) {
  doJob = std::move(Callback);
  view = std::move(battleView);
  // With the result taken, the lobby opens on the map.
  pProxy.changeParam(pProxy.param().gameType);
  mTextLv->SetNumber(pProxy.param().choosenFieldID);
  // Returns before TakePoint, so with ranking open this panel charges no stamina.
  if (pellam::ContrastTest::IsOpenRanking()) return heartPoint->SetActive(false);

  // Read before TakePoint, so the row still holds the heart about to break: with 3 left it draws
  // 3, breaks index 2 and ends on ShowHearts(2). At 0 there is nothing to break.
  const int hearts = std::clamp(Profile().hp(), 0, Global::physicalStandard);
  ShowHearts(hearts);
  if (hearts > 0) StartTask(BreakHeart(hearts - 1));
  PhysicalContrl::TakePoint();
  // Checked after TakePoint, so that it goes by what is left.
  btnRePlay->object()->SetActive(PhysicalContrl::physicalVaule > 0);
}

void FailPanel::ShowHearts(int count) {
  for (int i = 0; i < Global::physicalStandard; ++i) {
    mTrans->Child(i)->SetActive(i < count);
    mTransGrayHeart->Child(i)->SetActive(i >= count);
  }
}

Task FailPanel::BreakHeart(int index) {
  constexpr char kBreakClip[] = "PhysiclHeartAni";
  // Waits out the panel's own entry clip, so that the heart breaks once the panel is in place.
  co_await Seconds(GetComponent<Animation>()->Length("FailPanelAni"));
  const auto heart = mTrans->Child(index)->GetComponent<Animation>();
  heart->Play(kBreakClip);
  PlaySound("SE_HEART_BROKEN");
  co_await Seconds(heart->Length(kBreakClip));
  ShowHearts(index);
}

void FailPanel::OnClickReplay() {
  if (!view) return;
  const int level = Orv::Data::PlayerProxy::instance().param().choosenFieldID;
  Global::SetCurrLevel(level);
  // The level is handed over by value, so the callback needs nothing from this panel when it runs.
  view->mMediator->OnReplay(Detached(
      [](auto level, const std::string&) {
        PyxExt::LogLevelReplay(level);
        LogFirstLevelsStep(PyxExt::LevelUIStep::ClickReplay);
        LevelEntry::Start({.level = level});
      },
      level));
}
