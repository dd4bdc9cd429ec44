#pragma once

#include "engine/messaging/event_bus.h"

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/data_manager.h"

class UIBookMarkPanel;

// The rules of the talent draw, apart from the screen.
namespace TalentDraw {

// Talent id to weight, in the order the band lists them.
using Rates = OrderedMap<int, int>;

struct Band {
  int id = 0;
  int cost = 0;
};

// The band that prices draw number `draw` (counted from 1): the first whose `drawMinCount` reaches
// it and whose `drawMaxCount` is above it or open.
std::optional<Band> FindBand(const pellam::Table<pellam::TalentNumDefine>& bands, int draw);
// The band of the player's next draw.
std::optional<Band> NextBand();
// The talents that can still rise, in table order.
std::vector<int> Candidates();
// The weights of the band's candidates. None when an entry is broken or lists a talent twice.
std::optional<Rates> BuildRates(const Row<pellam::TalentNumDefine>& band,
                                const std::vector<int>& candidates);
int TotalWeight(const Rates& rates);
// The first talent whose running sum of weights reaches `roll`; 0 when none does.
int Pick(const Rates& rates, int roll);

}  // namespace TalentDraw

// One talent on the talent screen: its icon, its level and the tips that describe it.
class TalentSkillController : public Component {
 public:
  static constexpr EventName<int> HIDE_TALENT_TIPS{"HIDE_TALENT_TIPS"};

  static void Describe(Type<TalentSkillController>& type);

  void InitData(Row<pellam::TalentDefine> talent);
  void RefreshLevelInfo();
  bool IsSelect() const;
  void ShowSelectEffect(bool shown);
  const Row<pellam::TalentDefine>& GetTalentData() const { return mTalent; }
  void ShowTips();
  void HideTips(int talentID);

  // The level as last read, which the result shows as the old one.
  int level = 0;
  Ref<Text> tips;
  Ref<Image> icon;

 private:
  void OnCreate() override;

  Ref<Button> btn;
  Ref<SceneObject> tipsBg;
  Ref<SceneObject> selectEffect;
  Ref<SceneObject> lockIcon;
  Ref<SceneObject> lockBg;
  Ref<SceneObject> LevelBg;
  Ref<Text> levelNum;
  std::vector<Asset<Sprite>> iconSp;

  Row<pellam::TalentDefine> mTalent;
  Color mIconGrayColor;
};

// The talent screen ("Prefabs/UI/TalentCanvas"): talent points buy a draw that raises one talent
// by a level, chosen by a light that runs round the cells and slows down.
class TalentController : public Component {
 public:
  static void Describe(Type<TalentController>& type);

  void SetBookMarkPanel(Ref<UIBookMarkPanel> panel) { uiBookMarkPanel = std::move(panel); }

  void OnPressBtn();
  void OnPressResult();
  void OnPressBg();

 private:
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kShortOfPointsLift = 20;

  void OnCreate() override;
  void Start() override;
  void Update() override;

  // The talent that a roll below maxRate draws from the rates; 0 for none.
  static int GetRandomTalent(const TalentDraw::Rates& rates, int maxRate);
  void RefreshUI();
  void GetCostPoint();
  // Ends a press that spends nothing.
  void CancelDraw();
  void OpenDungeon();
  void StartSpin(int talentId);
  void SelectOneCell();
  void ShowTalentResult();
  int CellCount() const { return static_cast<int>(skills.size()); }

  Ref<Button> drawBtn;
  Ref<Button> bgBtn;
  Ref<Button> okBtn;
  Ref<Text> havePonit;
  Ref<Text> costPoint;
  Ref<Text> tiliNum;
  Ref<Text> goldNum;
  Ref<Text> drawCount;
  Ref<SceneObject> cashIcon;
  Ref<SceneObject> noCashTips;
  Ref<SceneObject> btnArrow;
  Ref<Text> noCash;
  Ref<Text> moreCash;
  std::vector<Ref<TalentSkillController>> skills;
  Ref<SceneObject> resultPanel;
  Ref<Text> preLevelNum;
  Ref<Text> curLevelNum;
  Ref<Text> skillTips;
  Ref<Image> icon;
  Ref<UIBookMarkPanel> uiBookMarkPanel;

  int mCurDrawID = 0;
  int mCostPoint = 0;
  float mDuring = 2;
  bool mIsUpdate = false;
  bool mSlowMoveToTarget = false;
  int mSlowMoveCount = 0;
  float mLastUpdateTime = 0;
  float mPerUpdateTime = 0;
  int mCurSelectIndex = 0;
  int mUpdateIndex = 0;
};
