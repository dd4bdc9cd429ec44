/*
 * Runs the talent screen: a weighted draw paid for in talent points, a spin across the cells that
 * stops at the drawn talent, and a result panel. TalentDraw holds the rules of the draw apart from
 * the screen. RefreshUI fetches the cost and band of the next draw, and OnPressBtn relies on them.
 * The points are taken and the level is stored before the spin starts, so Update only plays out a
 * result already settled. Cells close each other's tips through the HIDE_TALENT_TIPS event.
 */
#include "game/weapons/talent_controller.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_controller.h"

namespace {

constexpr int kOverallLevelText = 43001;
constexpr int kAllAtMaximumText = 43002;
constexpr int kNextLevelText = 43004;
constexpr float kLockedIconAlpha = 0.5f;

int TalentLevel(const pellam::TalentDefine& talent) { return Profile().GetTalentSkills(talent.ID); }

}  // namespace

namespace TalentDraw {

std::optional<Band> FindBand(const pellam::Table<pellam::TalentNumDefine>& bands, int draw) {
  for (const pellam::TalentNumDefine& band : bands) {
    if (band.drawMinCount >= draw && (draw < band.drawMaxCount || band.drawMaxCount == 0))
      return Band{.id = band.ID, .cost = band.costPoint};
  }
  return std::nullopt;
}

// The profile counts draws already made, so the next one is numbered one higher: after 4 draws
// this asks for the band of draw 5.
std::optional<Band> NextBand() {
  return FindBand(Tables().TalentNum, Profile().GetDrawTalentCount() + 1);
}

// Talents at their maximum leave the draw. An empty list means that nothing can rise, and
// OnPressBtn then stops before any payment.
std::vector<int> Candidates() {
  std::vector<int> ids;
  for (const pellam::TalentDefine& talent : Tables().Talent) {
    if (TalentLevel(talent) < talent.maxLevel) ids.push_back(talent.ID);
  }
  return ids;
}

// Reads entries of the form "id:weight", so "3:20" gives talent 3 a weight of 20. A missing band
// gives empty rates, while an unreadable number, a negative weight or a repeated candidate gives
// nullopt. The caller treats the two differently. Entries without exactly two parts are skipped.
std::optional<Rates> BuildRates(const Row<pellam::TalentNumDefine>& band,
                                const std::vector<int>& candidates) {
  Rates rates;
  if (!band) return rates;
  for (const std::string& entry : band->skillRates) {
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() != 2) continue;
    const std::optional<int> id = ParseInt(parts[0]);
    const std::optional<int> weight = ParseInt(parts[1]);
    if (!id || !weight || *weight < 0 || rates.contains(*id)) {
      Log::Error("Talent draw {0}: broken rate \"{1}\"", band->ID, entry);
      return std::nullopt;
    }
    // A talent that cannot rise is left out together with its weight, so TotalWeight covers only
    // what can still be drawn.
    if (std::ranges::count(candidates, *id) > 0) rates.emplace(*id, *weight);
  }
  return rates;
}

int TotalWeight(const Rates& rates) {
  int total = 0;
  for (const auto& [id, weight] : rates) total = pellam::data::Sum(total, weight);
  return total;
}

// Walks the running total of the weights until it reaches the roll. The 0 for no match becomes
// cell index -1 in OnPressBtn, which rejects it before paying.
int Pick(const Rates& rates, int roll) {
  int sum = 0;
  for (const auto& [id, weight] : rates) {
    sum = pellam::data::Sum(sum, weight);
    if (sum >= roll) return id;
  }
  return 0;
}

}  // namespace TalentDraw

REGISTER_COMPONENT(TalentSkillController);

void TalentSkillController::Describe(Type<TalentSkillController>& type) {
  using Self = TalentSkillController;
  type.Field("btn", &Self::btn)
      .Field("tipsBg", &Self::tipsBg)
      .Field("tips", &Self::tips)
      .Field("selectEffect", &Self::selectEffect)
      .Field("lockIcon", &Self::lockIcon)
      .Field("lockBg", &Self::lockBg)
      .Field("LevelBg", &Self::LevelBg)
      .Field("levelNum", &Self::levelNum)
      .Field("icon", &Self::icon)
      .Field("iconSp", &Self::iconSp);
}

