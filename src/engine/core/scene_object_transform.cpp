/*
 * Works out where an object is from values kept relative to its parent. Setters store local values
 * and mark the object and its descendants stale, and the next world reading rebuilds the cached
 * transform, bringing the parents' caches up to date on the way. The position is kept as an offset
 * from an anchor point that depends on the parent's size and pivot, so a change to the parent's
 * rectangle moves the children while their stored offsets stay as they are. World setters convert
 * into the parent's space and go through the local ones.
 */
#include "engine/core/scene_object.h"

namespace engine {

// The early return relies on UpdateWorld, which reads the parent's world before it clears its own
// flag, so a fresh object cannot sit below a stale one.
void SceneObject::MarkMoved() {
  // The descendants of a stale object are stale already.
  if (std::exchange(worldStale_, true)) return;
  for (const Ref<SceneObject>& child : children_) child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
  world_.matrix = Mat4::TRS(localPosition(), rotation_, scale_);
  world_.rotation = rotation_;
  world_.scale = scale_;
  if (parent_) {
    const World& outer = parent_->world();
    world_.matrix = outer.matrix * world_.matrix;
    world_.rotation = outer.rotation * rotation_;
    // The factors are only multiplied; the skew of a turned child under an unevenly scaled parent
    // shows in the matrix alone.
    world_.scale = outer.scale * scale_;
  }
  world_.position = world_.matrix.position();
  ++world_.version;
  worldStale_ = false;
}

Vec3 SceneObject::localPosition() const { return offset_ + Vec3(AnchorPoint(), 0); }

void SceneObject::SetLocalPosition(Vec3 position) {
  offset_ = position - Vec3(AnchorPoint(), 0);
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = rotation.normalized();
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  rotation_ = rotation;
  scale_ = scale;
  // Comes last, because its MarkMoved then covers the rotation and scale stored above.
  SetLocalPosition(position);
}

void SceneObject::ResetLocalPose() { SetLocalPose(Vec3::Zero(), Quat(), Vec3::One()); }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

void SceneObject::SetForward(Vec3 direction, Vec3 up) {
  if (direction.sqrLength() > 0) SetRotation(Quat::LookRotation(direction, up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
  const Quat turn = Quat::AngleAxis(degrees, worldAxis);
  // Turns the arm from the point to the object: half a turn about the y axis through (1, 0, 0)
  // takes (3, 0, 0) to (-1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Vec3 SceneObject::PointToLocal(Vec3 point) const {
  // Level by level, so that an object scaled to nothing gives zero instead of infinity.
  const Vec3 inParent = parent_ ? parent_->PointToLocal(point) : point;
  const Vec3 scaled = rotation_.inverse() * (inParent - localPosition());
  const auto divide = [](float value, float scale) { return scale ? value / scale : 0.0f; };
  return {divide(scaled.x, scale_.x), divide(scaled.y, scale_.y), divide(scaled.z, scale_.z)};
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return {};
  // The parent's pivot is subtracted because it is the origin of the space the children live in.
  // With both anchors at 1, a parent pivot of 0.5 and a parent 200 wide, the anchor point is 0.5 *
  // 200 = 100 to the right.
  const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return fraction.x == 0 && fraction.y == 0 ? Vec2() : parent_->size() * fraction;
}

Vec2 SceneObject::AnchorSpan() const {
  const Vec2 fraction = anchorMax_ - anchorMin_;
  return !parent_ || (fraction.x == 0 && fraction.y == 0) ? Vec2() : parent_->size() * fraction;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  MarkMoved();
}

void SceneObject::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  MarkMoved();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  offset_ = Vec3(position, offset_.z);
  MarkMoved();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  MarkMoved();
}

Vec2 SceneObject::size() const { return AnchorSpan() + sizeDelta_; }

// Under a parent 200 wide, anchors from 0 to 1 span 200, so a size of 150 is stored as a sizeDelta
// of -50. It follows the parent's size from then on.
void SceneObject::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

Vec2 SceneObject::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vec2 SceneObject::offsetMax() const { return offsetMin() + sizeDelta_; }

// The inverse of offsetMin and offsetMax: corners at -40 and 60 with a pivot of 0.5 give a
// sizeDelta of 100 and an anchored position of -40 + 50 = 10.
void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void SceneObject::StretchToParent() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({0, 0}, {0, 0});
}

Rect SceneObject::rect() const {
  const Vec2 extent = size();
  return {-extent.x * pivot_.x, -extent.y * pivot_.y, extent.x, extent.y};
}

std::array<Vec3, 4> SceneObject::worldCorners() const {
  const Rect area = rect();
  const float right = area.x + area.width;
  const float top = area.y + area.height;
  return {PointToWorld({area.x, area.y, 0}), PointToWorld({area.x, top, 0}),
          PointToWorld({right, top, 0}), PointToWorld({right, area.y, 0})};
}

}  // namespace engine
