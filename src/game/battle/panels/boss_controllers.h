#pragma once

#include "engine/ui/ui.h"
#include "game/app/kit/ui_sub_controller.h"
#include "game/data/tables/table_data.h"

// The boss of the level that is being played, if it has one.
Row<pellam::TargetDataDefine> CurrentLevelBoss();
void ShowBossIcon(const Ref<Image>& icon, const pellam::TargetDataDefine& boss);

// The alarm that announces a boss. It turns into the boss's show.
class BossWaringController : public Tarsk::UISubController {
 public:
  static constexpr float delayBossShow = 3;

  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Overlay; }
  void Init(const Ref<SceneObject>& root) override;

 private:
  std::string_view p_enterAnimationName() const override { return "BossWaringPanelAni"; }
  void OnEnter() override;
  void OnExit() override;
  void TurnIntoShow();

  Ref<Text> bossWaringTips;
  TaskHandle cor;
};

// Presents the boss while the battle waits, and offers to double the attack for an advertisement.
class BossShowController : public Tarsk::UISubController {
 public:
  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Overlay; }
  void Init(const Ref<SceneObject>& root) override;

 private:
  std::string_view p_enterAnimationName() const override { return "BossShowPanelAni"; }
  void OnEnter() override;
  void OnExit() override;

  void ShowModel(Row<pellam::TargetDataDefine> boss, Ref<SceneObject> model);
  void OnPlayAD();
  void DoubleAttack();
  void OnCloseUI();

  Ref<Text> attackValue;
  Ref<Text> attackValueAdd;
  Ref<Text> title;
  Ref<Button> closeBtn;
  Ref<Button> adBtn;
  Ref<SceneObject> ad_gray;
  Ref<SceneObject> ad_icon;
  Ref<SceneObject> ad_loading;
  Ref<SceneObject> attackIcon02;
  Ref<SceneObject> attackIcon03;
  Ref<SceneObject> showCamera;
  TaskHandle loadTargetCor1;
  int curAttackVal = 0;
};

// Offers to call the level's boss into the battle for an advertisement.
class BossCallController : public Tarsk::UISubController {
 public:
  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Overlay; }
  void Init(const Ref<SceneObject>& root) override;

 private:
  std::string_view p_enterAnimationName() const override { return "BossCallPanelAni"; }
  void OnEnter() override;

  void OnPlayAD();
  void CallBoss();
  void OnClickCloseBtn();

  Ref<Text> bossName;
  Ref<Image> bossIcon;
  Ref<Button> adBtn;
  Ref<Button> closeBtn;
  Ref<SceneObject> ad_icon;
  Ref<SceneObject> ad_loading;
};
