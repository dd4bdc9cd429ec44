// The things that tweens can change.

#include <algorithm>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace engine {

using detail::TweenState;

namespace {

// These index the vectors below, so x, y, z must stay 0, 1, 2.
enum Axis { kX, kY, kZ };

Vec4 ToChannels(float value) { return Vec4(value); }
Vec4 ToChannels(Vec2 value) { return {Vec3(value), 0}; }
Vec4 ToChannels(Vec3 value) { return {value, 0}; }
// Blend rebuilds the quaternion from the channels in this same order.
Vec4 ToChannels(Quat value) { return {value.x, value.y, value.z, value.w}; }
Vec4 ToChannels(Color value) { return value.rgba(); }

// Turns the channels back into a T. The share may leave 0 to 1 when an easing overshoots, hence
// the unclamped blends.
template <class T>
T Blend(Vec4 from, Vec4 to, float share) {
  if constexpr (std::same_as<T, Quat>) {
    return SlerpUnclamped(Quat(from.x, from.y, from.z, from.w), Quat(to.x, to.y, to.z, to.w),
                          share);
  } else {
    // The end is taken as it is, since from + (to - from) * 1 can miss it by rounding: from 1e8 to
    // 0.1 the float difference is -1e8, and the sum is 0.
    const Vec4 channels = share == 1.0f ? to : LerpUnclamped(from, to, share);
    if constexpr (std::same_as<T, float>) return channels.x;
    if constexpr (std::same_as<T, Vec2>) return channels.xy();
    if constexpr (std::same_as<T, Vec3>) return channels.xyz();
    if constexpr (std::same_as<T, Color>) return Color(channels);
  }
}

// Hides a typed getter and setter behind the channels of a TweenState. `get` runs when the delay
// is over, and not at all if a start value is given by then. `set` may keep state of its own
// between frames, so the writing lambda is mutable. An empty `target` still counts as a target, so
// such a tween is over before it reads or writes anything.
template <class T, class Get, class Set>
Tween Animate(const Ref<Object>& target, Get get, Set set, T to, float seconds) {
  return TweenState::Launch({
      .read = [get] { return ToChannels(get()); },
      .write = [set](Vec4 from, Vec4 end, float share) mutable { set(Blend<T>(from, end, share)); },
      .to = ToChannels(to),
      .seconds = seconds,
      .target = target,
  });
}

template <class Owner, class T>
Tween Property(const Ref<Owner>& owner, T (Owner::*get)() const, void (Owner::*set)(T), T to,
               float seconds) {
  return Animate(
      owner.owner(), [=] { return (*owner.*get)(); }, [=](T value) { (*owner.*set)(value); }, to,
      seconds);
}

// One axis of a vector; the others stay free for other tweens.
template <class V>
Tween PropertyAxis(Tween::Target object, V (SceneObject::*get)() const, void (SceneObject::*set)(V),
                   Axis axis, float to, float seconds) {
  // The vector is read afresh for each write. A copy kept from the start would undo what a tween
  // of another axis, or other code, has changed since.
  const auto setAxis = [=](float value) {
    V vector = (*object.*get)();
    vector[axis] = value;
    (*object.*set)(vector);
  };
  return Animate(object, [=] { return (*object.*get)()[axis]; }, setAxis, to, seconds);
}

Tween RotateAxis(Tween::Target object, Axis axis, float to, float seconds) {
  // Angles read back differently once the pitch passes the vertical, so they are read again only
  // when something else has turned the object.
  auto setAngle = [=, angles = Vec3(), written = Vec4()](float degrees) mutable {
    // `written` starts as no valid rotation, so the first write reads the angles. Reading them
    // each time would break a pitch going past 90: (100, 0, 0) can read back as (80, 180, 180),
    // and setting x to 101 in that gives the same pose as (79, 0, 0), a jump backwards.
    if (ToChannels(object->localRotation()) != written) angles = object->localEuler();
    angles[axis] = degrees;
    object->SetLocalEuler(angles);
    // Read back from the object rather than worked out from the angles, because the test above is
    // for exact equality.
    written = ToChannels(object->localRotation());
  };
  // The start angle is a plain number: from 350, a tween to 360 turns 10 degrees on, and one to 0
  // turns 350 degrees back.
  return Animate(object, [=] { return object->localEuler()[axis]; }, setAngle, to, seconds);
}

template <class T>
Tween ValueOf(T from, T to, float seconds, const Action<T>& apply) {
  const Ref<Object> owner = const_cast<Object*>(apply.owner());
  // Animate stores the owner even when it is empty, which would end the tween at once. EndWith
  // then settles it: an action bound to no object gives a tween without a target.
  return Animate(owner, [from] { return from; }, apply, to, seconds).EndWith(owner);
}

// A cubic curve that is measured, so that it can be walked at an even speed.
class EvenCurve {
 public:
  // Adds up the straight distances between neighbouring points, so lengths_[i] is the way from the
  // start to the end of piece i. The sums never fall, which the binary search in Along relies on.
  explicit EvenCurve(const std::array<Vec3, 4>& points) : points_(points) {
    for (int i = 1; i <= kPieces; ++i) {
      lengths_[i] = lengths_[i - 1] + Distance(PointAt(i - 1.0f), PointAt(static_cast<float>(i)));
    }
  }

