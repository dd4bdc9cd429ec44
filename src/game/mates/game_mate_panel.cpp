/*
 * Runs the screen where the player collects mates' equipment and picks the mate to use. Start
 * builds a button for each mate in the table; a click on one, or on an arrow, which ends in the
 * same handler, fills the piece cells and then loads her model. Fragments still pending in the
 * profile are held back from the counts, fly to their cells as icons and are added on landing.
 * Cells, panel and model keep in step through MateEvents, and the recount on SET_GAMEMATE_INFO is
 * what marks a mate as owned.
 */
#include "game/mates/game_mate_panel.h"

#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/mates/game_mate_ctrl.h"

using Tab = UIBookMarkPanel::UIBtnType;

namespace {

constexpr char kModelFolder[] = "Prefabs/GameMate/";
constexpr char kGray[] = "Gray";
constexpr char kAppearClip[] = "GameMatePanelItemAppear";
constexpr char kLightClip[] = "GameMatePanelItemLight";
constexpr int kLockedText = 42001;
constexpr float kFlightDelay = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kScatter = 100;
constexpr float kSliderSeconds = 0.3f;
const Color kOwnedColor = Color::Bytes(78, 255, 120);
const Color kCollectingColor = Color::Bytes(175, 175, 175);

// Child positions inside a mate button's template; the two must keep the same order.
enum ButtonChild { kGrayIcon, kColorIcon, kRedPoint };

std::string SkillText(const pellam::GameMateDefine& mate) {
  return Global::GetLanguage(ParseInt(mate.skillDescription).value_or(0));
}

}  // namespace

// Pending fragments hold a piece back even if the total is enough: with 10 of 10 and 3 still
// pending it is incomplete until its cell has received them.
bool IsPieceComplete(const pellam::MateEquipmentDefine& piece) {
  return Profile().GetTempEquipmentFragments(piece.ID) <= 0 &&
         Profile().GetEquipmentFragments(piece.ID) >= piece.maxFragmentCount;
}

REGISTER_COMPONENT(MateEquipmentItem);

void MateEquipmentItem::Describe(Type<MateEquipmentItem>& type) {
  using Self = MateEquipmentItem;
  type.Field("icon", &Self::icon)
      .Field("textTrans", &Self::textTrans)
      .Field("textCur", &Self::textCur)
      .Field("textAll", &Self::textAll)
      .Field("mSlider", &Self::mSlider)
      .Field("imgCollectComplete", &Self::imgCollectComplete)
      .Field("button", &Self::button);
}

void MateEquipmentItem::OnCreate() { button->onClick.Add(Bind(&MateEquipmentItem::ShowOrigin)); }

void MateEquipmentItem::ShowOrigin() {
  // A cell that has not been given a piece yet has nothing to show.
  if (mateEquipment) EventBus::Broadcast(MateEvents::SHOW_EQUIP_ORIGIN, mateEquipment->ID);
}

// Cells are reused from mate to mate, so both outcomes set the slider, the count and the complete
// mark anew. equipedCount comes without the pending fragments.
void MateEquipmentItem::OnInit(Row<pellam::MateEquipmentDefine> piece, int equipedCount,
                               Row<pellam::GameMateDefine> mate, Ref<GameMatePanel> panel) {
  gameMatePanel = std::move(panel);
  mateEquipment = std::move(piece);
  curCount = equipedCount;
  icon->SetSprite(gameMatePanel->LoadSprite(mateEquipment->iconName));
  const bool owned = Profile().MateState(mate->ID) == pellam::MateState::MateOwn;
  const bool complete = Profile().GetTempEquipmentFragments(mateEquipment->ID) <= 0 &&
                        equipedCount >= mateEquipment->maxFragmentCount;
  // An owned mate's pieces show as complete whatever their counts say.
  if (owned || complete) return ShowComplete();
  imgCollectComplete->object()->SetActive(false);
  textTrans->SetActive(true);
  mSlider->object()->SetActive(true);
  ShowCount(equipedCount);
  mSlider->SetValue(mateEquipment->maxFragmentCount > 0
                        ? static_cast<float>(equipedCount) /
                              static_cast<float>(mateEquipment->maxFragmentCount)
                        : 1);
  EventBus::Broadcast(MateEvents::SET_MATE_EQUIPMENT, mateEquipment->ID, false);
}

void MateEquipmentItem::ShowComplete() {
  mSlider->object()->SetActive(false);
  textTrans->SetActive(false);
  imgCollectComplete->object()->SetActive(true);
  EventBus::Broadcast(MateEvents::SET_MATE_EQUIPMENT, mateEquipment->ID, true);
}

