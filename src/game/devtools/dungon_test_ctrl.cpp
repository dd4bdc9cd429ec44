/*
 * Edits a dungeon map on screen as cells that can be dragged, edited, deleted and read back as
 * text. ImportMap parses typed text and ImportCell rebuilds the cells from it, each taking its
 * position and lists from the table row with its id. Pressing a cell hands its values to the
 * owner's editor panel, and OK checks them and returns them through UpdateData. cellDict finds
 * cells by id and cellList keeps their sibling order, so adding or deleting a cell must change
 * both. Edits stay in the cells until GetDungonMapInfo or GetCellData gathers them.
 */
#include "game/devtools/dungon_test_ctrl.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/instantiate.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/tables/data_manager.h"

namespace devtools {
namespace {

constexpr float kNewCellRise = 100;
const Color kNoKindColor{0.55f, 0.55f, 0.55f};

// The five kinds of cell that the editor names; kind type i + 1 is caption i.
const std::vector<std::string> kTypeCaptions{"狙击枪", "散弹枪", "兵工厂", "子弹", "boss战"};

// Negated so that a higher cell gets a smaller index: y 120 gives -120 and y -50 gives 50, which
// puts the lower cell later among its siblings.
int SortIndexOf(Vec2 position) { return -math::RoundToInt(position.y); }

void SetPosition(SceneObject& object, Vec3 position) {
  object.SetAnchoredPosition(position.xy());
  // localPosition() is read after the anchored position is set, so writing z keeps the x and y
  // that came from it.
  object.SetLocalPosition(object.localPosition().WithZ(position.z));
}

}  // namespace

REGISTER_COMPONENT(DungonCellTestCtrl);
REGISTER_COMPONENT(DungonTestCtrl);

void DungonCellTestCtrl::Describe(Type<DungonCellTestCtrl>& type) {
  type.Field("cellIndexStr", &DungonCellTestCtrl::cellIndexStr)
      .Field("dungonKindStr", &DungonCellTestCtrl::dungonKindStr)
      .Field("btn", &DungonCellTestCtrl::btn)
      .Method("OnPressBtn", &DungonCellTestCtrl::OnPressBtn);
}

void DungonCellTestCtrl::OnCreate() {
  const Ref<Image> image = btn ? btn->object()->GetComponent<Image>() : nullptr;
  // Remembers the button's own colour before ShowKind paints over it; ShowKind needs it to turn a
  // grey cell back.
  if (image) kindColor = image->color();
  if (btn) btn->onClick.Add(Bind(&DungonCellTestCtrl::OnPressBtn));
}

void DungonCellTestCtrl::ShowKind(bool hasKind) {
  const Ref<Image> image = btn ? btn->object()->GetComponent<Image>() : nullptr;
  if (image) image->SetColor(hasKind ? kindColor : kNoKindColor);
}

void DungonCellTestCtrl::InitData(int infoID, const Ref<DungonTestCtrl>& owner) {
  canvasCtrl = owner;
  cellID = infoID;
  dungonKindID = 0;
  if (cellIndexStr) cellIndexStr->SetText(Format("{0}", infoID));
  if (dungonKindStr) dungonKindStr->SetText("");
  cellOpenNum.clear();
  cellBrokenNum.clear();
  cellSeeNum.clear();
  // The owner must not be null here. With a background 1000 high the new cell starts at y = 100 -
  // 500 = -400.
  object()->SetAnchoredPosition({0, kNewCellRise - owner->GetBgHeight() / 2});
  ShowKind(false);
}

// The id decides which table row supplies the position and the lists, while the kind comes from
// the imported map. A kind below 1 means none. Without a row the cell sits at the origin with
// empty lists.
void DungonCellTestCtrl::LoadData(int infoID, int kindId, const Ref<DungonTestCtrl>& owner) {
  canvasCtrl = owner;
  cellID = infoID;
  dungonKindID = kindId;
  if (cellIndexStr) cellIndexStr->SetText(Format("{0}", infoID));
  if (dungonKindStr) dungonKindStr->SetText(kindId < 1 ? "" : Format("{0}", kindId));
  ShowKind(kindId >= 1);
  if (const auto row = Tables().GetDungonInfoByID(infoID)) {
    cellOpenNum = DungonTestCtrl::WriteCellList(row->openNumber);
    cellBrokenNum = DungonTestCtrl::WriteCellList(row->brokenNumber);
    cellSeeNum = DungonTestCtrl::WriteCellList(row->seeNumber);
    SetPosition(*object(), {row->posX, row->posY, row->posZ});
  } else {
    cellOpenNum.clear();
    cellBrokenNum.clear();
    cellSeeNum.clear();
    SetPosition(*object(), {});
  }
  offset = {};
  // Has to follow SetPosition, since the index is taken from the position. The siblings themselves
  // are reordered later, by ResortDepth.
  SortByHeight();
}

void DungonCellTestCtrl::UpdateData(const std::string& kind, const std::string& open,
                                    const std::string& broken, const std::string& see) {
  const std::string written = Trim(kind);
  dungonKindID = written.empty() ? 0 : ParseInt(written).value_or(0);
  // The colour follows whether any text was given, not the number, so a caller that means no kind
  // has to pass empty text.
  ShowKind(!written.empty());
  if (dungonKindStr) dungonKindStr->SetText(Format("{0}", dungonKindID));
  cellOpenNum = open;
  cellBrokenNum = broken;
  cellSeeNum = see;
}

// Builds the row from the cell's present place and its list texts. A text that ReadCellList
// refuses becomes an empty list; OnPressOkBtn checks typed lists before they get here.
pellam::DungonInfoDefine DungonCellTestCtrl::GetInfoData() const {
  const Vec2 at = object()->anchoredPosition();
  return {.ID = cellID,
          .openNumber = DungonTestCtrl::ReadCellList(cellOpenNum).value_or(std::vector<int>{}),
          .brokenNumber = DungonTestCtrl::ReadCellList(cellBrokenNum).value_or(std::vector<int>{}),
          .seeNumber = DungonTestCtrl::ReadCellList(cellSeeNum).value_or(std::vector<int>{}),
          .posX = at.x,
          .posY = at.y,
          .posZ = object()->localPosition().z,
          .rowNum = 0};
}

void DungonCellTestCtrl::OnPressBtn() {
  if (canvasCtrl) {
    canvasCtrl->OpenEditorPanel(cellID, dungonKindID, cellOpenNum, cellBrokenNum, cellSeeNum);
  }
}

void DungonCellTestCtrl::SortByHeight() { sortIndex = SortIndexOf(object()->anchoredPosition()); }

void DungonCellTestCtrl::OnBeginDrag(const PointerEvent& event) {
  if (!canvasCtrl) return;
  if (const auto point = canvasCtrl->PointerAt(event.position)) {
    // Keeps the gap between cell and pointer, so the cell does not jump to the pointer when
    // grabbed. A cell at (100, 50) grabbed at (90, 45) has the offset (10, 5), and moving the
    // pointer to (190, 145) puts it at (200, 150).
    offset = object()->anchoredPosition() - *point;
  }
}

void DungonCellTestCtrl::OnDrag(const PointerEvent& event) {
  if (!canvasCtrl) return;
  if (const auto point = canvasCtrl->PointerAt(event.position)) {
    object()->SetAnchoredPosition(offset + *point);
  }
}

void DungonCellTestCtrl::OnEndDrag(const PointerEvent& /*event*/) {
  offset = {};
  // The new height must be in sortIndex before ResortDepth sorts by it.
  SortByHeight();
  if (canvasCtrl) canvasCtrl->ResortDepth();
}

void DungonTestCtrl::Describe(Type<DungonTestCtrl>& type) {
  type.Field("cellParent", &DungonTestCtrl::cellParent)
      .Field("mRectTran", &DungonTestCtrl::mRectTran)
      .Field("cellEditor", &DungonTestCtrl::cellEditor)
      .Field("okBtn", &DungonTestCtrl::okBtn)
      .Field("cancelBtn", &DungonTestCtrl::cancelBtn)
      .Field("deletBtn", &DungonTestCtrl::deletBtn)
      .Field("typeDropDown", &DungonTestCtrl::typeDropDown)
      .Field("kindIDInput", &DungonTestCtrl::kindIDInput)
      .Field("numberInput", &DungonTestCtrl::numberInput)
      .Field("brokenInput", &DungonTestCtrl::brokenInput)
      .Field("seeInput", &DungonTestCtrl::seeInput)
      .Field("importInput", &DungonTestCtrl::importInput)
      .Field("readBackText", &DungonTestCtrl::readBackText)
      .Method("OnPressOkBtn", &DungonTestCtrl::OnPressOkBtn)
      .Method("OnPressCancelBtn", &DungonTestCtrl::OnPressCancelBtn)
      .Method("OnPressDeleteBtn", &DungonTestCtrl::OnPressDeleteBtn)
      .Method("OnDropDownChange", &DungonTestCtrl::OnDropDownChange)
      .Method("ImportMap", &DungonTestCtrl::ImportMap)
      .Method("ImportTyped", &DungonTestCtrl::ImportTyped)
      .Method("ReadBack", &DungonTestCtrl::ReadBack)
      .Method("AddCell", &DungonTestCtrl::AddCell);
}

void DungonTestCtrl::OnCreate() {
  // Pointer positions are measured in this rectangle, by default the component's own object.
  if (!mRectTran) mRectTran = object();
  mBgRectTran = cellParent;
  // The editor may be opened on its own, before anything has read the tables.
  if (!DataManager::Instance().csvData) DataManager::Instance().InitData();
  if (cellEditor) cellEditor->SetActive(false);
  if (okBtn) okBtn->onClick.Add(Bind(&DungonTestCtrl::OnPressOkBtn));
  if (cancelBtn) cancelBtn->onClick.Add(Bind(&DungonTestCtrl::OnPressCancelBtn));
  if (deletBtn) deletBtn->onClick.Add(Bind(&DungonTestCtrl::OnPressDeleteBtn));
  if (typeDropDown) typeDropDown->onValueChanged.Add(Bind(&DungonTestCtrl::OnDropDownChange));
  // The captions are kept in options because the dropdown is emptied whenever the editor closes;
  // OpenEditorPanel fills it again from here.
  options.insert(options.end(), kTypeCaptions.begin(), kTypeCaptions.end());
}

float DungonTestCtrl::GetBgHeight() const { return mBgRectTran ? mBgRectTran->size().y : 0; }

void DungonTestCtrl::CreateCell(int dungonKindID, bool isNew) {
  const Ref<SceneObject> source = Resources::Template(kCellTemplate);
  if (!source || !mBgRectTran) {
    Log::Error("找不到prefab");
    return;
  }
  const Ref<SceneObject> copy = Instantiate(source, mBgRectTran);
  // Ids count up from 1 and are not given out again after a deletion; only ImportCell restarts
  // them. The id is taken before the component check, so a failed copy uses one up and the kinds
  // after it still land on their own ids.
  const int id = ++mCreateCellNum;
  copy->SetName(Format("DungonCell{0}", id));
  copy->SetLocalScale(Vec3::One());
  const Ref<DungonCellTestCtrl> cell = copy->GetComponent<DungonCellTestCtrl>();
  if (!cell) {
    Log::Error("找不到prefab");
    DestroyNow(copy);
    return;
  }
  // A new cell starts without a kind, so dungonKindID counts only for a loaded one.
  isNew ? cell->InitData(id, this) : cell->LoadData(id, dungonKindID, this);
  cellDict[id] = cell;
  cellList.push_back(cell);
  Log::Info("createCell go index={0}", copy->siblingIndex());
}

void DungonTestCtrl::ImportCell(const std::vector<int>& mapContent, int height) {
  if (mBgRectTran) {
    // The size delta is what the height adds to the span of the anchors. With a size of 800 and a
    // delta of 200 the span is 600, so a wanted height of 1000 needs a delta of 400.
    mBgRectTran->SetAnchoredPosition({});
    mBgRectTran->SetSizeDelta({mBgRectTran->sizeDelta().x,
                               height - (mBgRectTran->size().y - mBgRectTran->sizeDelta().y)});
  }
  for (const Ref<DungonCellTestCtrl>& cell : cellList) {
    if (cell) DestroyNow(cell->object());
  }
  cellDict.clear();
  cellList.clear();
  // Restarting at 0 gives the first kind in mapContent id 1, the second id 2 and so on, which ties
  // each kind to the table row LoadData looks up.
  mCreateCellNum = 0;
  editorKindID = 0;
  // No cell has id 0, so OK or delete in a panel still open from before the import finds nothing
  // to change.
  editorInfoID = 0;
  optionIndex = 0;
  if (typeDropDown) typeDropDown->ClearOptions();
  for (const int kind : mapContent) CreateCell(kind, false);
  // Run once after the loop, when each loaded cell has its sortIndex.
  ResortDepth();
}

std::string DungonTestCtrl::GetDungonMapInfo() const {
  if (cellDict.empty()) return "";
  // A deleted cell keeps its place, so that the kinds after it stay on their cells.
  std::vector<int> kinds(cellDict.rbegin()->first, 0);
  for (const auto& [id, cell] : cellDict) {
    // Ids start at 1 and the vector at 0. With cells 1 and 3 of kinds 7 and 9 and cell 2 deleted,
    // the text is "7|0|9".
    if (id >= 1 && cell) kinds[id - 1] = cell->GetDungonKindID();
  }
  return Join(kinds, "|");
}

// Rows come out in id order. A deleted cell has no row at all, unlike the 0 it leaves in the map
// text.
std::vector<pellam::DungonInfoDefine> DungonTestCtrl::GetCellData() const {
  std::vector<pellam::DungonInfoDefine> rows;
  for (const auto& [id, cell] : cellDict) {
    if (cell) rows.push_back(cell->GetInfoData());
  }
  return rows;
}

void DungonTestCtrl::ResortDepth() {
  // Null references go first, because the sort and the loop below read through each one.
  std::erase_if(cellList, [](const Ref<DungonCellTestCtrl>& cell) { return !cell; });
  // A stable sort lets cells of equal height keep their order, so they do not swap places whenever
  // another cell is dragged.
  std::ranges::stable_sort(cellList, {}, &DungonCellTestCtrl::sortIndex);
  for (size_t place = 0; place < cellList.size(); ++place) {
    cellList[place]->object()->SetSiblingIndex(static_cast<int>(place));
  }
}

void DungonTestCtrl::OpenEditorPanel(int infoID, int kindId, const std::string& openNum,
                                     const std::string& brokenNum, const std::string& seeNum) {
  if (cellEditor) cellEditor->SetActive(true);
  editorInfoID = infoID;
  editorKindID = kindId;
  // A cell without a kind gets an empty input rather than a 0.
  if (kindId < 1) {
    if (kindIDInput) kindIDInput->SetText("");
  } else if (const auto kind = Tables().GetDungonKindsByID(kindId)) {
    // The mode knows more types than the list names; those show as the last one.
    optionIndex = math::Clamp(kind->dungonType - 1, 0, static_cast<int>(options.size()) - 1);
    if (kindIDInput) kindIDInput->SetText(Format("{0}", kind->ID));
  } else {
    Log::Error("OpenEditorPanel 找不到DungonKind表中的数据 editorID={0}", kindId);
  }
  if (typeDropDown) {
    // Emptied first, so that opening a second cell without closing the panel does not list the
    // captions twice.
    typeDropDown->ClearOptions();
    typeDropDown->AddOptions(options);
    typeDropDown->SetValue(optionIndex, false);
  }
  if (numberInput) numberInput->SetText(openNum);
  if (brokenInput) brokenInput->SetText(brokenNum);
  if (seeInput) seeInput->SetText(seeNum);
}

void DungonTestCtrl::OnPressOkBtn() {
  const std::string kindText = kindIDInput ? Trim(kindIDInput->text()) : "";
  // Empty text becomes 0, a valid choice of no kind, while text that is no number becomes nullopt
  // and is refused below. The kind is taken from this input alone, not from the dropdown.
  const std::optional<int> kind = kindText.empty() ? 0 : ParseInt(kindText);
  // An empty kind, or 0, is a cell with none.
  if (!kind || (*kind != 0 && !Tables().GetDungonKindsByID(*kind))) {
    Log::Error("OnPressOkBtn 不能保存数据，dungonKind的id不对");
    return;
  }
  const std::string open = numberInput ? numberInput->text() : "";
  const std::string broken = brokenInput ? brokenInput->text() : "";
  const std::string see = seeInput ? seeInput->text() : "";
  // All three lists are checked before the cell is changed, so a refused entry leaves the cell as
  // it was and the panel open with the typed text.
  for (const std::string& list : {open, broken, see}) {
    if (!ReadCellList(list)) {
      Log::Error("OnPressOkBtn cannot save \"{0}\": a list holds cell ids joined by |", list);
      return;
    }
  }
  const auto found = cellDict.find(editorInfoID);
  if (found == cellDict.end() || !found->second) return;
  // A typed 0 is passed on as empty text, because UpdateData would colour the cell as having a
  // kind for "0".
  found->second->UpdateData(*kind == 0 ? "" : kindText, open, broken, see);
  CloseEditor();
}

void DungonTestCtrl::OnPressCancelBtn() { CloseEditor(); }

void DungonTestCtrl::OnPressDeleteBtn() {
  const auto found = cellDict.find(editorInfoID);
  if (editorInfoID <= 0 || found == cellDict.end()) return;
  // A copy of the reference, since erasing the entry invalidates found and the cell is still
  // needed for cellList and for destroying its object.
  const Ref<DungonCellTestCtrl> cell = found->second;
  cellDict.erase(found);
  std::erase(cellList, cell);
  if (cell) Destroy(cell->object());
  CloseEditor();
}

void DungonTestCtrl::OnDropDownChange(int index) { optionIndex = index; }

void DungonTestCtrl::CloseEditor() {
  if (cellEditor) cellEditor->SetActive(false);
  // Clearing the id detaches the panel from its cell, so a later OK or delete cannot reach the
  // cell edited last.
  editorKindID = 0;
  editorInfoID = 0;
  optionIndex = 0;
  if (typeDropDown) typeDropDown->ClearOptions();
}

std::optional<Vec2> DungonTestCtrl::PointerAt(Vec2 screen) const {
  const Ref<Canvas> canvas = mRectTran ? Canvas::Of(mRectTran) : nullptr;
  // Without a canvas there is no point, and the drag handlers then leave everything where it is.
  return canvas ? canvas->ToLocal(*mRectTran, screen) : std::nullopt;
}

void DungonTestCtrl::OnBeginDrag(const PointerEvent& event) {
  if (!mBgRectTran) return;
  if (const auto point = PointerAt(event.position))
    offset = mBgRectTran->anchoredPosition() - *point;
}

void DungonTestCtrl::OnDrag(const PointerEvent& event) {
  if (!mBgRectTran) return;
  if (const auto point = PointerAt(event.position)) {
    // The background scrolls up and down only; x is held at 0 however far the pointer moves
    // sideways.
    mBgRectTran->SetAnchoredPosition({0, offset.y + point->y});
  }
}

void DungonTestCtrl::OnEndDrag(const PointerEvent& /*event*/) { offset = {}; }

std::optional<std::vector<int>> DungonTestCtrl::ReadCellList(const std::string& text) {
  std::vector<int> cells;
  for (const std::string& piece : Split(text, '|')) {
    const std::string number = Trim(piece);
    // Blank pieces are skipped, so "1| 2 ||3" gives 1, 2, 3 and empty text gives an empty list.
    // Only a piece that is no number, as in "1|x", makes the whole text invalid.
    if (number.empty()) continue;
    const std::optional<int> cell = ParseInt(number);
    if (!cell) return std::nullopt;
    cells.push_back(*cell);
  }
  return cells;
}

std::string DungonTestCtrl::WriteCellList(const std::vector<int>& cells) {
  return Join(cells, "|");
}

void DungonTestCtrl::ImportMap(const std::string& text) {
  // The text is the kinds joined by commas, then optionally a space and the height: "3,0,5 1200"
  // makes three cells on a background 1200 high. The kinds must hold no spaces, since the second
  // word is taken as the height.
  const std::vector<std::string> words = SplitNonEmpty(Trim(text), ' ');
  std::vector<int> kinds;
  for (const std::string& piece :
       words.empty() ? std::vector<std::string>{} : Split(words[0], ',')) {
    const std::optional<int> kind = ParseInt(Trim(piece));
    if (!kind) {
      Log::Error("ImportMap: \"{0}\" is not a kind id", piece);
      // Returning before ImportCell keeps the present map when any kind is unreadable. Empty text
      // is no error: it gives no kinds and so clears the map.
      return;
    }
    kinds.push_back(*kind);
  }
  // A missing or unreadable height keeps the present one.
  const int height =
      words.size() > 1 ? ParseInt(words[1]).value_or(GetBackgroundHeight()) : GetBackgroundHeight();
  ImportCell(kinds, height);
}

void DungonTestCtrl::ImportTyped() {
  if (importInput) ImportMap(importInput->text());
}

void DungonTestCtrl::ReadBack() {
  const std::string map = GetDungonMapInfo();
  Log::Info("dungeon map {0}, {1} high", map, GetBackgroundHeight());
  if (readBackText) readBackText->SetText(map);
}

}  // namespace devtools
