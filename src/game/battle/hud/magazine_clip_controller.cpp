/*
 * Keeps the magazine's figures (total, clip and reserve) and writes them to the HUD in a classic
 * or a dungeon form. OnInit has to come first, because it stores the challenge, weapon and player
 * that the other methods use without checks. InDungeon is then asked again on each shot, reload
 * and weapon change to pick the form. Two bus events, heard only in the dungeon, redraw the stock
 * there.
 */
#include "game/battle/hud/magazine_clip_controller.h"

#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "game/battle/state/player_info.h"
#include "game/battle/weapon_switch/bullet_reserve.h"
#include "game/battle/weapon_switch/weapon_systerm_enter.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"

namespace {

// Where the dungeon's picture and text stand.
struct DungeonLayout {
  Vec3 icon;
  Vec3 text;
  float fontSize;
};
constexpr DungeonLayout kShotgunLayout{{-25.4f, -13.6f, 0}, {13.7f, -8.5f, 0}, 23};
constexpr DungeonLayout kRifleLayout{{-15.6f, -13.6f, 0}, {13, -6.5f, 0}, 25};
constexpr Vec3 kIconBesideOneDigit{-18.7f, -13.6f, 0};
constexpr Vec3 kIconBesideTwoDigits{-29.4f, -13.6f, 0};
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;

bool InDungeon() { return Orv::Data::PlayerProxy::instance().param().cellIndex != 0; }

}  // namespace

REGISTER_COMPONENT(MagazineClipController);

void MagazineClipController::Describe(Type<MagazineClipController>& type) {
  type.Field("rifleBullets", &MagazineClipController::rifleBullets)
      .Field("shotGunBullets", &MagazineClipController::shotGunBullets)
      .Field("text_Rifle", &MagazineClipController::text_Rifle)
      .Field("text_shotGun", &MagazineClipController::text_shotGun)
      .Field("text_TimeLv", &MagazineClipController::text_TimeLv)
      .Field("infinityShotGun", &MagazineClipController::infinityShotGun)
      .Field("infinityRifle", &MagazineClipController::infinityRifle)
      .Field("bulletsRifle", &MagazineClipController::bulletsRifle)
      .Field("bullets", &MagazineClipController::bullets)
      .Field("arrows", &MagazineClipController::arrows)
      .Field("textBullets", &MagazineClipController::textBullets)
      .Field("bulletIcon", &MagazineClipController::bulletIcon)
      .Field("goEndless", &MagazineClipController::goEndless);
}

void MagazineClipController::OnCreate() {
  if (!InDungeon()) return;
  // Outside the dungeon neither event is heard, so the classic display changes only through direct
  // calls.
  EventBus::AddPermanent(kUpdateBulletCount, Bind(&MagazineClipController::OnEnableUpdateBullets));
  EventBus::AddPermanent(kRefreshBulletCount, Bind(&MagazineClipController::RefreshBulletsCount));
}

bool MagazineClipController::isTimed() const {
  return challenge_Cfg->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
}

std::optional<int> MagazineClipController::DungeonStock() const {
  // A missing textBullets also gives no value, so a caller that receives one may use textBullets
  // without a check of its own.
  if (!textBullets || !Profile().GetDungonBullets().contains(curr_Weapon->id)) return std::nullopt;
  return BulletReserve::DungeonStock(curr_Weapon->id);
}

void MagazineClipController::OnInit(Row<pellam::ChallengeDataDefine> challengeCfg,
                                    Global::WeaponType weaponType, const Ref<PlayerInfo>& player) {
  if (goEndless) goEndless->SetActive(false);
  challenge_Cfg = challengeCfg;
  curPlayer = player;
  currType = weaponType;
  curr_Weapon = Tables().GetWeaponByid(WeaponSystermEnter::WeaponInHand(weaponType));
  // A negative starting count becomes 0. kUnlimited stays outside the max, so it is stored
  // unchanged and OnRewardBulltes can recognise it.
  toatlBullets = isTimed() ? PlayerInfo::kUnlimited : std::max(0, player->initedArrowCnt);
  // With a total of 20 and a capacity of 6, the clip gets 6 and the reserve 14. With a total of 4,
  // the clip gets 4 and the reserve 0.
  bulletsInClip = std::min(curr_Weapon->clipCapcity, toatlBullets);
  remainingBullets = toatlBullets - bulletsInClip;
  InDungeon() ? InitDungeon() : InitClassic();
}

