/*
 * Drives a dropdown through its whole round: options are added, the list is shown, a row is
 * clicked, and value, caption and listener follow. A small canvas built from text supplies the
 * caption, the list and the row that serves as the pattern for the others.
 */
#include "engine/ui/dropdown.h"

#include "support/engine_test.h"

namespace {

class DropdownTest : public EngineTest {
 protected:
  Ref<Dropdown> MakeDropdown() {
    return Spawn(R"(
Canvas: {}
children:
  Choice:
    size: [300, 60]
    Image: {}
    Dropdown: {caption: Caption, list: List, item: List/Item}
    children:
      Caption: {Text: {}}
      List: {at: [0, -200], Layout: {kind: column}}
      List/Item: {size: [300, 60], Image: {}, Button: {}, children: {Label: {Text: {}}}}
)")
        ->Find("Choice")
        ->GetComponent<Dropdown>();
  }
};

TEST_F(DropdownTest, APressedRowBecomesTheChoiceAndClosesTheList) {
  const Ref<Dropdown> choice = MakeDropdown();
  const auto caption = choice->object()->ComponentAt<Text>("Caption");
  // Static, so the listener needs no capture. It starts at -1, which is no option's index.
  static int heard;
  heard = -1;
  choice->onValueChanged.Add([](int value) { heard = value; });
  EXPECT_FALSE(choice->expanded());
  EXPECT_EQ(caption->text(), "");

  choice->AddOptions({"one", "two", "three"});
  // The first option becomes the choice without being picked.
  EXPECT_EQ(caption->text(), "one");
  choice->Show();
  ASSERT_TRUE(choice->expanded());
  const auto rows = choice->object()->Find("List")->ComponentsInChildren<Button>();
  ASSERT_EQ(rows.size(), 3u) << "the hidden item is not one of them";
  EXPECT_EQ(rows[2]->object()->ComponentInChildren<Text>()->text(), "three");
  rows[2]->Click();
  EXPECT_FALSE(choice->expanded());
  EXPECT_EQ(choice->value(), 2);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(caption->text(), "three");
}

TEST_F(DropdownTest, AChoiceStaysWithinTheOptions) {
  const Ref<Dropdown> choice = MakeDropdown();
  choice->SetValue(3);
  EXPECT_EQ(choice->value(), 0) << "no options";
  choice->AddOptions({"a", "b"});
  // Too high falls to the last option, 1, and below zero rises to 0.
  choice->SetValue(7);
  EXPECT_EQ(choice->value(), 1);
  choice->SetValue(-2);
  EXPECT_EQ(choice->value(), 0);
  choice->SetValue(1);
  // Clearing takes the choice back to 0 and empties the caption.
  choice->ClearOptions();
  EXPECT_EQ(choice->value(), 0);
  EXPECT_TRUE(choice->options().empty());
  EXPECT_EQ(choice->object()->ComponentAt<Text>("Caption")->text(), "");
}

}  // namespace
