/*
 * Copies in two passes. CopyTree builds the objects and components and notes each source with its
 * copy in copies_; CopyFields then fills in the described fields with that map at hand. The
 * finished tree is linked to its place last.
 */
#include "engine/core/object_copier.h"

#include "engine/core/scenes.h"

namespace engine {

Ref<SceneObject> ObjectCopier::Copy(const SceneObject& source, const Ref<SceneObject>& parent) {
  ObjectCopier copier;
  Ref<SceneObject> copy = copier.CopyTree(source);
  // Waits for the whole tree, since a field may refer to an object that is copied later.
  copier.CopyFields();
  copy->name_ += "(Clone)";
  copy->Link(parent, Scenes::activeId());
  return copy;
}

std::vector<Ref<SceneObject>> ObjectCopier::CopyAsRoots(const SceneObject& source, int scene) {
  ObjectCopier copier;
  std::vector<Ref<SceneObject>> roots;
  // One copier serves all the children, so references between siblings also find their copies.
  for (const Ref<SceneObject>& child : source.children_) roots.push_back(copier.CopyTree(*child));
  copier.CopyFields();
  for (const Ref<SceneObject>& root : roots) root->Link(nullptr, scene);
  return roots;
}

Ref<SceneObject> ObjectCopier::CopyTree(const SceneObject& source) {
  Ref<SceneObject> handle(new SceneObject(source.name_));
  SceneObject& copy = *handle;
  copies_.emplace(&source, &copy);
  copy.tag_ = source.tag_;
  copy.layer_ = source.layer_;
  copy.activeSelf_ = source.activeSelf_;
  copy.offset_ = source.offset_;
  copy.rotation_ = source.rotation_;
  copy.scale_ = source.scale_;
  copy.anchorMin_ = source.anchorMin_;
  copy.anchorMax_ = source.anchorMax_;
  copy.pivot_ = source.pivot_;
  copy.sizeDelta_ = source.sizeDelta_;

  for (const Ref<Component>& from : source.components_) {
    // Attached without ComponentHooks::Sync, which AddComponent would call; the copy has to stay
    // asleep.
    Ref<Component> to = copy.AttachComponent(from->type());
    to->enabled_ = from->enabled_;
    to->origin_ = from->origin_;
    copies_.emplace(from.get(), to.get());
    components_.emplace_back(from, std::move(to));
  }
  // The 0 is a filler: isTemplate and SetParent read the scene at the root.
  for (const Ref<SceneObject>& child : source.children_) CopyTree(*child)->Link(handle, 0);
  return handle;
}

void ObjectCopier::CopyFields() const {
  for (const auto& [from, to] : components_) from->type().CopyFields(from.get(), to.get(), copies_);
}

}  // namespace engine