void MagazineClipController::InitClassic() {
  if (isShotgun() || currType == Global::WeaponType::Riflt) {
    shotGunBullets->SetActive(isShotgun());
    rifleBullets->SetActive(!isShotgun());
  } else {
    Log::Error("can not found this type of weapon");
  }
  text_shotGun->object()->SetActive(!isTimed());
  (isShotgun() ? infinityShotGun : infinityRifle)->object()->SetActive(isTimed());
  // Nothing has been used yet, so an untimed rifle shows its full total.
  ShowClassic(0);
  SetBulletIcon();
}

void MagazineClipController::InitDungeon() {
  const std::optional<int> left = DungeonStock();
  if (!left) return;
  if (isShotgun())
    curPlayer->bulletsInClip = bulletsInClip = std::min(curr_Weapon->clipCapcity, *left);
  const DungeonLayout& layout = isShotgun() ? kShotgunLayout : kRifleLayout;
  bulletIcon->SetLocalPosition(layout.icon);
  textBullets->object()->SetLocalPosition(layout.text);
  textBullets->size = layout.fontSize;
  textBullets->align = Alignment::Bottom;
  ShowDungeonStock();
}

// `used` matters only to an untimed rifle: a total of 20 with 5 used shows 15. A shotgun shows the
// stored clip and reserve, so those must be up to date before the call.
void MagazineClipController::ShowClassic(int used) {
  if (!isShotgun()) {
    text_Rifle->SetText(isTimed() ? "" : ToString(std::max(0, toatlBullets - used)));
  } else if (isTimed()) {
    text_TimeLv->SetText(Format("{0}/", bulletsInClip));
  } else {
    SetCurrBullets(bulletsInClip, remainingBullets);
  }
}

void MagazineClipController::ShowDungeonStock() {
  const std::optional<int> left = DungeonStock();
  if (!left) return;
  const int clip = std::max(0, bulletsInClip);
  // The stock counts the shells in the clip too, so a stock of 30 with 6 in the clip reads 6/24. A
  // rifle shows the whole stock as one number.
  textBullets->SetText(isShotgun() ? Format("{0}/{1}", clip, std::max(0, *left - clip))
                                   : ToString(*left));
}

void MagazineClipController::ShowCurrBullets(int count, int cartridgeAllowance) {
  // The clip is stored first because the shotgun text of both displays is built from it.
  bulletsInClip = cartridgeAllowance;
  InDungeon() ? ShowDungeonStock() : ShowClassic(count);
}

void MagazineClipController::OnChangeWeapon(Row<pellam::WeaponDefine> weapon,
                                            const Ref<PlayerInfo>& playerInfo,
                                            bool isRewardWeapon) {
  // Set before anything else, since DungeonStock and SetBulletIcon look at curr_Weapon. currType
  // keeps the type given to OnInit, so the choice between rifle and shotgun text does not change
  // here.
  curr_Weapon = weapon;
  const bool takesShells = weapon->weaponType == static_cast<int>(Global::WeaponType::Shotgun);
  if (InDungeon()) {
    const std::optional<int> left = DungeonStock();
    if (left && takesShells)
      playerInfo->bulletsInClip = bulletsInClip = std::min(*left, weapon->clipCapcity);
    return ShowDungeonStock();
  }
  SetBulletIcon();
  // Shells in the clip are kept when they fit the new weapon. The clip is worked out again only
  // when it holds more than the capacity or the weapon is a reward.
  if (!takesShells || (playerInfo->bulletsInClip <= weapon->clipCapcity && !isRewardWeapon)) return;

  // With a total of 20, 7 used and a capacity of 4, 13 are available: 4 go to the clip and 9 to
  // the reserve.
  const int available = std::max(0, toatlBullets - playerInfo->curArrow());
  playerInfo->bulletsInClip = bulletsInClip = std::min(weapon->clipCapcity, available);
  remainingBullets = available - bulletsInClip;
  ShowClassic(playerInfo->curArrow());
}

