/*
 * Shows an arrow mark or a bullet decal at the point of impact, chosen by weapon, and can hang it
 * on a projectile's head.
 */
#include "game/shooting/effects/arrow_scar.h"

#include "game/app/util/kiln_utils.h"
#include "game/shooting/flight/arrow_object.h"

namespace {

constexpr int kRollDegrees = 180;

}  // namespace

REGISTER_COMPONENT(ArrowScar);

void ArrowScar::Describe(Type<ArrowScar>& type) {
  type.Field("arrowScar", &ArrowScar::arrowScar).Field("bulletDecal", &ArrowScar::bulletDecal);
}

void ArrowScar::addParent(const Ref<ArrowObject>& ao) {
  if (!ao) return;
  KilnUtils::AddChild(object(), ao->m_transHeader);
  object()->SetLocalPosition({});
}

void ArrowScar::showScar(Vec3 pos, Vec3 normal, int weaponId) {
  arrowScar->SetActive(ShootData::ShootsArrow(weaponId));
  bulletDecal->SetActive(!ShootData::ShootsArrow(weaponId));
  object()->SetActive(true);
  object()->SetPosition(pos);
  object()->SetForward(normal);
  // The roll must follow SetForward, which sets the rotation anew; it then turns the mark about
  // the surface normal.
  object()->Rotate({0, 0, static_cast<float>(Random::Range(0, kRollDegrees))});
}

void ArrowScar::ChangeChildLayer() { object()->SetLayerRecursively(Layers::kDefault); }
