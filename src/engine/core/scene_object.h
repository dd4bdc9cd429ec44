#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/mat4.h"
#include "engine/math/quat.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"

namespace engine {

class Component;
class TypeInfo;

// Whether a search also looks at hidden objects.
enum class Search { Active, All };

// What an object keeps when it gets a new parent.
enum class Keep { Local, World };

// A node of the scene: a name, a place in the hierarchy, a transform, an anchored rectangle for the
// interface, and components. The scene owns it. A template is a tree of these that never wakes.
// Include "engine/core/component.h" to use the component templates.
class SceneObject final : public Object {
 public:
  // An empty, active object under `parent`, or at the top of the active scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down, joined by "/".
  std::string path() const;
  std::string debugName() const override { return path(); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const;

  // Hierarchy.

  const Ref<SceneObject>& parent() const { return parent_; }
  Ref<SceneObject> root() const;
  // An empty parent makes this a root of the scene it was in.
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
  // True for `ancestor` itself too.
  bool IsUnder(const Ref<SceneObject>& ancestor) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws when there is no such child.
  Ref<SceneObject> Child(int index) const;
  // A copy, safe to walk while the hierarchy changes.
  std::vector<Ref<SceneObject>> children() const { return children_; }
  // The list itself, for loops that call nothing that could change it.
  const std::vector<Ref<SceneObject>>& childList() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirstSibling() { SetSiblingIndex(0); }
  void MoveToLastSibling() { SetSiblingIndex(INT32_MAX); }

  // By a path such as "Card/Amount" or "../Title", hidden objects included. Empty when absent.
  Ref<SceneObject> Find(std::string_view path) const;
  // The same, but an absent one is an error that names the path.
  Ref<SceneObject> At(std::string_view path) const;
  // The first descendant of that name, depth first.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  // Components. T may be a base class or an interface. Searches of children and parents start with
  // this object, whether or not it is active.

  // Its OnCreate and OnEnable run inside this call if the object is active.
  template <class T>
  Ref<T> AddComponent();
  Ref<Component> AddComponent(const TypeInfo& type);
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetOrAddComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  // The component of the object at `path`; an absent object or component is an error.
  template <class T>
  Ref<T> ComponentAt(std::string_view path) const {
    Ref<T> found = At(path)->GetComponent<T>();
    if (!found) ThrowMissingComponent(path, typeid(T));
    return found;
  }
  template <class T>
  std::vector<Ref<T>> Components() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
  }
  template <class T>
  Ref<T> ComponentInChildren(Search search = Search::Active) const {
    if (Ref<T> found = GetComponent<T>()) return found;
    for (const Ref<SceneObject>& child : children_) {
      if (search == Search::Active && !child->activeSelf_) continue;
      if (Ref<T> found = child->template ComponentInChildren<T>(search)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> ComponentsInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    Visit(search, [&](const SceneObject& each) { each.CollectComponents(found); });
    return found;
  }
  template <class T>
  Ref<T> ComponentInParents() const {
    Ref<T> found = GetComponent<T>();
    return found || !parent_ ? found : parent_->template ComponentInParents<T>();
  }
  const std::vector<Ref<Component>>& componentList() const { return components_; }

  // Calls `visitor(SceneObject&)` on this and its descendants. It must not change the hierarchy.
  template <class F>
  void Visit(Search search, F&& visitor) const {
    visitor(const_cast<SceneObject&>(*this));
    for (const Ref<SceneObject>& child : children_) {
      if (search == Search::All || child->activeSelf_) child->Visit(search, visitor);
    }
  }

  // Calls a described method on each component that has it, and answers whether any has.
  bool Send(std::string_view method, std::string_view argument = {});
  bool HasMethod(std::string_view method) const;

  // Transform, relative to the parent.

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat localRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 localEuler() const { return rotation_.euler(); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale, scale, scale)); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
  // Position zero, no rotation, scale one.
  void ResetLocalPose();

  // Transform, in the world.

  Vec3 position() const { return world().position; }
  void SetPosition(Vec3 position);
  Quat rotation() const { return world().rotation; }
  void SetRotation(Quat rotation);
  Vec3 euler() const { return rotation().euler(); }
  void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  Vec3 worldScale() const { return world().scale; }
  const Mat4& localToWorld() const { return world().matrix; }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  // A zero direction changes nothing.
  void SetForward(Vec3 direction, Vec3 up = {0, 1, 0});
  void LookAt(Vec3 point, Vec3 up = {0, 1, 0}) { SetForward(point - position(), up); }
  void Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  void MoveAlongOwnAxes(Vec3 offset) { Move(rotation() * offset); }
  // About the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * Quat::Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);
  Vec3 PointToWorld(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
  Vec3 PointToLocal(Vec3 world) const;
  Vec3 DirectionToWorld(Vec3 local) const { return rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return rotation().inverse() * world; }
  // Differs from its last reading whenever the world transform or the rectangle may have changed.
  uint32_t transformVersion() const { return world().version; }

  // Anchored rectangle. The anchors are fractions of the parent's rectangle; the size is the span
  // between them plus sizeDelta. All are centred and empty at first, so a plain object is
  // unaffected.

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // The pivot's offset from its place between the anchors.
  Vec2 anchoredPosition() const { return {offset_.x, offset_.y}; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 size() const;
  void SetSize(Vec2 size);
  // The lower left corner from anchorMin, and the upper right one from anchorMax.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  void StretchToParent();
  // In the object's own space, whose origin is the pivot.
  Rect rect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> worldCorners() const;

 private:
  friend class ComponentHooks;
  friend class ObjectCopier;
  friend class Scenes;
  friend class TemplateBuilder;

  struct World {
    Mat4 matrix;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    uint32_t version = 0;
  };

  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  const World& world() const {
    if (worldStale_) UpdateWorld();
    return world_;
  }
  void UpdateWorld() const;
  void MarkMoved();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  Ref<Component> AttachComponent(const TypeInfo& type);
  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found) const;
  [[noreturn]] void ThrowMissingComponent(std::string_view path, const std::type_info& type) const;
  void Link(const Ref<SceneObject>& parent, int scene);
  void Unlink();
  void RefreshActivity();

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  int scene_ = 0;  // Of a root only.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  mutable bool worldStale_ = true;
  Ref<SceneObject> parent_;
  std::vector<Ref<SceneObject>> children_;
  std::vector<Ref<Component>> components_;

  Vec3 offset_{0, 0, 0};  // From the anchor point.
  Quat rotation_;
  Vec3 scale_{1, 1, 1};
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{0, 0};
  mutable World world_;
};

}  // namespace engine