void MagazineClipController::OnFillBullets(int cartridgeAllowance,
                                           const Ref<PlayerInfo>& currPlay) {
  if (InDungeon()) {
    bulletsInClip = currPlay->bulletsInClip;
    return ShowDungeonStock();
  }
  bulletsInClip = cartridgeAllowance;
  if (!isTimed()) {
    // With 20 at the start, 7 used and 6 in the clip, 7 remain outside it. Timed levels skip this,
    // as their text shows no reserve.
    remainingBullets = currPlay->initedArrowCnt - currPlay->curArrow() - cartridgeAllowance;
    if (remainingBullets < 0) Log::Error("The current cartridge margin is negative");
    remainingBullets = std::max(0, remainingBullets);
  }
  ShowClassic(currPlay->curArrow());
}

int MagazineClipController::OnRewardBulltes(int count) {
  // Tested before the sums below, so that the unlimited marker is never added to.
  if (toatlBullets == PlayerInfo::kUnlimited) return toatlBullets;
  // A revive raises the player's total without telling the magazine.
  toatlBullets = curPlayer->initedArrowCnt + count;
  // The reward goes to the reserve, and the clip stays as it is.
  remainingBullets += count;
  ShowClassic(curPlayer->curArrow());
  return toatlBullets;
}

void MagazineClipController::BulletScaleEffect() {
  // Starting from a scale of one keeps a pulse that begins during another from growing out of an
  // already enlarged text.
  Tween::Scale((isShotgun() ? text_shotGun : text_Rifle)->object(), kPulseScale, kPulseSeconds)
      .From(Vec3::One())
      .PingPong(1);
}

void MagazineClipController::RefreshBulletsCount() {
  bulletsInClip = curPlayer->bulletsInClip;
  // A timed shotgun is left out because OnEnableUpdateBullets draws its text in another form, the
  // clip and a slash without a reserve.
  if (!isShotgun() || !isTimed()) ShowDungeonStock();
}

void MagazineClipController::OnEnableUpdateBullets() {
  if (!isShotgun() || !isTimed()) return ShowDungeonStock();
  // The amount is not used here. The call only makes sure that the dungeon knows the weapon and
  // that textBullets is present.
  if (!DungeonStock()) return;
  textBullets->SetText(Format("{0}/", bulletsInClip));
  SetBulletIconPos(bulletsInClip);
}

void MagazineClipController::SetCurrBullets(int clip, int reserve) {
  text_shotGun->SetText(Format("{0}/{1}", clip, reserve));
}

void MagazineClipController::SetBulletIcon() {
  // This goes by the held weapon's own type, not by currType; for other types the sprite is left
  // alone.
  if (curr_Weapon->weaponType != static_cast<int>(Global::WeaponType::Riflt)) return;
  bulletsRifle->SetSprite(ShootData::ShootsArrow(curr_Weapon->id) ? arrows : bullets);
  // Follows the sprite change, because the native size is that of the sprite now set.
  bulletsRifle->SetNativeSize();
}

void MagazineClipController::SetBulletIconPos(int count) {
  // A count of 9 takes the one-digit place and 10 the other, which lies further left to leave room
  // for the wider text.
  bulletIcon->SetLocalPosition(count < 10 ? kIconBesideOneDigit : kIconBesideTwoDigits);
}
