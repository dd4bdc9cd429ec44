/*
 * Keeps a collider's form in world space, answers geometric questions about it and gives the
 * simulation a Bullet shape for it. Refresh has the collider fit itself again, and the queries
 * then read the form and bounds that SetForm stored. Capsules and boxes go to the plain geometry
 * functions, while meshes are searched through a triangle tree in their own space. The standing
 * object points to the cached shape without owning it, so it always leaves the world before that
 * shape is replaced.
 */
#include "engine/physics/detail/solid.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "engine/core/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/triangle_tree.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

constexpr float kSmallestSize = 0.002f;
constexpr float kResizeTolerance = 0.01f;
constexpr float kHullMargin = 0.01f;
constexpr int kPlainHullPoints = 48;

// Solids start at -1, so their first call of body() does a lookup.
int bodyEpoch = 0;

std::vector<Solid*>& Enlisted() {
  static auto* solids = new std::vector<Solid*>;
  return *solids;
}

Bounds BoundsOf(const Capsule& capsule) {
  const Vec3 rim(capsule.radius);
  return Bounds::MinMax(Min(capsule.from, capsule.to) - rim, Max(capsule.from, capsule.to) + rim);
}

// The scale is worked into the points. Adding them with `false` puts off the bounds, hence the
// recalcLocalAabb() at the end. A hull of more than 48 points is replaced by Bullet's simpler
// outline, or kept whole if that cannot be built.
std::shared_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 scale) {
  auto hull = std::make_shared<btConvexHullShape>();
  for (const Vec3& position : mesh.positions) hull->addPoint(ToBullet(position * scale), false);
  hull->setMargin(kHullMargin);
  hull->recalcLocalAabb();
  if (hull->getNumPoints() <= kPlainHullPoints) return hull;
  btShapeHull outline(hull.get());
  if (!outline.buildHull(0)) return hull;
  auto plain = std::make_shared<btConvexHullShape>(*outline.getVertexPointer(),
                                                   outline.numVertices(), sizeof(btVector3));
  plain->setMargin(kHullMargin);
  plain->recalcLocalAabb();
  return plain;
}

}  // namespace

const std::vector<Solid*>& Solid::all() { return Enlisted(); }
void Solid::ForgetBodies() { ++bodyEpoch; }

Solid::Solid(Collider& collider) : collider_(collider) {}
Solid::~Solid() = default;

void Solid::Enlist() {
  frame_ = -1;
  Enlisted().push_back(this);
}

void Solid::Delist() {
  std::erase(Enlisted(), this);
  // Nothing is told of an exit here. After being switched on again, whatever is inside counts as
  // newly entered.
  overlapping.clear();
  SetStanding(false);
}

void Solid::Refresh() {
  const uint32_t version = collider_.object()->transformVersion();
  // A fit lasts for the rest of its frame at most, and a move within the frame ends it sooner.
  if (version == version_ && frame_ == Time::frame()) return;
  version_ = version;
  frame_ = Time::frame();
  collider_.Fit(*this);
}

void Solid::SetForm(Form form) {
  const auto* before = std::get_if<PlacedMesh>(&form_);
  const auto* placed = std::get_if<PlacedMesh>(&form);
  // Another matrix for the same mesh keeps the tree and shape. `before` points into form_, so
  // form_ is assigned only at the end.
  if (before && (!placed || placed->mesh != before->mesh)) {
    SetStanding(false);
    shape_.reset();
    tree_.reset();
  }
  if (placed) {
    bounds_ = placed->mesh->bounds().Transformed(placed->matrix);
  } else if (const auto* capsule = std::get_if<Capsule>(&form)) {
    bounds_ = BoundsOf(*capsule);
  } else if (const auto* box = std::get_if<Box>(&form)) {
    // The unit box has size 2, so its extents are 1 and scaling by `half` gives the box's own.
    bounds_ = Bounds({}, Vec3(2)).Transformed(Mat4::TRS(box->center, box->rotation, box->half));
  } else {
    bounds_ = Bounds(collider_.object()->position(), {});
  }
  form_ = std::move(form);
}

const Ref<RigidBody>& Solid::body() {
  const void* parent = collider_.object()->parent().identity();
  // Only a change of the direct parent is noticed here. Other changes of body need ForgetBodies().
  if (bodyEpoch_ != bodyEpoch || bodyParent_ != parent) {
    bodyEpoch_ = bodyEpoch;
    bodyParent_ = parent;
    body_ = collider_.body();
  }
  return body_;
}

