// The result screen's path, and the rewards that it hands out.

#include "engine/system/prefs.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/results/screen/battle_result_panel.h"
#include "game/rewards/box/reward_box_viwe.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/rewards/slot/slot_machine_view.h"
#include "game/services/ads/ad_manager.h"

namespace {

constexpr int kLastDot = RewardPath::kLastDot;
// Makes room for the weapon above the path.
constexpr float pathOffset = 30;
// Lifts the position marker clear of the box.
constexpr float kBoxDotLift = 30;
constexpr float kPreviewDelay = 0.5f;
constexpr float kMarkerSeconds = 0.5f;
constexpr float kKeyStepSeconds = 0.3f;
constexpr int kSoundingDot = 6;
// Dot 6 sounds only once the highest level is above this, so 36 is the first level to do it and 26
// stays silent.
constexpr int kSoundingDotLevel = 29;

// Writes the saved level only and leaves the given path as it was, so IsNewRewardLevel turns false
// in the next path read from the preferences, not in this one.
void MarkRewardTaken(const RewardPath& path) {
  Prefs::SetInt(Global::rewardMaxLevel, path.MaxLevel);
}

}  // namespace

Vec3 BattleResultPanel::DotPos(int dot) const { return Dots->Child(dot)->localPosition(); }

// With a new highest level of 23 the dots up to 3 show, the labels run from 21 to 30 and the line
// is full up to dot 2. HandOutRewards later moves the marker onto dot 3 and fills the third piece.
void BattleResultPanel::SetUpPath() {
  if (RewardPath::maxWeaponRewardLV() >= path.MaxLevel) {
    goPath->SetLocalPosition(goPath->localPosition() - Vec3(0, pathOffset, 0));
  }
  // A new level's step is left for the marker to take.
  const int standing = path.IndexLevel() - (path.IsNewRewardLevel() ? 1 : 0);
  for (int dot = 1; dot <= kLastDot; ++dot) {
    Dots->Child(dot)->SetActive(dot <= path.IndexLevel());
    DotLabels->Child(dot - 1)->GetComponent<Text>()->SetNumber(path.firstLevel() + dot);
    linePoint->Child(dot - 1)->GetComponent<Image>()->SetFill(dot <= standing ? 1 : 0);
  }
  const RewardPath::Markers markers = path.markers();
  if (markers.weapon) {
    CreateItem(SettleRewardType::Weapon, false);
    CallAfter(kPreviewDelay, Bind(&BattleResultPanel::CreateWeapon));
  }
  // The box counts as done only when the tenth level is not new: replaying 20 with its reward
  // taken gives standing 10, a first win gives 9.
  if (markers.box) CreateItem(SettleRewardType::Box, standing == kLastDot);
  ShowKeys();
  MovePosItemTo(standing);
}

void BattleResultPanel::CreateItem(SettleRewardType kind, bool done) {
  const auto item = CreateObject<BattleResultItem>("UnPack/BattleResultItem", Container);
  item->object()->SetLocalPosition(DotPos(kLastDot));
  item->Init(kLastDot, kind);
  item->SetDone(done);
  Items.push_back(item);
}

// Runs after a delay, so curWeapon stays empty until then, and for good when openWeapon gives 0.
// RewardAnim takes an empty curWeapon to mean that there is no weapon to grant.
void BattleResultPanel::CreateWeapon() {
  weaponId = path.openWeapon();
  if (weaponId < 1) return;
  WeaponStand->SetActive(true);
  curWeapon = CreateObject(Format("Weapon/RewardWeapon/{0}", weaponId), WeaponStand);
  if (curWeapon) Tween::Scale(curWeapon, curWeapon->localScale() * 2, 0.3f).From(Vec3());
}

void BattleResultPanel::HideWeapon() {
  if (curWeapon) curWeapon->SetActive(false);
}

void BattleResultPanel::MovePosItemTo(int dot) {
  PosItem->SetLocalPosition(DotPos(dot) + Vec3(0, dot == kLastDot ? kBoxDotLift : 0, 0));
}

void BattleResultPanel::ShowKeys() {
  for (int i = 0; i < Keys->childCount(); ++i)
    Keys->Child(i)->Child(0)->SetActive(i < Profile().Keys());
}

void BattleResultPanel::PlayParachuteAni() {
  constexpr char kClip[] = "WinRewardParachute";
  const auto& ads = pellam::AdManager::instance;
  const int shownToday = UIManager::RewardExhibitionCount();
  // The advertisement is checked before the draw, so nothing is drawn without one. The daily count
  // below rises when the parachute appears, whether or not it is tapped.
  const bool comes = ads && ads->HasLoadedRewardedAd() && path.DrawParachute(shownToday);
  BtnReward->object()->SetActive(comes);
  if (!comes) return;
  UIManager::SetRewardExhibitionCount(shownToday + 1);
  GetComponent<Animation>()->Restart(kClip);
  GetComponent<Animation>()->SetSpeed(kClip, 0.2f);
}

