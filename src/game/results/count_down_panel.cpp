/*
 * Shows the value, count-down and visibility that PhysicalContrl reports through OnChange, and
 * adds that component to the "/Global" object if it is not there yet. The handler is taken off on
 * destruction, since the controller sits on another object and can outlive the panel.
 */
#include "game/results/count_down_panel.h"

#include "engine/ui/text.h"
#include "game/results/physical_contrl.h"

REGISTER_COMPONENT(CountDownPanel);

void CountDownPanel::Describe(Type<CountDownPanel>& type) {
  type.Field("physicalvalVaule", &CountDownPanel::physicalvalVaule)
      .Field("countDownText", &CountDownPanel::countDownText)
      .Field("countDownBg", &CountDownPanel::countDownBg);
}

void CountDownPanel::OnCreate() {
  const Ref<SceneObject> boot = Scenes::Find("/Global");
  if (!boot) return;
  controller = boot->GetOrAddComponent<PhysicalContrl>();
  controller->OnChange.Add(Bind(&CountDownPanel::OnVauleChanged));
  controller->SetEnabled(true);
}

void CountDownPanel::OnDestroy() {
  // Empty when OnCreate found no "/Global" object.
  if (controller) controller->OnChange.RemoveAllOf(this);
}

void CountDownPanel::OnVauleChanged(int value, const std::string& countDown, bool enable) {
  physicalvalVaule->SetText(ToString(value));
  countDownText->SetText(countDown);
  countDownBg->SetActive(enable);
}
