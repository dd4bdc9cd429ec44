#pragma once

#include "engine/messaging/event_bus.h"

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RankingLevelEnter;
class RankingLvItem;
class RankMapCtrl;
class Top50Controller;

inline constexpr EventName<Action<>> kRankingRefreshEnterPanel{"RANKING_REFRESH_ENTER_PANEL"};
inline constexpr EventName<Action<>> kRankingRefreshRankingPanel{"RANKING_REFRESH_RANKING_PANEL"};
inline constexpr EventName<> kRefreshRankMap{"REFRESH_RANK_MAP"};
inline constexpr EventName<> kRefreshRankPanelCurrency{"REFRESH_RANK_PANEL_CURRENCY"};

// The content of the lobby's leaderboard tab ("Prefabs/UI/RankingPanel"): the twenty steps of the
// time trial, the attempt's time, the time left in the round and the player's card. It starts the
// next round when the current one runs out.
class RankingPanel : public Component {
 public:
  static void Describe(Type<RankingPanel>& type);

  void OnNextRoundStart();
  // After a paid reset.
  void OnRankingReset();
  void SetRankPlayerInfo();
  void SetCurrency();
  // The flag of a country code; none for an unknown one.
  Asset<Sprite> Flag(const std::string& code);

  // The step entry pop-up that is open, if any.
  Ref<RankingLevelEnter> rankingLevelEnter;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowTimes();
  void ShowRoundEnd();
  void ShowAttemptTime();
  void InitPlayer();
  static void HandleRoleInfo();
  void ShowRewardPanel(int dollars);
  void OpenTop50();
  void OpenUserInfo();

  Ref<SceneObject> goLvItem;
  Ref<SceneObject> content;
  Ref<Text> textTimeConsuming;
  Ref<Text> textEndTime;
  Ref<Text> playerID;
  Ref<Image> imgNationalFlag;
  Ref<Text> textTalentPoint;
  Ref<Text> textGolds;
  Ref<Button> btnLeaderboard;
  Ref<Button> btnUserInfo;
  Ref<RankMapCtrl> rankMapCtrl;

  std::vector<Ref<RankingLvItem>> RankingItemLvs;
  bool isStartRank = false;
  Ref<Top50Controller> mTop50Controller;
  Asset<SpriteAtlas> m_spriteAtlas;
  float timer = 0;
};

// One step of the time trial: won, playable or locked.
class RankingLvItem : public Component {
 public:
  static void Describe(Type<RankingLvItem>& type);

  void OnInit(int lv, Ref<RankingPanel> panel);
  void ResetItemState();
  void OnClick();

 private:
  void OnCreate() override;
  enum class Look { Won, Playable, Locked };
  void Show(Look look);

  int curLv = 0;
  Ref<Text> lvText;
  Ref<Button> mBtn;
  Ref<SceneObject> goBefore;
  Ref<SceneObject> goAfter;
  Ref<RankingPanel> mRankingPanel;
};

// The progress of the attempt, on a bar with a point for every fifth step.
class RankMapCtrl : public Component {
 public:
  static void Describe(Type<RankMapCtrl>& type);

  void Redraw();

 private:
  void OnCreate() override;
  void Start() override { Redraw(); }

  Ref<SceneObject> goFlag;
  Ref<SceneObject> goMial;
  Ref<SceneObject> goCurPos;
  std::vector<Ref<SceneObject>> mPointTrans;
  Ref<Image> mImgSlider;
  std::vector<float> mSliderConfig = {0, 0.2f, 0.5f, 0.8f, 1};
};