void MateEquipmentItem::ShowCount(int count) {
  textCur->SetNumber(count);
  textAll->SetText(Format("/{0}", mateEquipment->maxFragmentCount));
}

// Runs when a flying icon lands. With 7 of 10 shown and 3 pending, the count jumps to 10 at once
// while the slider glides from 0.7 to 1, and Filled follows when it arrives.
void MateEquipmentItem::OnReceiveFragment() {
  if (!mateEquipment) return;
  // Ends an earlier glide, so that two tweens do not set the slider at once.
  ltd.Kill();
  const int most = mateEquipment->maxFragmentCount;
  // The pending amount must be read before the next line releases it.
  curCount = pellam::data::Sum(curCount, Profile().GetTempEquipmentFragments(mateEquipment->ID));
  Profile().ReleaseTempFragments(mateEquipment->ID);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  curCount = std::clamp(curCount, 0, std::max(0, most));
  ShowCount(curCount);
  const float to = most > 0 ? static_cast<float>(curCount) / static_cast<float>(most) : 1;
  ltd = Tween::Value(mSlider->value(), to, kSliderSeconds,
                     Bind([this](float value) { mSlider->SetValue(value); }))
            .OnComplete(Bind(&MateEquipmentItem::Filled));
}

void MateEquipmentItem::Filled() {
  if (curCount < mateEquipment->maxFragmentCount) return;
  ShowComplete();
  // Makes the panel recount, as this may have been the last piece the mate needed.
  EventBus::Broadcast(MateEvents::SET_GAMEMATE_INFO);
}

REGISTER_COMPONENT(GameMatePanel);

void GameMatePanel::Describe(Type<GameMatePanel>& type) {
  using Self = GameMatePanel;
  type.Field("buttonPoint", &Self::buttonPoint)
      .Field("goEquipment", &Self::goEquipment)
      .Field("content", &Self::content)
      .Field("upperRow", &Self::upperRow)
      .Field("lowerRow", &Self::lowerRow)
      .Field("btnEquip", &Self::btnEquip)
      .Field("goLocked", &Self::goLocked)
      .Field("goEquiped", &Self::goEquiped)
      .Field("textCount", &Self::textCount)
      .Field("modelTrans", &Self::modelTrans)
      .Field("modelPoint", &Self::modelPoint)
      .Field("goFlyIcon", &Self::goFlyIcon)
      .Field("btnLeft", &Self::btnLeft)
      .Field("btnRight", &Self::btnRight)
      .Field("boolMark", &Self::boolMark)
      .Field("textGolds", &Self::textGolds)
      .Field("textTalentPoint", &Self::textTalentPoint)
      .Method("OnClickBack", &Self::OnClickBack)
      .Method("OnClickEquip", &Self::OnClickEquip);
}

void GameMatePanel::OnCreate() {
  // The resting place, kept so that the shift for one mate in OnClickBtn is not carried over to
  // the next.
  contentPos = content->localPosition();
  EventBus::AddPermanent(MateEvents::SET_GAMEMATE_INFO, Bind(&GameMatePanel::SetMateInfo));
  boolMark->canPlayeEnterAni = false;
}

void GameMatePanel::Start() {
  textGolds->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  textTalentPoint->SetText(Global::CurrencyScaleConversion(Profile().GetTalentPoint()));
  boolMark->OnInit();
  boolMark->HandleBtnState(Tab::BtnMate);
  btnEquip->onClick.Add(Bind(&GameMatePanel::OnClickEquip));
  // Both arrows share one handler, which tells them apart by the object passed here.
  btnLeft->onClick.Add(Bind(&GameMatePanel::OnClickBtnChange, btnLeft->object()));
  btnRight->onClick.Add(Bind(&GameMatePanel::OnClickBtnChange, btnRight->object()));
  if (const auto locked = goLocked->GetComponent<Button>())
    locked->onClick.Add(Bind(&GameMatePanel::ShowLockedTip));
  OnInitData();
}

// The delayed start and the running flights work on this panel's cells and icons, so they are
// stopped before the lists are emptied.
void GameMatePanel::OnDestroy() {
  ltd.Cancel();
  for (const TaskHandle& step : ltdList) step.Stop();
  ltdList.clear();
  tempFragments.clear();
  mDic.clear();
  gameMateList.clear();
}

void GameMatePanel::ShowLockedTip() {
  AlertTips::ShowTips(
      Global::GetLanguage(kLockedText, "You have to collect all her equips first!"));
}

