/*
 * Creates one shared catcher on first use and places it under a parent, at distance plus extra on
 * the parent's z axis.
 */
#include "game/shooting/shot/miss_collider.h"

#include "game/app/app.h"

REGISTER_COMPONENT(MissCollider);

Ref<MissCollider> MissCollider::ctorOne() {
  if (!_go) _go = CreateObject("UnPack/MissingFire");
  return _go->GetComponent<MissCollider>();
}

void MissCollider::SetEnvs(float distance, float extra, const Ref<SceneObject>& parent) {
  object()->SetParent(parent, Keep::Local);
  object()->SetLocalPosition(object()->localPosition().WithZ(distance + extra));
  object()->SetLocalRotation({});
}