void TalentSkillController::OnCreate() {
  btn->onClick.Add(Bind(&TalentSkillController::ShowTips));
  tipsBg->SetActive(false);
  tips->object()->SetActive(false);
  selectEffect->SetActive(false);
  // Kept before anything dims the icon, since RefreshLevelInfo derives the locked and unlocked
  // looks from this colour by changing its alpha alone.
  mIconGrayColor = icon->color();
  EventBus::AddPermanent<int>(HIDE_TALENT_TIPS, Bind(&TalentSkillController::HideTips));
}

void TalentSkillController::InitData(Row<pellam::TalentDefine> talent) {
  if (!talent) return;
  mTalent = std::move(talent);
  RefreshLevelInfo();
  // Types count from 1 and sprites from 0, so type 3 uses iconSp[2]. A type outside the list keeps
  // the sprite that the icon already has.
  const size_t index = static_cast<size_t>(mTalent->talentType - 1);
  if (mTalent->talentType >= 1 && index < iconSp.size()) {
    icon->SetSprite(iconSp[index]);
    icon->SetNativeSize();
  }
}

// Needs mTalent, so InitData must have set it first. With an increaseParam of 5 at level 2, the
// text is formatted with 10 and the added line promises +15%, the whole bonus at level 3 and not
// the gain. At the maximum level that line is left out.
void TalentSkillController::RefreshLevelInfo() {
  level = TalentLevel(*mTalent);
  const int step = mTalent->increaseParam;
  const int id = ParseInt(mTalent->talentInfo).value_or(0);
  std::string text = Format(Global::GetLanguage(id), step * level);
  if (level != mTalent->maxLevel) {
    text += Format("\n[{0} +{1}%]", Global::GetLanguage(kNextLevelText, "Next Level"),
                   step * (level + 1));
  }
  tips->SetText(std::move(text));

  const bool locked = level == 0;
  lockIcon->SetActive(locked);
  lockBg->SetActive(locked);
  LevelBg->SetActive(!locked);
  levelNum->SetText(locked ? "" : std::to_string(level));
  icon->SetColor(mIconGrayColor.WithAlpha(locked ? kLockedIconAlpha : 1));
}

bool TalentSkillController::IsSelect() const { return selectEffect->activeInHierarchy(); }

void TalentSkillController::ShowSelectEffect(bool shown) { selectEffect->SetActive(shown); }

// The cell's own id goes out so that the others close their tips. A cell without a talent sends 0,
// which closes its own as well.
void TalentSkillController::ShowTips() {
  tipsBg->SetActive(true);
  tips->object()->SetActive(true);
  EventBus::Broadcast(HIDE_TALENT_TIPS, mTalent ? mTalent->ID : 0);
}

// 0 closes the tips of every cell; any other id spares the cell of that talent. After a press on
// talent 4, cell 4 returns early and the other cells with a talent hide theirs.
void TalentSkillController::HideTips(int talentID) {
  if (talentID != 0 && (!mTalent || mTalent->ID == talentID)) return;
  tipsBg->SetActive(false);
  tips->object()->SetActive(false);
}

REGISTER_COMPONENT(TalentController);

void TalentController::Describe(Type<TalentController>& type) {
  using Self = TalentController;
  type.Field("drawBtn", &Self::drawBtn)
      .Field("bgBtn", &Self::bgBtn)
      .Field("okBtn", &Self::okBtn)
      .Field("havePonit", &Self::havePonit)
      .Field("costPoint", &Self::costPoint)
      .Field("tiliNum", &Self::tiliNum)
      .Field("goldNum", &Self::goldNum)
      .Field("drawCount", &Self::drawCount)
      .Field("cashIcon", &Self::cashIcon)
      .Field("noCashTips", &Self::noCashTips)
      .Field("btnArrow", &Self::btnArrow)
      .Field("noCash", &Self::noCash)
      .Field("moreCash", &Self::moreCash)
      .Field("skills", &Self::skills)
      .Field("resultPanel", &Self::resultPanel)
      .Field("preLevelNum", &Self::preLevelNum)
      .Field("curLevelNum", &Self::curLevelNum)
      .Field("skillTips", &Self::skillTips)
      .Field("icon", &Self::icon)
      .Field("mDuring", &Self::mDuring)
      .Method("OnPressBtn", &Self::OnPressBtn)
      .Method("OnPressResult", &Self::OnPressResult);
}

