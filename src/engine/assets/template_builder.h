#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/blueprint.h"
#include "engine/core/component.h"

namespace engine {

// Turns a document into a dormant tree of objects. Each bad property, component or field is logged
// and left out; a document whose structure is broken is a ContentError.
class TemplateBuilder final : private FieldContext {
 public:
  // Makes the objects and their components.
  TemplateBuilder(std::string name, const DataNode& document);

  const Ref<SceneObject>& root() const { return root_; }

  // A step of its own, so that templates which refer to each other can find this one first.
  void FillFields();

 private:
  Ref<SceneObject> Build(const Blueprint& blueprint, const Ref<SceneObject>& parent);
  void AddComponent(SceneObject& object, const DataNode::Entry& description);
  Ref<SceneObject> Resolve(const DataNode& reference) const override;

  Blueprint blueprint_;
  Ref<SceneObject> root_;
  std::unordered_map<Ref<SceneObject>, const Blueprint*> blueprints_;
  std::vector<std::pair<Ref<Component>, DataNode>> unfilled_;
  Ref<SceneObject> filling_;
};

}  // namespace engine
