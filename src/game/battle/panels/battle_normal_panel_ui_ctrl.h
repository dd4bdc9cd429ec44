#pragma once

#include "engine/messaging/event_bus.h"

#include <array>

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/app/kit/ui_sub_controller.h"

class AutoLoadMiniPrefab;
class BattleNormalLevelItemCtrl;
class BulletItemClass;
class UIFlyCurrencyImprove;

// The main panel of a battle: the score bar with its stars and crown, the row of bullets, the name
// of the target in sight and the battle's buttons. At the end it pays for each bullet that is left.
class BattleNormalPanelUICtrl : public Tarsk::UISubController {
 public:
  BattleNormalPanelUICtrl();
  ~BattleNormalPanelUICtrl() override;

  // How full the bar is for a score. It reaches a star at each of the first three thresholds.
  static float ProgressFor(int score, const std::vector<int>& thresholds);

  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Noraml; }
  void Init(const Ref<SceneObject>& root) override;
  void Update() override;

 private:
  // A mark on the bar, which shows its threshold until the score has reached it.
  struct StarData {
    void StarShow(bool scoreMode);

    Ref<SceneObject> mImg;
    Ref<Text> mContent;
    bool isScoreMode = false;
  };

  std::string_view p_enterAnimationName() const override;
  std::string_view p_exitAnimationName() const override;
  void OnEnter() override;
  void OnExit() override;
  void Destroy() override;

  void FindScoreLine();
  void FindButtons();
  void MessageSet();

  void SetScoreAni();
  void SetScore();
  void SetStar();
  void SetFill(float fill);
  void AdvanceLine();
  void FlyGunAttribute();

  void SetBullet(bool animated);
  void AddBulletIcon();
  void ShowArmedBullet(bool armed);
  void Settlement();
  void StartBulletChain();
  void FlyNextBullet(int hidden);
  void OnBulletLanded(Ref<BulletItemClass> icon, int bullets, bool last);

  void SetGoldBuffer();
  void SetName();
  void UpdateShowCircle();
  void SetDANGERActive(bool active);
  void FlashDanger();
  void IsShowCancel(bool show);
  void OnShowSwitchWeaponBtn();
  void CheckBossTarget();
  void ShowCallBoss(bool show);
  void ShowBattle(bool show) { p_root->SetActive(show); }
  void OnLevelItemRefresh(int itemID);
  void OnLevelItemSelect(bool show);
  void OnClickMenuBtn();
  void OnClickCallBoss();

  std::array<StarData, 3> s_starDataArray;
  Ref<Image> s_crownImage;
  Ref<Text> mScoreContent;
  Ref<Image> s_lineImage;
  Ref<SceneObject> s_lineEffectImage;
  float s_lineAniSpeed = 0;
  float s_targetProgress = 0;
  float s_changeValue = 0;
  bool s_isOpenLineAni = false;

  Ref<SceneObject> s_bulletPoint;
  Ref<Text> s_bulletNumberText;
  // From the top of the row down.
  std::vector<Owned<BulletItemClass>> s_bulletStack;
  // Those that are being fired or are flying to the crown.
  std::vector<Owned<BulletItemClass>> s_waitHandleBulletQueue;
  std::vector<Tween> s_lTDescrsList;
  Vec3 s_bulletPointLocalPosition;
  bool settling = false;

  Ref<Button> mMenuBtn;
  Ref<Button> mSwitchWeaponBtn;
  Ref<SceneObject> mCancelBtn;
  Ref<Button> bossBtn;
  Ref<Image> bossBtnIcon;
  Owned<BattleNormalLevelItemCtrl> levelItemCtrl;

  Ref<SceneObject> s_buffRoot;
  Ref<AutoLoadMiniPrefab> s_goldBuffer;
  Ref<Image> s_nameRoot;
  Ref<Text> s_nameText;
  Ref<Text> s_scoreText;
  Ref<SceneObject> s_circle;
  Ref<UIFlyCurrencyImprove> flyCurrency;
  Ref<SceneObject> flyDest;
  Ref<Image> s_DANGER_Effect;
  float s_DANGER_timer = 0;
};

inline constexpr EventName<bool> kShowBattle{"ShowBattle"};
inline constexpr EventName<bool> kShowCallBossBtn{"ShowCallBossBtn"};
