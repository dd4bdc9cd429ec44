#pragma once

#include "engine/anim/animation.h"
#include "engine/ui/ui.h"
#include "game/app/kit/ui_sub_controller.h"
#include "game/battle/state/battle_data_source.h"

// The end of a battle in which a boss fell: one of its boxes is free, and an advertisement gives
// the others.
class SettleBossRewardPanelController : public Tarsk::UISubController {
 public:
  using Data = BossReward;

  Tarsk::UILayer layer() const override { return Tarsk::UILayer::Overlay; }
  void Init(const Ref<SceneObject>& root) override;

 private:
  // One box.
  class Item {
   public:
    explicit Item(Ref<SceneObject> box);

    // Closes the box.
    void InitData();
    void SetData(const Data& contents);
    // Reveals the contents, marked as received if this is the box that was picked.
    void Open(bool picked);
    // Pays the contents, once. Answers the weapon that it gave, or 0.
    int Award();
    // Answers how long that takes; 0 for a box that was not awarded.
    float PlayGetAni();
    float openSeconds() const { return s_ani->Length(); }

   private:
    Ref<SceneObject> root;
    Ref<Animation> s_ani;
    Data data;
    bool s_isOpen = false;
    bool s_getReward = false;
  };

  std::string_view p_enterAnimationName() const override { return "SettleBossRewardPanelAni"; }
  void OnEnter() override;
  void OnExit() override;

  void UpdateBossReward();
  void BtnClick(int index);
  void Award(Item& item);
  void ItemClickCallback();
  void ShowButtons(bool shown);
  void SetLoading(bool loading);
  void PlayAD();
  void AbandonAd();
  void OnAdAnswered(bool rewarded);
  void ADReward();
  void Close();
  void ShowWeaponPanel(int weaponID);

  std::vector<Item> s_itemArray;
  Ref<Button> s_adBtn;
  Ref<Button> s_closeBtn;
  Ref<SceneObject> s_adBtnNormal;
  Ref<SceneObject> s_adBtnLoading;
  Ref<Text> s_bossName;
  Ref<Image> s_bossIcon;
  TaskHandle cor;
  // The last weapon awarded since the panel opened, or 0.
  int getWeaponID = 0;
  bool picked = false;
  bool s_isLoading = false;
};
