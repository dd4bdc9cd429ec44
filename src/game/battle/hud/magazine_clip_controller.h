#pragma once

#include "engine/messaging/event_bus.h"

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"
#include "game/data/tables/table_data.h"

class PlayerInfo;

inline constexpr EventName<bool> kUpdateBulletCount{"ON_UPDATE_BULLET_COUNT"};
inline constexpr EventName<> kRefreshBulletCount{"REFRESH_BULLET_COUNT"};

// The root panel's bullet count: one number for a rifle, the clip over the reserve for a shotgun,
// and the weapon's stock in the dungeon.
class MagazineClipController : public Component {
 public:
  static void Describe(Type<MagazineClipController>& type);

  void OnInit(Row<pellam::ChallengeDataDefine> challengeCfg, Global::WeaponType weaponType,
              const Ref<PlayerInfo>& player);
  // After a shot: `count` bullets are used, and `cartridgeAllowance` are in the clip.
  void ShowCurrBullets(int count, int cartridgeAllowance);
  void OnChangeWeapon(Row<pellam::WeaponDefine> weapon, const Ref<PlayerInfo>& playerInfo,
                      bool isRewardWeapon);
  void OnFillBullets(int cartridgeAllowance, const Ref<PlayerInfo>& currPlay);
  // Answers the level's new total. An unlimited one stays so.
  int OnRewardBulltes(int count);
  void BulletScaleEffect();

 private:
  void OnCreate() override;

  bool isTimed() const;
  bool isShotgun() const { return currType == Global::WeaponType::Shotgun; }
  // What is left of the weapon's dungeon bullets; none when the dungeon does not know the weapon.
  std::optional<int> DungeonStock() const;

  void InitClassic();
  void InitDungeon();
  void ShowClassic(int used);
  void RefreshBulletsCount();
  void OnEnableUpdateBullets();
  void ShowDungeonStock();
  void SetCurrBullets(int clip, int reserve);
  void SetBulletIcon();
  void SetBulletIconPos(int count);

  Ref<SceneObject> rifleBullets;
  Ref<SceneObject> shotGunBullets;
  Ref<Text> text_Rifle;
  Ref<Text> text_shotGun;
  Ref<Text> text_TimeLv;
  Ref<Image> infinityShotGun;
  Ref<Image> infinityRifle;
  Ref<Image> bulletsRifle;
  Asset<Sprite> bullets;
  Asset<Sprite> arrows;
  Ref<Text> textBullets;
  Ref<SceneObject> bulletIcon;
  Ref<SceneObject> goEndless;

  Row<pellam::ChallengeDataDefine> challenge_Cfg;
  Row<pellam::WeaponDefine> curr_Weapon;
  Ref<PlayerInfo> curPlayer;
  Global::WeaponType currType = Global::WeaponType::Riflt;
  int toatlBullets = 0;
  // Outside the clip.
  int remainingBullets = 0;
  int bulletsInClip = 0;
};
