#include "game/devtools/dungon_test_ctrl.h"

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/core/instantiate.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using devtools::DungonCellTestCtrl;
using devtools::DungonTestCtrl;

class DungonTestCtrlTest : public EngineTest {
 protected:
  DungonTestCtrlTest() {
    Content::AddOverlay("tests/content");
    auto& tables = TestTables();
    tables.DungonKinds.Put({.ID = 3, .dungonType = 2});
    tables.DungonKinds.Put({.ID = 4, .dungonType = 3});
    tables.DungonKinds.Put({.ID = 5, .dungonType = 7});
    tables.DungonInfo.Put({.ID = 1, .openNumber = {2, 3}, .posX = -100, .posY = 250});
    tables.DungonInfo.Put({.ID = 2, .seeNumber = {3}, .posX = 80, .posY = 400, .rowNum = 2});
    tables.DungonInfo.Put({.ID = 3, .brokenNumber = {1}, .posY = 560});
    editor = Instantiate(Resources::Template("test/DungonEditor"))->GetComponent<DungonTestCtrl>();
  }

  Ref<DungonCellTestCtrl> Cell(int id) const {
    const auto found = editor->cellDict.find(id);
    return found == editor->cellDict.end() ? nullptr : found->second;
  }
  bool Grey(int id) const {
    return Cell(id)->object()->GetComponent<Image>()->color() != Color::Hex(0xF6EBD0);
  }
  void Confirm(int id, const std::string& kind, const std::string& open = "") {
    Cell(id)->OnPressBtn();
    editor->kindIDInput->SetText(kind);
    editor->numberInput->SetText(open);
    editor->OnPressOkBtn();
  }

  Ref<DungonTestCtrl> editor;
};

TEST_F(DungonTestCtrlTest, AMapReadsBackAsItCameInEvenWithACellDeleted) {
  editor->ImportCell({3, 0, 5}, 2000);
  EXPECT_EQ(editor->GetBackgroundHeight(), 2000);
  EXPECT_EQ(editor->GetDungonMapInfo(), "3|0|5");
  EXPECT_TRUE(Grey(2));
  EXPECT_FALSE(Grey(1));
  EXPECT_EQ(Cell(2)->dungonKindStr->text(), "");
  EXPECT_EQ(Cell(2)->object()->name(), "DungonCell2");
  EXPECT_EQ(Cell(1)->cellOpenNum, "2|3");
  EXPECT_EQ(Cell(2)->object()->anchoredPosition(), Vec2(80, 400));
  // Higher cells are drawn first, so that lower ones lie over them.
  EXPECT_EQ(Cell(3)->object()->siblingIndex(), 0);
  EXPECT_EQ(Cell(1)->object()->siblingIndex(), 2);

  editor->ImportCell({3, 4, 5}, 1500);
  Cell(2)->OnPressBtn();
  editor->OnPressDeleteBtn();
  EXPECT_FALSE(editor->cellEditor->activeSelf());
  EXPECT_EQ(editor->GetDungonMapInfo(), "3|0|5") << "the kinds after the gap stay on their cells";
  const auto rows = editor->GetCellData();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, 1);
  EXPECT_EQ(rows[1].ID, 3);
  EXPECT_EQ(rows[1].brokenNumber, std::vector<int>{1});
  EXPECT_EQ(rows[1].posY, 560);
  EXPECT_EQ(rows[0].rowNum, 0);

  editor->CreateCell(0, true);
  EXPECT_EQ(editor->GetDungonMapInfo(), "3|0|5|0") << "a new cell takes the next id";
  editor->ImportCell({}, 800);
  EXPECT_EQ(editor->GetDungonMapInfo(), "");
  EXPECT_EQ(editor->GetBackgroundHeight(), 800);
}

TEST_F(DungonTestCtrlTest, ANewCellOrOneWithoutARowStandsAtItsPlaceWithEmptyLists) {
  editor->ImportCell({3, 3, 3, 4}, 2000);
  EXPECT_EQ(Cell(4)->object()->anchoredPosition(), Vec2()) << "cell 4 has no row";
  EXPECT_EQ(Cell(4)->cellOpenNum, "");
  editor->CreateCell(0, true);
  EXPECT_EQ(Cell(5)->object()->anchoredPosition(), Vec2(0, -900));
  EXPECT_EQ(Cell(5)->sortIndex, 0) << "until it is first dragged";
  EXPECT_TRUE(Grey(5));
}

TEST_F(DungonTestCtrlTest, TheEditorRefusesWhatItCannotStoreAndStaysOpen) {
  editor->ImportCell({3, 4}, 2000);
  struct Case {
    std::string kind;
    std::string open;
    std::string error;
  };
  for (const Case& c : {Case{"9", "", "dungonKind的id不对"}, Case{"x1", "", "dungonKind的id不对"},
                        Case{"4", "1|two", "cell ids"}}) {
    Confirm(1, c.kind, c.open);
    ExpectError(c.error);
    EXPECT_TRUE(editor->cellEditor->activeSelf()) << c.kind << c.open;
    EXPECT_EQ(Cell(1)->GetDungonKindID(), 3);
  }

  Confirm(1, "4", "2||3|");
  EXPECT_FALSE(editor->cellEditor->activeSelf());
  EXPECT_EQ(Cell(1)->GetInfoData().openNumber, (std::vector<int>{2, 3}));
  EXPECT_EQ(Cell(1)->dungonKindStr->text(), "4");

  Confirm(2, "");
  EXPECT_EQ(Cell(2)->GetDungonKindID(), 0) << "an empty kind is none";
  EXPECT_EQ(Cell(2)->dungonKindStr->text(), "0");
  EXPECT_TRUE(Grey(2));
  EXPECT_EQ(editor->GetDungonMapInfo(), "4|0");
}

TEST_F(DungonTestCtrlTest, TheTypeListShowsTheKindsTypeAndKeepsFiveEntries) {
  editor->ImportCell({4, 5, 0}, 2000);
  for (int round = 0; round < 3; ++round) {
    Cell(1)->OnPressBtn();
    EXPECT_EQ(editor->typeDropDown->options().size(), 5u);
    EXPECT_EQ(editor->typeDropDown->value(), 2);
    EXPECT_EQ(editor->kindIDInput->text(), "4");
    editor->OnPressOkBtn();
  }
  EXPECT_TRUE(editor->typeDropDown->options().empty()) << "a closed editor empties its list";
  Cell(2)->OnPressBtn();
  EXPECT_EQ(editor->optionIndex, 4) << "types past the five captions show as the last";
  editor->OnPressCancelBtn();
  EXPECT_EQ(editor->editorInfoID, 0);
  EXPECT_EQ(editor->optionIndex, 0);

  Cell(3)->UpdateData("7", "", "", "");
  Cell(3)->OnPressBtn();
  ExpectError("找不到DungonKind表中的数据 editorID=7");
  editor->OnPressDeleteBtn();
  EXPECT_EQ(editor->GetDungonMapInfo(), "4|5");
}

}  // namespace
