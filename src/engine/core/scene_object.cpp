/*
 * Holds the tree of scene objects together: parents and children, lookups by path, components and
 * messages. Link and Unlink keep parent_ in step with the parent's child list, or with the list of
 * roots in Scenes. Creating, reparenting and switching an object end in RefreshActivity, once the
 * tree is in its new state. Questions about the whole tree, such as isTemplate, climb to the root.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component_hooks.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"

namespace engine {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  Ref<SceneObject> object(new SceneObject(std::move(name)));
  object->Link(parent, Scenes::activeId());
  object->RefreshActivity();
  return object;
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// A number outside 0 to 31 is ignored and the old layer stays.
void SceneObject::SetLayer(int layer) {
  if (layer >= 0 && layer < Layers::kCount) layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
  Visit(Search::All, [layer](SceneObject& each) { each.SetLayer(layer); });
}

void SceneObject::SetActive(bool active) {
  // Stores the new value and compares the old one, so setting the same state again refreshes
  // nothing.
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  if (alive()) ComponentHooks::RefreshActivity({Ref(this)});
}

bool SceneObject::isTemplate() const {
  return parent_ ? parent_->isTemplate() : scene_ == Scenes::kTemplateScene;
}

Ref<SceneObject> SceneObject::root() const {
  return parent_ ? parent_->root() : Ref(const_cast<SceneObject*>(this));
}

// Adds the object as the last child, or as a root when the parent is empty. It does not leave an
// earlier list, so a linked object needs Unlink first.
void SceneObject::Link(const Ref<SceneObject>& parent, int scene) {
  parent_ = parent;
  scene_ = scene;
  if (parent_) {
    parent_->children_.emplace_back(this);
  } else {
    Scenes::AddRoot(this);
  }
  MarkMoved();
}

// Leaves parent_ as it was; the Link that follows replaces it.
void SceneObject::Unlink() {
  if (parent_) {
    std::erase(parent_->children_, Ref(this));
  } else {
    Scenes::RemoveRoot(*this);
  }
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  // The same parent changes nothing, not even the place among the siblings.
  if (parent.get() == parent_.get()) return;
  // IsUnder also holds for the object itself. A loop of parents would make path() and root() climb
  // without end.
  if (parent && parent->IsUnder(this)) {
    throw std::logic_error(Format("{0} cannot be put under itself", path()));
  }
  // Without a new parent both sides are equal, so a move to the roots passes. Mixing templates and
  // live objects throws.
  if (isTemplate() != (parent ? parent->isTemplate() : isTemplate())) {
    throw std::logic_error(Format("{0}: a template must be instantiated first", path()));
  }
  // Pose and scene are read while the old parent still counts; Link replaces it.
  const World before = world();
  const int scene = root()->scene_;
  const Ref<SceneObject> newParent = parent;  // `parent` may be an entry of a list that changes.
  Unlink();
  Link(newParent, scene);
  if (keep == Keep::World) {
    // parent_ is the new parent by now. A world scale of 6 under a parent of 2 becomes a local 3;
    // under a parent of 0 the old local scale stays.
    const Vec3 outer = parent_ ? parent_->worldScale() : Vec3::One();
    const auto divide = [](float whole, float part, float old) {
      return part ? whole / part : old;
    };
    scale_ = {divide(before.scale.x, outer.x, scale_.x), divide(before.scale.y, outer.y, scale_.y),
              divide(before.scale.z, outer.z, scale_.z)};
    SetRotation(before.rotation);
    SetPosition(before.position);
  }
  // The new ancestors may be active where the old ones were not, or the reverse.
  RefreshActivity();
}

bool SceneObject::IsUnder(const Ref<SceneObject>& ancestor) const {
  return ancestor.get() == this || (parent_ && parent_->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(Format("{0} has no child {1}", path(), index));
  }
  return children_[index];
}

int SceneObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The index counts with this object taken out: in A, B, C, moving A to 1 gives B, A, C, and an
  // index of 9 puts it last.
  siblings.erase(siblings.begin() + siblingIndex());
  siblings.emplace(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<SceneObject*>(this);
  const size_t slash = path.find('/');
  // "a/b/c" splits into "a" and "b/c"; without a slash the whole path is the first step.
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  // Empty steps are skipped, so "/a" and "a//b" mean "a" and "a/b", still counted from this
  // object.
  if (first == "." || first.empty()) return Find(rest);
  if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const Ref<SceneObject>& child : children_) {
    // Siblings may share a name. When the rest of the path is not under the first match, the next
    // one is tried.
    if (child->name_ != first) continue;
    if (Ref<SceneObject> found = child->Find(rest)) return found;
  }
  return {};
}

Ref<SceneObject> SceneObject::At(std::string_view childPath) const {
  Ref<SceneObject> found = Find(childPath);
  if (!found) throw std::out_of_range(Format("{0} has no child '{1}'", path(), childPath));
  return found;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  // Goes depth first: a match deep under the first child wins over the second child itself.
  for (const Ref<SceneObject>& child : children_) {
    if (child->name_ == name) return child;
    if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return {};
}

// Runs no hooks. The owner and type are set after create returns, so a component's constructor
// cannot use them. The type is kept by address and must outlive the component.
Ref<Component> SceneObject::AttachComponent(const TypeInfo& type) {
  if (!type.create) throw std::logic_error(Format("{0} cannot be created", type.name));
  Ref<Component> component(type.create());
  component->object_ = this;
  component->type_ = &type;
  components_.push_back(component);
  return component;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  Ref<Component> component = AttachComponent(type);
  ComponentHooks::Sync(*component);
  return component;
}

void SceneObject::ThrowMissingComponent(std::string_view childPath,
                                        const std::type_info& type) const {
  throw std::out_of_range(Format("{0}/{1} has no {2}", path(), childPath, TypeName(type)));
}

bool SceneObject::Send(std::string_view method, std::string_view argument) {
  bool received = false;
  // Walks a copy, since a called method may add or remove components; one destroyed on the way
  // reads false and is skipped.
  for (const Ref<Component>& component : std::vector(components_)) {
    const MethodInfo* found = component ? component->type().FindMethod(method) : nullptr;
    if (!found) continue;
    received = true;
    // An error is logged and the other components still get the message; the one that failed
    // counts as a receiver.
    Guarded(component.get(), [&] { found->call(*component, argument); });
  }
  return received;
}

bool SceneObject::HasMethod(std::string_view method) const {
  return std::ranges::any_of(components_, [method](const Ref<Component>& component) {
    return component->type().FindMethod(method) != nullptr;
  });
}

}  // namespace engine