Asset<Sprite> GameMatePanel::LoadSprite(const std::string& name) {
  if (!m_spriteAtlas) m_spriteAtlas = SpriteAtlas::Load(Global::_atlasName);
  return m_spriteAtlas ? m_spriteAtlas->Find(name) : Asset<Sprite>();
}

// The pointer leads into gameMateList and holds only until that list changes.
const GameMatePanel::MateButton* GameMatePanel::Find(const Ref<SceneObject>& button) const {
  const auto found = std::ranges::find_if(
      gameMateList, [&](const MateButton& entry) { return entry.button == button; });
  return found == gameMateList.end() ? nullptr : &*found;
}

void GameMatePanel::OnInitData() {
  gameMateList.clear();
  mateEquipmentItems.clear();
  // The first child is the template for the buttons. It stays hidden, and without it the panel
  // builds no buttons.
  const Ref<SceneObject> stored = buttonPoint->childCount() > 0 ? buttonPoint->Child(0) : nullptr;
  if (!stored) return;
  stored->SetActive(false);
  for (const pellam::GameMateDefine& mate : Tables().GameMate) {
    const Ref<SceneObject> button = Instantiate(stored, buttonPoint);
    button->SetName(Format("Mate{0}", mate.ID));
    gameMateList.push_back({button, mate});
    button->Child(kGrayIcon)->GetComponent<Image>()->SetSprite(LoadSprite(mate.iconName + kGray));
    button->Child(kColorIcon)->GetComponent<Image>()->SetSprite(LoadSprite(mate.iconName));
    button->GetComponent<Button>()->onClick.Add(Bind(&GameMatePanel::OnClickBtn, button));
    button->SetActive(true);
    CheckShowRedPoint(mate.ID, button);
  }
  // Opens the mate in use as if her button had been clicked, which needs the finished list since
  // OnClickBtn looks the button up there. If none matches, no mate is open and SetMateInfo does
  // nothing.
  for (const MateButton& entry : gameMateList) {
    if (entry.mate->ID == Profile().CurMateSelect()) OnClickBtn(entry.button);
  }
  EventBus::Broadcast(MateEvents::SET_GAMEMATE_INFO);
}

// The dot shows while at least one of the mate's pieces has pending fragments.
void GameMatePanel::CheckShowRedPoint(int mateId, const Ref<SceneObject>& button) {
  const auto mate = Tables().GetGameMateByID(mateId);
  const bool pending = mate && std::ranges::any_of(mate->equipments, [](int piece) {
                         return Profile().GetTempEquipmentFragments(piece) > 0;
                       });
  button->Child(kRedPoint)->SetActive(pending);
}

void GameMatePanel::OnClickBtn(Ref<SceneObject> button) {
  const MateButton* entry = Find(button);
  if (!entry) return;
  PlaySound("UI_BUTTON");
  // A click on the open mate only plays the sound. Going on would rebuild her cells and cancel a
  // running flight.
  if (preSelect == button) return;
  if (preSelect) {
    preSelect->Child(kGrayIcon)->SetActive(true);
    preSelect->Child(kColorIcon)->SetActive(false);
  }
  button->Child(kGrayIcon)->SetActive(false);
  button->Child(kColorIcon)->SetActive(true);
  preSelect = button;
  const Row<pellam::GameMateDefine> mate = entry->mate;
  Vec3 at = contentPos;
  if (mate->ID == 0) at.y = kMateZeroContentY;
  content->SetLocalPosition(at);
  InitEquipmentState(mate);
  // Opening the mate sets her pending fragments flying, so the dot has done its work.
  button->Child(kRedPoint)->SetActive(false);
  // The cells' broadcasts went out before this model existed, so it paints itself from the profile
  // in OnInit.
  CreatMateModel(mate->ID);
}

void GameMatePanel::CreatMateModel(int mateId) {
  if (gameMateCtrl) Destroy(gameMateCtrl->object());
  const auto mate = Tables().GetGameMateByID(mateId);
  if (!mate) return;
  const Ref<SceneObject> stored = Resources::Template(kModelFolder + mate->name);
  if (!stored) return;
  const Ref<SceneObject> model = Instantiate(stored, modelPoint);
  gameMateCtrl = model->GetComponent<GameMateCtrl>();
  // The next call finds the old model through gameMateCtrl, so a model without that component
  // could not be removed later and is dropped at once.
  if (gameMateCtrl) {
    gameMateCtrl->OnInit(mateId);
  } else {
    Destroy(model);
  }
}

