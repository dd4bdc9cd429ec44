/*
 * Runs the weapon button of a battle: it gathers the weapons that fit the level, opens the panel
 * and pauses the battle for it. OnCreate fills the shared type and list before Start picks an icon
 * by that type, and the panel and its cells read the same list. In the dungeon the button listens
 * for the icon event, which it also sends itself. One opening passes through OnClick,
 * OnPanelOpened, Resume and OnPanelClosed, with the battle paused from the second to the third.
 */
#include "game/battle/weapon_switch/weapon_systerm_enter.h"
#include "game/battle/hud/magazine_clip_controller.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/battle/hud/pause_ctrl.h"
#include "game/battle/state/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/weapon_switch/weapon_sys_battle.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/pictures.h"

using Orv::Data::PlayerProxy;

namespace {

constexpr float kAwayX = 150;
constexpr float kSlideAwaySeconds = 0.5f;
constexpr float kSlideBackSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(WeaponSystermEnter);

void WeaponSystermEnter::Describe(Type<WeaponSystermEnter>& type) {
  type.Field("view", &WeaponSystermEnter::view)
      .Field("hand_PromptClick", &WeaponSystermEnter::hand_PromptClick)
      .Field("btnImg", &WeaponSystermEnter::btnImg)
      .Field("bulletImg", &WeaponSystermEnter::bulletImg)
      .Field("shotGun", &WeaponSystermEnter::shotGun)
      .Field("rifle", &WeaponSystermEnter::rifle)
      .Field("spriteArrow", &WeaponSystermEnter::spriteArrow)
      .Field("spriteBullet", &WeaponSystermEnter::spriteBullet)
      .Method("OnClick", &WeaponSystermEnter::OnClick);
}

// A cellIndex of 0 means that the battle is outside the dungeon.
int WeaponSystermEnter::WeaponInHand(Global::WeaponType type) {
  const bool inDungeon = PlayerProxy::instance().param().cellIndex != 0;
  return inDungeon ? Profile().GetDungonUsedWeapon(type) : Profile().GetWeaponInUse(type);
}

void WeaponSystermEnter::OnCreate() {
  Init();
  if (DungonManager::IsDungon)
    EventBus::AddPermanent<Global::WeaponType>(kChangeWeaponIcon,
                                               Bind(&WeaponSystermEnter::OnChangeWepaon));
}

void WeaponSystermEnter::Start() {
  btnImg->SetSprite(weapon_Type == Global::WeaponType::Shotgun ? shotGun : rifle);
  // OnCreate has subscribed by now, so the button hears its own event and replaces the icon of the
  // type with the picture of the weapon in hand.
  if (DungonManager::IsDungon) EventBus::Broadcast(kChangeWeaponIcon, weapon_Type);
}

void WeaponSystermEnter::Init() {
  const Orv::Data::PlayerParameter battle = PlayerProxy::instance().param();
  const auto level = Tables().GetLevelByID(battle.choosenFieldID);
  // An unknown level leaves the shared type and list as they were.
  if (!level) return;
  weapon_Type = static_cast<Global::WeaponType>(level->fittedWeapon);

  owendWeaponList.clear();
  // Adds a weapon only if its row exists, its type fits the level and it is not listed yet. The
  // last test matters for a drawn weapon that the player also owns.
  const auto offer = [&](int weaponID) {
    const auto weapon = Tables().GetWeaponByid(weaponID);
    const bool listed = std::ranges::find(owendWeaponList, weaponID) != owendWeaponList.end();
    if (weapon && weapon->weaponType == level->fittedWeapon && !listed)
      owendWeaponList.push_back(weaponID);
  };
  if (battle.cellIndex != 0) {
    // The count of bullets is not looked at, so an empty weapon is listed too and its cell can
    // offer bullets.
    for (const auto& [weaponID, used] : Profile().GetDungonBullets()) offer(weaponID);
  } else {
    for (const auto& [weaponID, state] : Profile().weapons()) {
      if (state == pellam::WeaponState::Own) offer(weaponID);
    }
  }
  const int drawn = RewardRandomInfo::GetRewardItemID(battle.choosenFieldID);
  // A weapon drawn for this field is offered without being owned.
  if (RewardRandomInfo::GetRewardType(drawn) == LotteryResults::RewardWeapon) offer(drawn);
  // Puts the drawn weapon in its place by id instead of last.
  std::ranges::sort(owendWeaponList);
}

void WeaponSystermEnter::OnChangeWepaon(Global::WeaponType weaponType) {
  const int weaponID = WeaponInHand(weaponType);
  // With no weapon recorded for the type, the icon from Start stays.
  if (weaponID <= 0) return;
  if (const Asset<Sprite> picture = WeaponPicture(weaponID)) btnImg->SetSprite(picture);
  if (bulletImg && spriteArrow && spriteBullet)
    bulletImg->SetSprite(ShootData::ShootsArrow(weaponID) ? spriteArrow : spriteBullet);
}

void WeaponSystermEnter::OnClick() {
  // Nothing here resets panel, so this relies on the reference turning null once the panel is
  // destroyed. Until then, through the closing clip too, taps are ignored.
  if (panel) return;
  if (hand_PromptClick) hand_PromptClick->SetActive(false);
  const auto opened = CreateObject<WeaponSysBattle>("UnPack/WeaponSystermNew");
  if (!opened) return;
  panel = opened->object();
  // Comes after the check, so a panel that fails to load leaves the button in place.
  Tween::AnchoredMoveX(object(), kAwayX, kSlideAwaySeconds);
  opened->Open(this);
}

void WeaponSystermEnter::OnPanelOpened() {
  if (DungonManager::IsDungon) EventBus::Broadcast(kUpdateBulletCount, false);
  view->pauseCtrl->PauseOrStart(true);
}

void WeaponSystermEnter::Resume() {
  // Sent as the panel starts to close, so the button has its new picture before it slides back.
  if (DungonManager::IsDungon) EventBus::Broadcast(kChangeWeaponIcon, weapon_Type);
  view->pauseCtrl->PauseOrStart(false);
}

void WeaponSystermEnter::OnPanelClosed() {
  if (DungonManager::IsDungon) EventBus::Broadcast(kUpdateBulletCount, true);
  // Returns to an anchored x of 0, not to a remembered position, so the button has to rest at 0 in
  // its layout.
  Tween::AnchoredMoveX(object(), 0, kSlideBackSeconds);
}