bool Solid::HasTriggerListener() {
  const size_t count = collider_.object()->componentList().size();
  if (count != componentCount_) {
    componentCount_ = count;
    listens_ = static_cast<bool>(collider_.GetComponent<TriggerListener>());
  }
  return listens_;
}

TriangleTree& Solid::tree() {
  if (!tree_) tree_ = TriangleTree::Of(std::get<PlacedMesh>(form_).mesh);
  return *tree_;
}

Vec3 Solid::Nearest(Vec3 point) const {
  if (const auto* capsule = std::get_if<Capsule>(&form_)) return physics::Nearest(*capsule, point);
  if (const auto* box = std::get_if<Box>(&form_)) return physics::Nearest(*box, point);
  return bounds_.ClosestPoint(point);
}

std::optional<Touch> Solid::Cast(const Ray& ray, float length) {
  if (const auto* capsule = std::get_if<Capsule>(&form_))
    return physics::Cast(*capsule, ray, length);
  if (const auto* box = std::get_if<Box>(&form_)) return physics::Cast(*box, ray, length);
  if (empty()) return std::nullopt;

  // Cuts a very long or endless ray to one that still passes the far side, since the matrix needs
  // a finite end point. From 10 away, with extents of length 2, that is 13.
  length = math::Min(length, Distance(ray.origin, bounds_.center) + bounds_.extents.length() + 1);
  const Mat4 toLocal = std::get<PlacedMesh>(form_).matrix.inverse();
  const std::optional<Touch> touch =
      tree().Cast(toLocal.MultiplyPoint(ray.origin), toLocal.MultiplyPoint(ray.PointAt(length)));
  if (!touch) return std::nullopt;
  // The tree gives a fraction of the line, which the matrix leaves unchanged: 0.5 of 13 is 6.5 in
  // the world. The normal needs the inverse transpose to stay upright on the face under uneven
  // scale.
  const float distance = touch->distance * length;
  return Touch{ray.PointAt(distance),
               toLocal.transposed().MultiplyVector(touch->normal).normalized(), distance};
}

std::optional<Touch> Solid::Sweep(const Capsule& moving, Vec3 direction, float length) {
  Bounds reach = BoundsOf(moving);
  reach.Include(Bounds(reach.center + direction * length, reach.size()));
  if (empty() || !reach.Intersects(bounds_)) return std::nullopt;
  if (const auto* capsule = std::get_if<Capsule>(&form_)) {
    return physics::Sweep(*capsule, moving, direction, length);
  }
  if (const auto* box = std::get_if<Box>(&form_)) {
    return physics::Sweep(*box, moving, direction, length);
  }

  const Mat4& matrix = std::get<PlacedMesh>(form_).matrix;
  std::optional<Touch> first;
  // The search runs in mesh space but the test in world space, because uneven scale would leave
  // the capsule no capsule.
  for (const Triangle& local : tree().Within(reach.Transformed(matrix.inverse()))) {
    const Triangle face{matrix.MultiplyPoint(local.a), matrix.MultiplyPoint(local.b),
                        matrix.MultiplyPoint(local.c)};
    // The best distance so far becomes the limit, so farther faces drop out. At 0 nothing can be
    // nearer.
    const auto touch = physics::Sweep(face, moving, direction, first ? first->distance : length);
    if (touch) first = touch;
    if (first && first->distance == 0) break;
  }
  return first;
}

// Lies along the longest axis of the bounds. Extents (1, 3, 2) give radius 1 and ends 2 above and
// below the center, so the caps just reach the bounds.
Capsule Solid::RoughCapsule() const {
  if (const auto* capsule = std::get_if<Capsule>(&form_)) return *capsule;
  const Vec3 half = bounds_.extents;
  const int axis = half.x >= math::Max(half.y, half.z) ? 0 : half.y >= half.z ? 1 : 2;
  const float radius = math::Min(half[(axis + 1) % 3], half[(axis + 2) % 3]);
  Vec3 reach;
  reach[axis] = half[axis] - radius;
  return {bounds_.center - reach, bounds_.center + reach, radius};
}

