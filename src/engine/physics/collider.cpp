/*
 * Places collider shapes in the world and hands them to the physics::Solid that each collider
 * owns. The subclasses differ in Fit, which computes a form from the object's present transform.
 * The queries here call Fit first, so they answer for where the object is now, even if it has
 * moved since the last one.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/solid.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Round shapes have a single radius, so they take the largest factor, and Abs allows for
// mirroring: a scale of (1, 2, -3) gives 3.
float LargestScale(const SceneObject& object) {
  const Vec3 scale = Abs(object.worldScale());
  return math::Max(scale.x, math::Max(scale.y, scale.z));
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

// The solid must not call Fit from its constructor, because the derived collider does not exist
// yet.
Collider::Collider() : solid_(std::make_unique<physics::Solid>(*this)) {}
Collider::~Collider() = default;

Ref<RigidBody> Collider::body() const { return object()->ComponentInParents<RigidBody>(); }

Bounds Collider::bounds() const {
  Fit(*solid_);
  return solid_->bounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  Fit(*solid_);
  return solid_->Nearest(point);
}

void Collider::OnEnable() { solid_->Enlist(); }
void Collider::OnDisable() { solid_->Delist(); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Extends<Collider>().Field("size", &BoxCollider::size);
}

// Half extents must not be negative: a size of 2 under a scale of -3 gives 6 / 2 = 3.
void BoxCollider::Fit(physics::Solid& solid) const {
  solid.SetForm(physics::Box{object()->PointToWorld(center), object()->rotation(),
                             Abs(size * object()->worldScale()) / 2});
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Extends<Collider>().Field("radius", &SphereCollider::radius);
}

void SphereCollider::Fit(physics::Solid& solid) const {
  const Vec3 middle = object()->PointToWorld(center);
  solid.SetForm(physics::Capsule{middle, middle, radius * LargestScale(*object())});
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Extends<Collider>()
      .Field("from", &CapsuleCollider::from)
      .Field("to", &CapsuleCollider::to)
      .Field("radius", &CapsuleCollider::radius);
}

// The ends follow the scale of each axis but the radius follows the largest: the default capsule
// under (1, 2, 1) has ends 2 apart and a radius of 1, so it is 4 tall.
void CapsuleCollider::Fit(physics::Solid& solid) const {
  solid.SetForm(physics::Capsule{object()->PointToWorld(center + from),
                                 object()->PointToWorld(center + to),
                                 radius * LargestScale(*object())});
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Extends<Collider>()
      .Field("mesh", &MeshCollider::mesh)
      .Field("convex", &MeshCollider::convex);
}

void MeshCollider::Fit(physics::Solid& solid) const {
  // A mesh set on the collider wins, and the renderer is looked up only without one.
  const Ref<MeshRenderer> renderer = mesh ? nullptr : GetComponent<MeshRenderer>();
  const Asset<Mesh>& used = renderer ? renderer->mesh : mesh;
  if (!used || used->indices.empty()) {
    solid.SetForm({});
  } else {
    // The centre is applied before the object's matrix, so it turns and scales with the object as
    // it does for the other shapes.
    solid.SetForm(
        physics::PlacedMesh{used, object()->localToWorld() * Mat4::Translate(center), convex});
  }
}

}  // namespace engine
