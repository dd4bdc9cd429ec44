#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

// A button that shows the chosen one of its options and, pressed, lists them all to choose from.
// Fields: caption (the Text that shows the choice), list (an object kept hidden until the button is
// pressed), item (a hidden row under the list, with a Button and a Text, copied for each option).
class Dropdown : public Control {
 public:
  static void Describe(Type<Dropdown>& type);

  const std::vector<std::string>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& more);
  // Also takes the choice back to the first.
  void ClearOptions();
  // The chosen option's index; 0 when there are none.
  int value() const { return value_; }
  // Kept within the options. Tells the listeners of a change, unless asked not to.
  void SetValue(int value, bool notify = true);

  bool expanded() const { return list_ && list_->activeSelf(); }
  void Show();
  void Hide();

  Event<int> onValueChanged{this};

 private:
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void Pick(int index);
  void ShowCaption();

  Ref<Text> caption_;
  Ref<SceneObject> list_;
  Ref<SceneObject> item_;
  std::vector<std::string> options_;
  std::vector<Ref<SceneObject>> rows_;
  int value_ = 0;
};

}  // namespace engine