bool Solid::Overlaps(Solid& other) {
  if (empty() || other.empty() || !bounds_.Intersects(other.bounds_)) return false;
  // Capsules rank lowest, so they probe with their exact form. Otherwise the solid with the
  // smaller bounds does.
  const auto rank = [](const Solid& solid) {
    return std::holds_alternative<Capsule>(solid.form_) ? 0 : solid.bounds_.extents.sqrLength();
  };
  const bool probes = rank(*this) <= rank(other);
  return (probes ? other : *this).Sweep((probes ? *this : other).RoughCapsule(), {}, 0).has_value();
}

Vec3 Solid::Dimensions() const {
  Vec3 size;
  if (const auto* capsule = std::get_if<Capsule>(&form_)) {
    // Bullet's capsule height is likewise the distance between the cap centers, without the caps.
    size = {capsule->radius, Distance(capsule->from, capsule->to), 0};
  } else if (const auto* box = std::get_if<Box>(&form_)) {
    size = box->half;
  } else {
    size = Abs(collider_.object()->worldScale());
  }
  return Max(size, Vec3(kSmallestSize));
}

const std::shared_ptr<btCollisionShape>& Solid::Shape(bool moving) {
  const auto* placed = std::get_if<PlacedMesh>(&form_);
  const bool hull = placed && (moving || placed->convex);
  const Vec3 size = Dimensions();
  // Compared with the size at building, so slow growth adds up until it counts. A box of half size
  // 1 keeps its shape when one side becomes 1.01, but not at 1.02. Moving meshes become hulls
  // because Bullet's triangle meshes are for static objects.
  if (!shape_ || hull != shapeIsHull_ ||
      Distance(size, shapeDimensions_) > kResizeTolerance * size.length()) {
    SetStanding(false);
    shapeDimensions_ = size;
    shapeIsHull_ = hull;
    shape_ = MakeShape(hull);
  }
  return shape_;
}

std::shared_ptr<btCollisionShape> Solid::MakeShape(bool hull) {
  const Vec3 size = shapeDimensions_;
  if (std::holds_alternative<Capsule>(form_)) {
    return std::make_shared<btCapsuleShape>(size.x, size.y);
  }
  if (std::holds_alternative<Box>(form_)) return std::make_shared<btBoxShape>(ToBullet(size));
  if (hull) return MakeHull(*std::get<PlacedMesh>(form_).mesh, size);
  // Refers to the tree's shape without owning it, so SetForm drops this before the tree.
  return std::make_shared<btScaledBvhTriangleMeshShape>(tree().shape(), ToBullet(size));
}

// Leaves out the scale, which the shape already has. Bullet's capsule stands along y, hence the
// turn from up. The form must not be empty.
btTransform Solid::Pose() const {
  if (const auto* capsule = std::get_if<Capsule>(&form_)) {
    const Vec3 axis = capsule->to - capsule->from;
    return ToBullet(bounds_.center, axis == Vec3() ? Quat() : Quat::FromTo(Vec3::Up(), axis));
  }
  if (const auto* box = std::get_if<Box>(&form_)) return ToBullet(box->center, box->rotation);
  return ToBullet(std::get<PlacedMesh>(form_).matrix.position(), collider_.object()->rotation());
}

void Solid::SetStanding(bool standing) {
  if (!standing) {
    if (standing_) World().removeCollisionObject(standing_.get());
    standing_.reset();
    return;
  }
  // Must come before the check of standing_: a change of size takes the old object down inside
  // Shape(), and the code below then puts up a new one.
  btCollisionShape* shape = Shape(false).get();
  if (!standing_) {
    standing_ = std::make_unique<btCollisionObject>();
    standing_->setCollisionShape(shape);
    standing_->setWorldTransform(Pose());
    // The library multiplies both sides' values, so the body's own count.
    standing_->setFriction(1);
    standing_->setRestitution(1);
    standing_->setUserPointer(&collider_);
    // Asleep, it is passed over when Bullet renews bounds, so a move has to call
    // updateSingleAabb() itself.
    standing_->setActivationState(ISLAND_SLEEPING);
    World().addCollisionObject(standing_.get(), btBroadphaseProxy::StaticFilter,
                               ~btBroadphaseProxy::StaticFilter);
  } else if (standingVersion_ != version_) {
    standing_->setWorldTransform(Pose());
    World().updateSingleAabb(standing_.get());
  }
  standingVersion_ = version_;
}

}  // namespace engine::physics
