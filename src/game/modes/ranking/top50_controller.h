#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "game/data/profile/profile_types.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RankingCellController;
class RankingPanel;

// The round's ranking as far as its entries have finished ("Prefabs/UI/Top50Canvas"), with the
// prizes, the rules and the paid reset of the running attempt. The ranking screen makes it once and
// shows and hides it.
class Top50Controller : public Component {
 public:
  static void Describe(Type<Top50Controller>& type);

  // Improves the robots when it is time, and fills the rows.
  void OpenRanking();
  // After a paid reset.
  void OnRankReset();
  // A new round began: the prize panel waits for the close button.
  void OnRoundReset(Action<> callBack);
  const std::string& playerTime() const;

  Ref<RankingPanel> mRankingPanel;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowNoAttempt();
  void SetResetClickable(bool clickable);
  void OnClickReset();
  void OnClickClose();
  void OnClickTips();
  void OnClickCloseTip();
  Task ShowTime();

  Ref<Button> resetBtn;
  Ref<Button> closeBtn;
  Ref<Button> tipsBtn;
  Ref<Button> btnCloseTip;
  Ref<SceneObject> goTip;
  Ref<Text> textTip;
  Ref<Text> playerConsumeTime;
  Ref<SceneObject> cellParent;
  std::vector<Ref<Text>> awardList;
  Ref<SceneObject> rankPrefab;
  Ref<RankingCellController> mRankingCell;

  std::vector<Ref<RankingCellController>> mTop50;
  TaskHandle corTimer;
  bool isRoundRest = false;
  Action<> dojob;
};

// One row of the list: place, flag, name and time.
class RankingCellController : public Component {
 public:
  static void Describe(Type<RankingCellController>& type);

  static constexpr char TmpRankInfo_1[] = "-";
  static constexpr char TmpRankInfo_3[] = "---";

  // `rankNumber` counts from 0; no entry gives an empty row.
  void InitRankingData(const pellam::RankData* rd, int rankNumber);
  // The player's own row, below the list.
  void SetSelfInfo();

 private:
  void ShowMedal(int place);
  void SetPlaceLow(bool low);
  void ShowFlag(const std::string& code);

  Ref<SceneObject> goldMedal;
  Ref<SceneObject> silverMedal;
  Ref<SceneObject> copperMedal;
  Ref<Text> rankingNumber;
  Ref<Image> countryFlag;
  Ref<Text> playerSerNumber;
  Ref<Text> playerConsumeTime;
  Ref<SceneObject> selectBg;
  Ref<SceneObject> normalBg;
  Asset<SpriteAtlas> mSpriteAtlas;
};