void TalentController::OnCreate() {
  drawBtn->onClick.Add(Bind(&TalentController::OnPressBtn));
  okBtn->onClick.Add(Bind(&TalentController::OnPressResult));
  bgBtn->onClick.Add(Bind(&TalentController::OnPressBg));
  resultPanel->SetActive(false);
}

void TalentController::Start() {
  RefreshUI();
  // Cells take talents in table order, while OnPressBtn finds a cell as id - 1. Ids must therefore
  // run 1, 2, 3 in that order, or the spin stops at a different talent from the one credited.
  const size_t count = std::min(skills.size(), Tables().Talent.size());
  for (size_t index = 0; index < count; ++index) skills[index]->InitData(Tables().Talent[index]);
}

void TalentController::RefreshUI() {
  const int draws = Profile().GetDrawTalentCount();
  drawCount->SetText(
      draws < 1 ? "" : Format(Global::GetLanguage(kOverallLevelText, "Overall Level:{0}"), draws));
  const int points = Profile().GetTalentPoint();
  havePonit->SetNumber(points);
  goldNum->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  tiliNum->SetNumber(Profile().hp());

  GetCostPoint();
  costPoint->SetNumber(mCostPoint);
  // Having exactly the cost is enough. When short, the cost and its icon give way to noCash and
  // the hints, and a press on the draw button leads to the dungeon instead.
  const bool shortOfPoints = points < mCostPoint;
  if (shortOfPoints) {
    noCash->SetNumber(mCostPoint);
    const Ref<SceneObject> button = drawBtn->object();
    button->SetAnchoredPosition(button->anchoredPosition() + Vec2{0, kShortOfPointsLift});
  }
  for (const Ref<SceneObject>& hint : {noCashTips, btnArrow, moreCash->object()})
    hint->SetActive(shortOfPoints);
  cashIcon->SetActive(!shortOfPoints);
  costPoint->object()->SetActive(!shortOfPoints);
}

// When no band is found, the cost and id of the last one stay in force.
void TalentController::GetCostPoint() {
  if (const auto band = TalentDraw::NextBand()) {
    mCostPoint = band->cost;
    mCurDrawID = band->id;
  }
}

// The button is off from the press until CancelDraw or OnPressResult turns it on again, so a
// second draw cannot start during a spin. Each early exit must therefore restore it or close the
// screen.
void TalentController::OnPressBtn() {
  PlaySound("UI_BUTTON");
  drawBtn->SetInteractable(false);
  const std::vector<int> candidates = TalentDraw::Candidates();
  if (candidates.empty()) {
    AlertTips::ShowTips(Global::GetLanguage(kAllAtMaximumText, "You All talent is Max level!"));
    return CancelDraw();
  }
  const auto rates = TalentDraw::BuildRates(Tables().GetTalentNumByID(mCurDrawID), candidates);
  // A band that offers nothing that can rise would take the points for nothing.
  if (!rates || rates->empty()) {
    // Broken rates were already logged by BuildRates, so only the empty case is reported here.
    if (rates) Log::Error("Talent draw {0} offers no talent that can rise", mCurDrawID);
    return CancelDraw();
  }
  const int points = Profile().GetTalentPoint();
  if (points < mCostPoint) return OpenDungeon();

  const int drawn = GetRandomTalent(*rates, TalentDraw::TotalWeight(*rates));
  const int index = drawn - 1;
  // Checked before the payment, so a talent that has no cell costs the player nothing.
  if (index < 0 || index >= CellCount()) {
    Log::Error("Talent {0} has no cell on the talent screen", drawn);
    return CancelDraw();
  }
  // The draw is final from here on; closing the screen during the spin does not undo it.
  Profile().AddDrawTalentCount();
  Profile().SetTalentPoint(points - mCostPoint);
  Profile().AddTalentSkills(drawn);
  StartSpin(drawn);
}