// The place in the table, not the ID, decides who is next to whom. Returns -1 for an ID that is
// not there.
int GameMatePanel::IndexOf(int mateId) const {
  const auto& mates = Tables().GameMate;
  for (size_t index = 0; index < mates.size(); ++index) {
    if (mates[index].ID == mateId) return static_cast<int>(index);
  }
  return -1;
}

void GameMatePanel::InitEquipmentState(Row<pellam::GameMateDefine> mate) {
  if (!mate || !goEquipment) return;
  const int index = IndexOf(mate->ID);
  // The arrows are off at the ends: with 3 mates, index 0 has no left one, and index 2 no right
  // one, as 3 < 3 fails.
  btnLeft->SetInteractable(index > 0);
  btnRight->SetInteractable(index + 1 < static_cast<int>(Tables().GameMate.size()));
  goEquipment->SetActive(false);
  curGameMate = mate;
  curMateId = mate->ID;
  tempFragments.clear();
  // Icons of the mate shown before must not land in cells that are about to be given other pieces.
  CancelFlight();

  // The cells are made once, for the first mate that has pieces, and reused from then on. The
  // first kCellsInRow of them stand in the upper row.
  if (!init && !mate->equipments.empty()) {
    init = true;
    for (int made = 0; made < ITEM_COUNT; ++made) {
      const Ref<SceneObject> row = made < kCellsInRow ? upperRow : lowerRow;
      mateEquipmentItems.push_back(
          Instantiate(goEquipment, row)->GetComponent<MateEquipmentItem>());
    }
  }
  for (const Ref<MateEquipmentItem>& cell : mateEquipmentItems) cell->object()->SetActive(false);
  const size_t shown = std::min(mate->equipments.size(), mateEquipmentItems.size());
  // The upper row takes the larger half.
  const size_t upper = (shown + 1) / 2;
  for (size_t slot = 0; slot < shown; ++slot) {
    const int pieceId = mate->equipments[slot];
    const auto piece = Tables().GetMateEquipmentByID(pieceId);
    if (!piece) {
      Log::Error("Mate {0}: there is no piece {1}", mate->ID, pieceId);
      continue;
    }
    // With 5 pieces upper is 3: slots 0 to 2 take the cells 0 to 2, and slots 3 and 4 take the
    // first two cells of the lower row, from kCellsInRow on.
    const Ref<MateEquipmentItem>& cell =
        mateEquipmentItems[slot < upper ? slot : kCellsInRow + slot - upper];
    if (Profile().GetTempEquipmentFragments(pieceId) > 0) tempFragments[pieceId] = cell;
    cell->object()->SetActive(true);
    // The cell starts without the pending fragments; the flight adds them.
    cell->OnInit(piece, CheckEquipedFragment(pieceId), mate, this);
  }
  for (const auto& [pieceId, cell] : tempFragments) {
    const Ref<SceneObject> icon = CloneItem(pieceId);
    mDic.emplace_back(icon, cell);
    icon->SetPosition(modelTrans->position());
    icon->SetParent(modelTrans);
    // RandomPos scatters the icon around this zero point.
    icon->SetLocalPosition({});
  }
  // The delay's handle is kept so that a change of mate can cancel a flight that has not begun.
  if (!mDic.empty()) ltd = CallAfter(kFlightDelay, Bind(&GameMatePanel::StartFlight));
  EventBus::Broadcast(MateEvents::SET_GAMEMATE_INFO);
}

// Covers both stages, the wait before the start and the flights under way. The tasks stop before
// their icons are destroyed, because Fly goes on using the icon after each wait.
void GameMatePanel::CancelFlight() {
  ltd.Cancel();
  for (const TaskHandle& step : ltdList) step.Stop();
  ltdList.clear();
  for (const auto& [icon, cell] : mDic) Destroy(icon);
  mDic.clear();
}

// The total includes the pending fragments: 10 collected with 3 pending gives 7, and never less
// than 0.
int GameMatePanel::CheckEquipedFragment(int pieceId) {
  return std::max(
      0, Profile().GetEquipmentFragments(pieceId) - Profile().GetTempEquipmentFragments(pieceId));
}

// The icon stays hidden until Fly has scattered it.
Ref<SceneObject> GameMatePanel::CloneItem(int pieceId) {
  const Ref<SceneObject> icon = Instantiate(goFlyIcon, modelTrans);
  icon->SetActive(false);
  if (const auto piece = Tables().GetMateEquipmentByID(pieceId))
    icon->Child(0)->GetComponent<Image>()->SetSprite(LoadSprite(piece->iconName));
  return icon;
}

