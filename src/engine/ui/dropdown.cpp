/*
 * Holds the options and the chosen index, and copies a hidden row for each option when the list
 * opens. A tapped row goes through Pick to SetValue, which keeps the index in range, renews the
 * caption and then tells the listeners.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/instantiate.h"
#include "engine/math/math.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Extends<Control>()
      .Field("caption", &Dropdown::caption_)
      .Field("list", &Dropdown::list_)
      .Field("item", &Dropdown::item_)
      .Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide)
      .Method("Pick", &Dropdown::Pick);
}

void Dropdown::OnCreate() {
  if (item_) item_->SetActive(false);
  if (list_) list_->SetActive(false);
  ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options_.insert(options_.end(), more.begin(), more.end());
  // An open list is rebuilt, so that its rows match the options.
  if (expanded()) Show();
  ShowCaption();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Set directly, so the listeners hear nothing.
  value_ = 0;
  Hide();
  ShowCaption();
}

void Dropdown::SetValue(int value, bool notify) {
  // Of three options, 7 becomes 2 and -1 becomes 0. With none, the upper bound would be -1, so 0
  // is taken outright.
  value = options_.empty() ? 0 : math::Clamp(value, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = std::exchange(value_, value) != value;
  ShowCaption();
  if (changed && notify) onValueChanged(value_);
}

void Dropdown::Show() {
  for (const Ref<SceneObject>& row : rows_) {
    if (row) Destroy(row);
  }
  rows_.clear();
  if (!list_ || !item_) return;
  for (int index = 0; index < static_cast<int>(options_.size()); ++index) {
    const Ref<SceneObject> row = Instantiate(item_, item_->parent());
    // The pattern row is inactive, so its copy has to be switched on.
    row->SetActive(true);
    if (const Ref<Text> label = row->ComponentInChildren<Text>()) label->SetText(options_[index]);
    if (const Ref<Button> button = row->GetComponent<Button>()) {
      button->onClick.Add(Bind(&Dropdown::Pick, index));
    }
    rows_.push_back(row);
  }
  list_->SetActive(true);
}

void Dropdown::Hide() {
  if (list_) list_->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  if (!accepts()) return;
  expanded() ? Hide() : Show();
}

void Dropdown::Pick(int index) {
  // Closed first, so listeners called by SetValue find the list hidden.
  Hide();
  SetValue(index);
}

void Dropdown::ShowCaption() {
  if (!caption_) return;
  caption_->SetText(value_ < static_cast<int>(options_.size()) ? options_[value_] : "");
}

}  // namespace engine