Task BattleResultPanel::HandOutRewards() {
  constexpr char kClip[] = "WinRewardAni";
  WinAnim->Restart(kClip);
  co_await Seconds(WinAnim->Length(kClip));
  if (path.IsNewRewardLevel()) {
    MovePosItemTo(path.IndexLevel());
    co_await Tween::Fill(linePoint->Child(path.IndexLevel() - 1)->GetComponent<Image>(), 1, 0.1f);
    co_await RewardAnim();
  } else if (ShootParam.dropKey) {
    co_await KeysAnim(KeyContainer->position());
  }
  AttachWonButtons();
}

// The first matching case wins. A tenth level grants the weapon when its model stands there and
// falls through to the box otherwise. The weapon test reads CurrLevel and the dots read MaxLevel,
// which agree here because HandOutRewards calls this only for a new highest level.
Task BattleResultPanel::RewardAnim() {
  if (path.isRewardWeapon() && curWeapon) {
    GrantWeapon();
  } else if (path.onKeyDot()) {
    if (path.MaxLevel <= RewardPath::RewardKeyOpenLevel || !ShootParam.dropKey) co_return;
    PlaySound("SE_OPEN_BOX");
    co_await Seconds(kMarkerSeconds);
    co_await KeysAnim(PosItem->position());
  } else if (path.onBoxDot()) {
    if (path.MaxLevel <= RewardPath::RewardBoxOpenLevel()) co_return;
    // Past the weapon schedule the box comes without a marker.
    if (!Items.empty()) Items.front()->Play();
    co_await Seconds(kMarkerSeconds);
    OpenRewardBox();
  } else if (path.IndexLevel() == kSoundingDot && path.MaxLevel > kSoundingDotLevel) {
    PlaySound("SE_OPEN_BOX");
  }
}

// The key is saved before the first wait, so ending the animation early does not lose it. Only a
// picture flies; the row of keys is redrawn when it lands.
Task BattleResultPanel::KeysAnim(Vec3 from) {
  const int keys = Profile().Keys() + 1;
  Profile().SetKeys(keys);
  MarkRewardTaken(path);
  // With more keys than places the flight ends at the last place: in a row of 3, a fourth key asks
  // for index 3 and gets 2.
  const Ref<SceneObject> slot = Keys->Child(std::clamp(keys - 1, 0, Keys->childCount() - 1));
  const Ref<SceneObject> key = Instantiate(KeyImg, KeyContainer);
  key->SetPosition(from);
  key->SetActive(true);
  PlaySound("SE_OPEN_BOX");
  co_await Tween::Scale(key, 1.2f, kKeyStepSeconds);
  co_await Tween::Scale(key, 1.0f, kKeyStepSeconds);
  PlaySound("UI_STAGE_INFO");
  co_await Tween::Move(key, slot->position(), kKeyStepSeconds);
  PlaySound("SE_GETCURRENCY");
  Destroy(key);
  ShowKeys();
  if (keys >= SlotMachineView::kKeysPerRound) co_await ArrowAnim();
}

Task BattleResultPanel::ArrowAnim() {
  constexpr float kArrowGap = 0.05f;
  Arrows->SetActive(true);
  for (const Ref<SceneObject>& arrow : Arrows->children()) {
    CallAfter(arrow->siblingIndex() * kArrowGap,
              Detached([](auto arrow) { arrow->SetActive(true); }, arrow));
  }
  co_await Seconds(0.6f);
  Slot->Child(0)->SetActive(false);
  Slot->Child(1)->SetActive(true);
  PlaySound("UI_TIMERACE_ENTRYFEE");
  co_await Seconds(0.2f);
  UIManager::CancelCurrCoroutine();
  HideWeapon();
  CreateObject<SlotMachineView>("UnPack/SlotMachine")->curWeapon = curWeapon;
}

void BattleResultPanel::GrantWeapon() {
  HideWeapon();
  WeaponStand->SetActive(false);
  const auto panel = CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel");
  panel->OnInitDirect(weaponId);
  panel->curWeapon = curWeapon;
  MarkRewardTaken(path);
}

// The next-level action is kept on the class and not on the new view, so it can outlast this
// panel; that is why it is bound weakly.
void BattleResultPanel::OpenRewardBox() {
  UIManager::CancelCurrCoroutine();
  HideWeapon();
  CreateObject<RewardBoxViwe>("UnPack/RewardBoxView")->curWeapon = curWeapon;
  RewardBoxViwe::OnNextLevelAction = BindWeak(&BattleResultPanel::EnterLevelOnClick);
  MarkRewardTaken(path);
}
