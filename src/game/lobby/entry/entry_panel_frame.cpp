/*
 * Holds the behaviour shared by the entry panels: button wiring, the level's look, the prize
 * entrance, the ad request and the closing animation. Start connects the buttons to handlers that
 * subclasses supply, and subclasses call ShowLevel before they start an entrance animation. The
 * result of WatchAdForPrize comes back through the caller's callbacks, so the frame itself knows
 * nothing of what the prize is.
 */
#include "game/lobby/entry/entry_panel_frame.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr char kDisappearClip[] = "EnterLeveLdisappearAni";
constexpr char kBoxClip[] = "Level_Box_bullet";
constexpr float kLightTurnSeconds = 5;
constexpr float kAdWatchdogSeconds = 5;

}  // namespace

void EntryPanelFrame::Describe(Type<EntryPanelFrame>& type) {
  using Self = EntryPanelFrame;
  type.Field("StageNum", &Self::StageNum)
      .Field("btnClose", &Self::btnClose)
      .Field("btnPlay", &Self::btnPlay)
      .Field("btnAD", &Self::btnAD)
      .Field("loading", &Self::loading)
      .Field("play", &Self::play)
      .Field("lightCircul", &Self::lightCircul)
      .Field("mainAni", &Self::mainAni)
      .Field("ani", &Self::ani)
      .Field("getAwardLevel", &Self::getAwardLevel)
      .Field("weaponType", &Self::weaponType)
      .Field("sprayer", &Self::sprayer)
      .Field("commonWeapon", &Self::commonWeapon)
      .Field("horizontalStripe", &Self::horizontalStripe)
      .Field("horizontalStripeRed", &Self::horizontalStripeRed)
      .Method("OnPlayBoxOpenAni", &Self::OnPlayBoxOpenAni);
}

void EntryPanelFrame::Start() {
  // A subclass with its own Start must call this one, or the close, prize and Play buttons stay
  // unconnected.
  btnClose->onClick.Add(Bind(&EntryPanelFrame::CloseSelf));
  btnAD->onClick.Add(Bind(&EntryPanelFrame::OnClickAd));
  btnPlay->onClick.Add(Bind(&EntryPanelFrame::OnClickEnter));
}

void EntryPanelFrame::ShowLevel(const pellam::ChallengeDataDefine& challenge,
                                const std::string& title) {
  StageNum->SetText(title);
  if (challenge.ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time)) {
    horizontalStripe->SetSprite(horizontalStripeRed);
  }
  // Clears a range bonus left by an earlier level, so an award has to be applied after ShowLevel.
  Profile().SetShotgunRangeRatio(1);
  SetWeaponType(challenge.ID);
}

void EntryPanelFrame::SetWeaponType(int levelID) {
  switch (static_cast<Global::WeaponType>(Tables().GetLevelByID(levelID)->fittedWeapon)) {
    case Global::WeaponType::Riflt:
      return ShowWeapon(commonWeapon);
    case Global::WeaponType::Shotgun:
      return ShowWeapon(sprayer);
    default:
      // Other kinds keep the layout's own sprite; it is set again only to be given its native
      // size.
      return ShowWeapon(weaponType->sprite());
  }
}

void EntryPanelFrame::ShowWeapon(const Asset<Sprite>& sprite) {
  weaponType->SetSprite(sprite);
  weaponType->SetNativeSize();
}

void EntryPanelFrame::PlayPrizeEntrance() {
  // A full turn ends where it began, so the loop shows no jump; 360 degrees in 5 seconds is 72 a
  // second.
  Tween::RotateZ(lightCircul, 360, kLightTurnSeconds).Loop();
  mainAni->Restart("EnterLevelAni_1");
}

void EntryPanelFrame::WatchAdForPrize(std::vector<Ref<Button>> blocked, Action<> onReward,
                                      Action<> onFailure) {
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::Roller,
                                      .watchdogSeconds = kAdWatchdogSeconds,
                                      .spinner = loading,
                                      .label = play,
                                      .buttons = std::move(blocked),
                                      .onReward = std::move(onReward),
                                      .onFailure = std::move(onFailure)});
}

void EntryPanelFrame::AnnounceBattle() {
  EventBus::Broadcast(pellam::kUIOpen, pellam::UIEnum::Battle);
}

void EntryPanelFrame::OnPlayBoxOpenAni() {
  ani->Play(kBoxClip);
  // Puts the sound at the middle of the clip: 0.6 seconds into one of 1.2.
  CallAfter(ani->Length(kBoxClip) / 2, [] { PlaySound("SE_BINGOBOARD"); });
}

void EntryPanelFrame::CloseSelf() {
  // The close button and DrawEntryPanel's mask both lead here. While the delayed destroy is
  // pending, another press must not restart the animation or schedule a second destroy.
  if (ltds.active()) return;
  mainAni->Play(kDisappearClip);
  ltds = Tween::DelayedCall(object(), mainAni->Length(kDisappearClip),
                            Bind([this] { Destroy(object()); }));
}
