#pragma once

#include "engine/messaging/event_bus.h"

#include "game/lobby/entry/draw_entry_panel.h"

class AdBuyItemPanel;

inline constexpr EventName<> kCloseRollAnimation{"CLOSE_ROLL_ANIMATION"};
inline constexpr EventName<> kCloseRollUI{"CLOSE_ROLL_UI"};

// The panel through which the player starts a level ("UnPack/LeveLEnterInfoForUseItem"). Open it
// with LevelEntry::OpenPanel.
class EnterViewPanelForUseItem : public DrawEntryPanel {
 public:
  static constexpr float cellSize = 100;
  static constexpr float cellStep = 20;
  static constexpr float cellStep_for2 = 50;
  static constexpr char itemAtlasName[] = "SpriteAtlas/ItemIcon";

  static void Describe(Type<EnterViewPanelForUseItem>& type);

  // Where the first of a centred row of item cells stands.
  static float GetStartPosX(int count, float step) {
    return (1 - std::max(count, 1)) * (step + cellSize) / 2;
  }

  void NoPopEnterLevel() override;

 private:
  void OnCreate() override;
  void Start() override;
  void ShowChallenge(const pellam::ChallengeDataDefine& challenge) override;
  void ShowRecommendedValue(int value, bool met) override { recommandVal->SetNumber(value); }
  void OnClickEnter() override;
  void AdSuccess() override;

  void ShowBoss(int levelID);
  // The first three levels are followed step by step, until they are won.
  bool IsFollowedLevel() const;
  void RandomAnimationComplete();
  void CloseRollerUI() { Destroy(object()); }
  void OpenAdBuyItemPanel(int itemID, Asset<Sprite> icon);
  void SelectItemCloseGuide();

  Ref<AdBuyItemPanel> adBuyItemPanel;
  Ref<SceneObject> mGuideHand;
  Ref<SceneObject> bossEnable;
  Ref<SceneObject> bossDisable;
  Ref<SceneObject> bossNormalDisable;
  Ref<SceneObject> bossNoneDisable;
  Ref<Image> bossIcon;
  Ref<Image> bossDisableIcon;
  Ref<Text> bossName;
  Ref<Text> bossNoOpenContent;
  Ref<Text> bossNoneContent;
  bool entering = false;
};
