#pragma once

#include "game/lobby/entry/entry_panel_frame.h"
#include "game/lobby/entry/level_entry.h"

class RandomDrawManager;

// A level-entry panel whose prize is the random draw, and which compares the weapon in use with
// what the level recommends.
class DrawEntryPanel : public EntryPanelFrame {
 public:
  static void Describe(Type<DrawEntryPanel>& type);

  // Call it once, straight after making the panel. The worker runs when the player enters.
  void showEnterView(StageWrapperData record, LevelWorker worker);
  // Enters without asking about the weapon.
  virtual void NoPopEnterLevel() = 0;
  // Swaps a starter weapon for the best owned one of the level's kind that has bullets.
  static void EquipBestWeapon(const StageWrapperData& record);

 protected:
  void Start() override;
  void OnClickAd() override;

  // The layout's own part of showing a level.
  virtual void ShowChallenge(const pellam::ChallengeDataDefine& challenge) = 0;
  virtual void ShowRecommendedValue(int value, bool met) = 0;
  // Runs the worker, and answers whether it did.
  virtual bool OnEnterLevel();
  // The draw has been paid for, or is free.
  virtual void AdSuccess();

  // Answers the recommended value; 0 when there is none.
  int ShowRecommandInfo(int levelID, int rewardID);
  void CheckTrialWeapon(int levelID, int rewardID);
  void EnterAniPlay(int level);
  void OfferPlay();
  // Replaces this panel with the warning about a weak weapon, if the weapon is weak.
  bool OpenAttributePop();
  // Replaces this panel with the offer of stamina, if there is none.
  bool RefuseWithoutStamina();

  Ref<Text> recommandVal;
  int mChallengeID = 0;
  int mLevelID = 0;

 private:
  void ShowStage();
  void CheckTrialWeapon_stage(int stageID);

  Ref<RandomDrawManager> randomManager;
  Ref<SceneObject> goUnlock;
  Ref<Image> unlockTip;
  Asset<Sprite> lvTip_Cn;
  Asset<Sprite> lvTip_En;
  Ref<SceneObject> StageIcon;
  Asset<Sprite> gatlin;
  Ref<SceneObject> recommandPanel;
  Ref<Text> recommandName;
  Ref<Button> maskBtn;
  Ref<SceneObject> m_stateImage;
  Ref<Button> m_stateNoImage;

  StageWrapperData mWrapperData;
  LevelWorker mLoadWoker;
  // A prize is already stored for this level.
  bool isHasTrial = false;
  bool mDisplayEnterPop = false;
  std::string recommandContent;
};