void GameMatePanel::RandomPos(const Ref<SceneObject>& icon) {
  const Vec3 at = icon->localPosition();
  icon->SetLocalPosition(
      {at.x + Random::Range(-kScatter, kScatter), at.y + Random::Range(-kScatter, kScatter), at.z});
}

void GameMatePanel::StartFlight() {
  for (const auto& [icon, cell] : mDic) ltdList.push_back(StartTask(Fly(icon, cell)));
}

// Takes both Refs by value, since the task runs on after StartFlight's loop has ended and needs
// copies of its own.
Task GameMatePanel::Fly(Ref<SceneObject> icon, Ref<MateEquipmentItem> cell) {
  RandomPos(icon);
  icon->SetActive(true);
  const auto clips = icon->GetComponent<Animation>();
  clips->Restart(kAppearClip);
  co_await Seconds(clips->Length(kAppearClip));
  Tween::Move(icon, cell->object()->position(), kFlightSeconds);
  // The tween runs beside the task, so this wait of the same length is what lets the icon arrive
  // before the cell counts its fragments.
  co_await Seconds(kFlightSeconds);
  clips->Restart(kLightClip);
  cell->OnReceiveFragment();
  co_await Seconds(clips->Length(kLightClip));
  icon->SetActive(false);
}

// Sets the texts and buttons for the open mate. The three state objects are switched off first, so
// that each path turns on just the one it needs.
void GameMatePanel::SetMateInfo() {
  if (!curGameMate) return;
  goLocked->SetActive(false);
  btnEquip->object()->SetActive(false);
  goEquiped->SetActive(false);
  const int pieces = static_cast<int>(curGameMate->equipments.size());
  if (Profile().MateState(curMateId) == pellam::MateState::MateOwn) {
    // An owned mate shows a full count without looking at her pieces.
    textCount->SetText(Format("({0}/{1}) {2}", pieces, pieces, SkillText(*curGameMate)));
    textCount->SetColor(kOwnedColor);
    const bool selected = Profile().CurMateSelect() == curMateId;
    goEquiped->SetActive(selected);
    btnEquip->object()->SetActive(!selected);
    return;
  }
  const auto complete = std::ranges::count_if(curGameMate->equipments, [](int pieceId) {
    const auto piece = Tables().GetMateEquipmentByID(pieceId);
    // A piece missing from the table counts as incomplete and so keeps the mate locked.
    return piece && IsPieceComplete(*piece);
  });
  if (complete < pieces) {
    goLocked->SetActive(true);
    textCount->SetColor(kCollectingColor);
  } else {
    // From here on the branch for owned mates above is taken, so the sound marks only the moment
    // she is won. A mate without pieces gets here at once, as 0 < 0 fails.
    Profile().SetMateState(curMateId, pellam::MateState::MateOwn);
    PlaySound("SE_SCORE_SHOW");
    textCount->SetColor(kOwnedColor);
    btnEquip->object()->SetActive(true);
  }
  textCount->SetText(Format("({0}/{1}) {2}", complete, pieces, SkillText(*curGameMate)));
}

void GameMatePanel::OnClickBtnChange(Ref<SceneObject> button) {
  const int index = IndexOf(curMateId);
  if (index < 0) return;
  // The template's object name decides the direction: any name but this one moves right.
  const int next = button->name() == "Btn_left" ? index - 1 : index + 1;
  if (next < 0 || next >= static_cast<int>(Tables().GameMate.size())) return;
  const int mateId = Tables().GameMate[next].ID;
  for (const MateButton& entry : gameMateList) {
    // Goes through the button's own handler, so the highlight, cells and model change together.
    if (entry.mate->ID == mateId) return OnClickBtn(entry.button);
  }
}

void GameMatePanel::OnClickEquip() {
  // Only an owned mate can be chosen, whatever state the button is in.
  if (Profile().MateState(curMateId) != pellam::MateState::MateOwn) return;
  PlaySound("SE_GOLDMEDALCLEAR");
  Profile().SetCurMateSelect(curMateId);
  btnEquip->object()->SetActive(false);
  goEquiped->SetActive(true);
}

void GameMatePanel::OnClickBack() {
  PlaySound("UI_BUTTON");
  // The lobby opens the tab it remembers; back from here is the level map.
  UIManager::Navigation().preBtnType = static_cast<int>(Tab::BtnTargetPractice);
  Orv::Loader::ResLoaderMgr::LoadSceneAsync(SceneName::GameScene);
}