  // Finds the piece in which that part of the length lies, then goes into it in proportion. With a
  // total of 10 and a share of 0.5, the length is 5; if lengths_[12] is 4.8 and lengths_[13] is
  // 5.2, the result is PointAt(12.5).
  Vec3 Along(float share) const {
    const float length = lengths_.back() * share;
    // The search leaves out the first and the last entry, so `end` lies between 1 and kPieces and
    // `end - 1` is valid even for a share below 0 or above 1.
    const auto end = std::lower_bound(lengths_.begin() + 1, lengths_.end() - 1, length);
    const auto piece = static_cast<float>(end - lengths_.begin() - 1);
    return PointAt(piece + math::InverseLerp(*(end - 1), *end, length));
  }

  // The chord between two points just behind and just ahead. Its length means nothing; use the
  // direction.
  Vec3 HeadingAt(float share) const {
    constexpr float kGlance = 0.005f;
    return Along(share + kGlance) - Along(share - kGlance);
  }

 private:
  static constexpr int kPieces = 32;

  // Counts in pieces, not in shares: 16 of the 32 is the middle of the Bezier parameter, though
  // not always of the length.
  Vec3 PointAt(float pieces) const {
    return Bezier(points_[0], points_[1], points_[2], points_[3], pieces / kPieces);
  }

  std::array<Vec3, 4> points_;
  // Has one entry more than there are pieces; the first stays 0 and the last is the whole length.
  std::array<float, kPieces + 1> lengths_{};
};

// What Tween::Alpha fades, with the alpha that each had at the start.
std::vector<std::pair<Ref<Fadeable>, float>> FadeablesOf(const SceneObject& object) {
  // A Fadeable that is not Tintable is taken for a group. The first one found is faded alone, and
  // the widgets below keep their own alphas.
  for (const Ref<Fadeable>& group : object.Components<Fadeable>()) {
    if (!group.As<Tintable>()) return {{group, group->alpha()}};
  }
  std::vector<std::pair<Ref<Fadeable>, float>> widgets;
  for (const Ref<Tintable>& widget : object.ComponentsInChildren<Tintable>(Search::All)) {
    widgets.emplace_back(widget, widget->alpha());
  }
  return widgets;
}

}  // namespace

Tween Tween::Move(Target object, Vec3 to, float seconds) {
  return Property(object, &SceneObject::position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveX(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::position, &SceneObject::SetPosition, kX, to, seconds);
}

Tween Tween::MoveY(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::position, &SceneObject::SetPosition, kY, to, seconds);
}

Tween Tween::MoveZ(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::position, &SceneObject::SetPosition, kZ, to, seconds);
}

Tween Tween::LocalMove(Target object, Vec3 to, float seconds) {
  return Property(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, kX, to,
                      seconds);
}

Tween Tween::LocalMoveY(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, kY, to,
                      seconds);
}

Tween Tween::LocalMoveZ(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, kZ, to,
                      seconds);
}

Tween Tween::AnchoredMove(Target object, Vec2 to, float seconds) {
  return Property(object, &SceneObject::anchoredPosition, &SceneObject::SetAnchoredPosition, to,
                  seconds);
}

Tween Tween::AnchoredMoveX(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::anchoredPosition, &SceneObject::SetAnchoredPosition, kX,
                      to, seconds);
}

Tween Tween::AnchoredMoveY(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::anchoredPosition, &SceneObject::SetAnchoredPosition, kY,
                      to, seconds);
}

Tween Tween::SizeDelta(Target object, Vec2 to, float seconds) {
  return Property(object, &SceneObject::sizeDelta, &SceneObject::SetSizeDelta, to, seconds);
}