int TalentController::GetRandomTalent(const TalentDraw::Rates& rates, int maxRate) {
  return TalentDraw::Pick(rates, maxRate > 0 ? Random::Range(0, maxRate) : 0);
}

void TalentController::CancelDraw() { drawBtn->SetInteractable(true); }

void TalentController::OpenDungeon() {
  // Without the dungeon the screen stays, for the lobby must not be left empty.
  if (!DungonController::Open()) return CancelDraw();
  if (uiBookMarkPanel) Destroy(uiBookMarkPanel->object());
  Destroy(object());
}

// The spin starts on the target cell itself, and Update keeps circling until mDuring has passed.
// mLastUpdateTime holds the start of the spin, not the last step.
void TalentController::StartSpin(int talentId) {
  mPerUpdateTime = mLastUpdateTime = Time::real();
  mIsUpdate = true;
  mCurSelectIndex = mUpdateIndex = talentId - 1;
}

// Works in two phases: steady steps until the time is up and the target is lit, then one slowing
// lap that ends on the target. Real time is used for both.
void TalentController::Update() {
  const float now = Time::real();
  if (mIsUpdate) {
    if (now - mPerUpdateTime > kStepSeconds) {
      mPerUpdateTime = now;
      SelectOneCell();
    }
    // Waiting for the target to be lit matters: mUpdateIndex then points to the cell after it, so
    // a lap of CellCount steps ends on the target again.
    if (now - mLastUpdateTime > mDuring && skills[mCurSelectIndex]->IsSelect()) {
      mSlowMoveToTarget = true;
      mSlowMoveCount = CellCount();
      mPerUpdateTime = mLastUpdateTime = now;
      mIsUpdate = false;
    }
  }
  if (!mSlowMoveToTarget) return;
  // Each step waits one kStepSeconds longer than the one before. With 9 cells the lap waits 1, 2,
  // up to 9 steps, and the result follows after 10 more.
  const float wait = static_cast<float>(CellCount() - mSlowMoveCount) * kStepSeconds + kStepSeconds;
  if (now - mPerUpdateTime <= wait) return;
  if (--mSlowMoveCount >= 0) {
    mPerUpdateTime = now;
    SelectOneCell();
    return;
  }
  mSlowMoveToTarget = false;
  ShowTalentResult();
  skills[mCurSelectIndex]->ShowSelectEffect(false);
  mUpdateIndex = 0;
}

void TalentController::SelectOneCell() {
  for (int index = 0; index < CellCount(); ++index)
    skills[index]->ShowSelectEffect(index == mUpdateIndex);
  PlaySound("UI_BUTTON");
  mUpdateIndex = (mUpdateIndex + 1) % CellCount();
}

void TalentController::ShowTalentResult() {
  const Ref<TalentSkillController>& cell = skills[mCurSelectIndex];
  resultPanel->SetActive(true);
  // The cell still holds the level from before the draw, because it has not been refreshed since.
  // These two numbers must be set before RefreshLevelInfo reads the new level.
  preLevelNum->SetNumber(cell->level);
  curLevelNum->SetNumber(cell->level + 1);
  cell->RefreshLevelInfo();
  skillTips->SetText(cell->tips->text());
  icon->SetSprite(cell->icon->sprite());
  icon->SetNativeSize();
}

// RefreshUI also fetches the cost and band for the next draw, which the press just allowed depends
// on.
void TalentController::OnPressResult() {
  PlaySound("UI_BUTTON");
  resultPanel->SetActive(false);
  drawBtn->SetInteractable(true);
  RefreshUI();
}

void TalentController::OnPressBg() {
  EventBus::Broadcast(TalentSkillController::HIDE_TALENT_TIPS, 0);
}
