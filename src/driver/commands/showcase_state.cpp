// What the room battle's lobby has on show: the gun of the bought pop-up, and the carousel's.

#include "driver/commands.h"
#include "game/modes/rooms/practice_main_panel.h"

namespace driver {
namespace {

Json Pose(const Ref<SceneObject>& model) {
  Json pose = Json::Object();
  pose.Set("name", model->name());
  pose.Set("scale", model->localScale().x);
  return pose;
}

// showcase.bought: the model of the open bought pop-up, with its local scale.
Json ShowcaseState() {
  Json state = Json::Object();
  const Ref<OnShopBuy> bought = Scenes::FindComponent<OnShopBuy>();
  if (bought && bought->model()) state.Set("bought", Pose(bought->model()));
  return state;
}

}  // namespace
}  // namespace driver

REGISTER_STATE("showcase", driver::ShowcaseState);
