/*
 * Clicks the close button lifeTime seconds after each showing, unless hiding the panel stops the
 * wait first.
 */
#include "game/battle/widgets/life_control.h"

REGISTER_COMPONENT(LifeControl);

void LifeControl::Describe(Type<LifeControl>& type) {
  type.Field("lifeTime", &LifeControl::lifeTime).Field("closeButton", &LifeControl::closeButton);
}

Task LifeControl::CountDown() {
  co_await Seconds(lifeTime);
  closeButton->Click();
}
