/*
 * Plays animations across the children of a node, either at once through the static PlayInitAni
 * or, for doors, after delayTime through the member of the same name. The two marker components
 * hold no behaviour.
 */
#include "game/creatures/scenery/scene_components.h"

#include "engine/anim/animation.h"
#include "game/app/app.h"

REGISTER_COMPONENT(SceneLoadInitialize);
REGISTER_COMPONENT(SceneObjectScript);
REGISTER_COMPONENT(AddObstacleExclusive);

void SceneLoadInitialize::Describe(Type<SceneLoadInitialize>& type) {
  type.Field("mTrans", &SceneLoadInitialize::mTrans)
      .Field("delayTime", &SceneLoadInitialize::delayTime);
}

void SceneLoadInitialize::PlayInitAni(const Ref<SceneObject>& node) {
  for (const Ref<Animation>& animation : node->ComponentsInChildren<Animation>()) animation->Play();
}

void SceneLoadInitialize::OpenDoors() {
  // Played once, however many doors there are.
  PlaySound(Tarsk::GlobalConstans::SE_OPEN_DOOR_LAND);
  // Doors need a clip named "open"; unlike in the static PlayInitAni, their default clip isn't
  // used.
  for (const Ref<Animation>& door : mTrans->ComponentsInChildren<Animation>()) door->Play("open");
}

void SceneObjectScript::Describe(Type<SceneObjectScript>& type) {
  type.Field("id", &SceneObjectScript::id);
}
