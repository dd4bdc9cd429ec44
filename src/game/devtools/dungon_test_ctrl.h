#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/data/tables/records/mode_records.h"

namespace devtools {

class DungonTestCtrl;

// One cell of the dungeon map editor: a row of the dungeon cell table with the kind that stands on
// it. Pressing it opens the editor; dragging it places it.
class DungonCellTestCtrl : public Component, public DragHandler {
 public:
  static void Describe(Type<DungonCellTestCtrl>& type);

  // A new cell, with no kind, near the foot of the map.
  void InitData(int infoID, const Ref<DungonTestCtrl>& owner);
  // A cell of a map, placed and linked as the cell table has it.
  void LoadData(int infoID, int kindId, const Ref<DungonTestCtrl>& owner);
  // What the editor confirmed. An empty kind is none.
  void UpdateData(const std::string& kind, const std::string& open, const std::string& broken,
                  const std::string& see);
  pellam::DungonInfoDefine GetInfoData() const;

  int GetCellID() const { return cellID; }
  int GetDungonKindID() const { return dungonKindID; }
  void OnPressBtn();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  int cellID = 0;
  int dungonKindID = 0;
  Ref<Text> cellIndexStr;
  Ref<Text> dungonKindStr;
  Ref<Button> btn;
  std::string cellOpenNum;
  std::string cellBrokenNum;
  std::string cellSeeNum;
  Vec2 offset;
  int sortIndex = 0;
  Ref<DungonTestCtrl> canvasCtrl;

 private:
  void OnCreate() override;
  void ShowKind(bool hasKind);
  void SortByHeight();

  Color kindColor = Color::White();
};

// The dungeon map editor: cells on a tall background that scrolls, and an editor panel for the
// pressed cell. A map goes in through ImportCell and comes out through GetDungonMapInfo and
// GetCellData; its bar does both for the developer.
class DungonTestCtrl : public Component, public DragHandler {
 public:
  static void Describe(Type<DungonTestCtrl>& type);

  static constexpr const char* kCellTemplate = "Prefabs/UI/DungonCellTest";

  void CreateCell(int dungonKindID, bool isNew);
  void ImportCell(const std::vector<int>& mapContent, int height);
  // The kinds by cell id, joined by "|"; a deleted cell's place reads 0.
  std::string GetDungonMapInfo() const;
  std::vector<pellam::DungonInfoDefine> GetCellData() const;
  int GetBackgroundHeight() const { return static_cast<int>(GetBgHeight()); }
  float GetBgHeight() const;
  void ResortDepth();

  void OpenEditorPanel(int infoID, int kindId, const std::string& openNum,
                       const std::string& brokenNum, const std::string& seeNum);
  void OnPressOkBtn();
  void OnPressCancelBtn();
  void OnPressDeleteBtn();
  void OnDropDownChange(int index);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // The bar's buttons: "kinds height", as in "3,0,5 2000"; the map read back onto the bar; a new
  // cell.
  void ImportMap(const std::string& text);
  void ImportTyped();
  void ReadBack();
  void AddCell() { CreateCell(0, true); }

  // Where the pointer is in the screen's own rectangle, if it can be told.
  std::optional<Vec2> PointerAt(Vec2 screen) const;
  // The cell ids of a list text, or none if a piece is not one.
  static std::optional<std::vector<int>> ReadCellList(const std::string& text);
  static std::string WriteCellList(const std::vector<int>& cells);

  Ref<SceneObject> cellParent;
  Ref<SceneObject> mRectTran;
  Ref<SceneObject> cellEditor;
  Ref<Button> okBtn;
  Ref<Button> cancelBtn;
  Ref<Button> deletBtn;
  Ref<Dropdown> typeDropDown;
  Ref<TextField> kindIDInput;
  Ref<TextField> numberInput;
  Ref<TextField> brokenInput;
  Ref<TextField> seeInput;
  // Where the bar takes a map from and shows it read back.
  Ref<TextField> importInput;
  Ref<Text> readBackText;

  int mCreateCellNum = 0;
  std::map<int, Ref<DungonCellTestCtrl>> cellDict;
  std::vector<Ref<DungonCellTestCtrl>> cellList;
  std::vector<std::string> options;
  int editorInfoID = 0;
  int editorKindID = 0;
  int optionIndex = 0;
  Vec2 offset;

 private:
  void OnCreate() override;
  void CloseEditor();
  Ref<SceneObject> mBgRectTran;
};

}  // namespace devtools
