#pragma once

#include "game/lobby/entry/draw_entry_panel.h"

// The entry panel's layout without bosses, items or an interstitial. It grows to make room for the
// recommended attribute.
class EnterViewPanel : public DrawEntryPanel {
 public:
  static constexpr char mGreenContent[] = "<color=#16F317>+{0}</color>";
  static constexpr char mRedContent[] = "<color=#ff0309>+{0}</color>";

  static void Describe(Type<EnterViewPanel>& type);

  void NoPopEnterLevel() override;

 private:
  void ShowChallenge(const pellam::ChallengeDataDefine& challenge) override;
  void ShowRecommendedValue(int value, bool met) override;
  void OnClickEnter() override;
  bool OnEnterLevel() override;

  Ref<SceneObject> bg;
};

// The smallest layout. Its prize is a box with extra seconds, bullets or shotgun range.
class EnterView : public EntryPanelFrame {
 public:
  using Loader = Action<Row<pellam::ChallengeDataDefine>>;

  static void Describe(Type<EnterView>& type);

  EnterView() { getAwardLevel = 7; }

  void showEnterView(Row<pellam::ChallengeDataDefine> challenge, Loader loadScene);

 private:
  void OnClickAd() override;
  void OnClickEnter() override;
  void EnterAniPlay(int level);
  void OpenBox();
  void SetAwardType();
  void ShowAward(const Ref<SceneObject>& award, const std::string& text, int value);

  // The first child of each is its text.
  Ref<SceneObject> award_bullet;
  Ref<SceneObject> award_range;
  Ref<SceneObject> award_time;

  Row<pellam::ChallengeDataDefine> _challenge;
  Loader _loadScene;
};