Tween Tween::Scale(Target object, Vec3 to, float seconds) {
  return Property(object, &SceneObject::localScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::ScaleX(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::localScale, &SceneObject::SetLocalScale, kX, to,
                      seconds);
}

Tween Tween::ScaleY(Target object, float to, float seconds) {
  return PropertyAxis(object, &SceneObject::localScale, &SceneObject::SetLocalScale, kY, to,
                      seconds);
}

// Each axis still starts from its own value: halfway from (1, 2, 1) to 3 is (2, 2.5, 2).
Tween Tween::Scale(Target object, float to, float seconds) {
  return Scale(object, Vec3(to), seconds);
}

// Needs none of RotateAxis's care: all three angles are blended from the stored start and written
// together, never from angles read back on the way.
Tween Tween::Rotate(Target object, Vec3 toDegrees, float seconds) {
  return Property(object, &SceneObject::localEuler, &SceneObject::SetLocalEuler, toDegrees,
                  seconds);
}

Tween Tween::RotateX(Target object, float toDegrees, float seconds) {
  return RotateAxis(object, kX, toDegrees, seconds);
}

Tween Tween::RotateY(Target object, float toDegrees, float seconds) {
  return RotateAxis(object, kY, toDegrees, seconds);
}

Tween Tween::RotateZ(Target object, float toDegrees, float seconds) {
  return RotateAxis(object, kZ, toDegrees, seconds);
}

Tween Tween::Turn(Target object, Quat to, float seconds) {
  return Property(object, &SceneObject::rotation, &SceneObject::SetRotation, to, seconds);
}

Tween Tween::LocalTurn(Target object, Quat to, float seconds) {
  return Property(object, &SceneObject::localRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween Tween::MoveAlong(Target object, const std::array<Vec3, 4>& curve, float seconds,
                       Facing facing) {
  // The curve is measured once, here, and kept in the closure. What is tweened is the share of its
  // length, from 0 to 1, so the object jumps to the curve's first point when the tween starts.
  const auto place = [=, path = EvenCurve(curve)](float share) {
    object->SetPosition(path.Along(share));
    if (facing == Facing::Fixed) return;
    // Only the x and y of the heading count, and the other two angles are set to 0. A heading
    // straight up gives a roll of 90.
    object->SetEuler({0, 0, SignedAngle(Vec2::Right(), path.HeadingAt(share).xy())});
  };
  return Animate(object, [] { return 0.0f; }, place, 1.0f, seconds);
}

Tween Tween::Alpha(Target object, float to, float seconds) {
  // Each widget fades from an alpha of its own, unless From gives one for all.
  constexpr float kOwnAlpha = -1.0f;
  auto fade = [object, widgets = std::vector<std::pair<Ref<Fadeable>, float>>()](
                  Vec4 from, Vec4 end, float share) mutable {
    // Collected at the first write, not when the tween is made, so changes during the delay count.
    // Later loops reuse the list and so start from the same alphas.
    if (widgets.empty()) widgets = FadeablesOf(*object);
    for (const auto& [widget, alpha] : widgets) {
      // The marker reaches this point unchanged, so an exact comparison is enough.
      const Vec4 start = from.x == kOwnAlpha ? Vec4(alpha) : from;
      // A widget may be destroyed while the others go on fading.
      if (widget) widget->SetAlpha(Blend<float>(start, end, share));
    }
  };
  return TweenState::Launch({.write = fade,
                             .from = Vec4(kOwnAlpha),
                             .to = Vec4(to),
                             .seconds = seconds,
                             .target = object});
}

Tween Tween::Alpha(const Ref<Fadeable>& widget, float to, float seconds) {
  return Property(widget, &Fadeable::alpha, &Fadeable::SetAlpha, to, seconds);
}

Tween Tween::Color(const Ref<Tintable>& widget, engine::Color to, float seconds) {
  return Property(widget, &Tintable::color, &Tintable::SetColor, to, seconds);
}

Tween Tween::Fill(const Ref<Fillable>& widget, float to, float seconds) {
  return Property(widget, &Fillable::fill, &Fillable::SetFill, to, seconds);
}

Tween Tween::Value(float from, float to, float seconds, Action<float> apply) {
  return ValueOf(from, to, seconds, apply);
}

Tween Tween::Value(Vec3 from, Vec3 to, float seconds, Action<Vec3> apply) {
  return ValueOf(from, to, seconds, apply);
}

Tween Tween::Value(engine::Color from, engine::Color to, float seconds,
                   Action<engine::Color> apply) {
  return ValueOf(from, to, seconds, apply);
}

}  // namespace engine
