/*
 * Builds a tree of objects from a document in two passes. The constructor applies the document to
 * the blueprint, then makes and links each object from the top down, attaching components but only
 * queueing their fields. FillFields reads the queue once the whole tree exists, so a reference may
 * point to an object that comes later in the document. Resolve starts from the object being
 * filled, so it has meaning only during that second pass.
 */
#include "engine/assets/template_builder.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Catches only a ContentError. What the body did before the fault stays and the rest of it is
// skipped: a bad `tag` also leaves the layer and the placement unread.
template <class F>
void LoggingFaults(F&& body) {
  try {
    body();
  } catch (const ContentError& error) {
    Log::Error(error.what());
  }
}

// "Leg#2" gives "Leg". Without a '#' the whole key is kept.
std::string WithoutNumber(std::string_view key) {
  return std::string(key.substr(0, key.find('#')));
}

// As minimum x and y, then maximum x and y.
Vec4 ReadAnchors(const DataNode& node) {
  static const std::map<std::string, Vec4> kNamed{
      {"top_left", {0, 1, 0, 1}},     {"top", {0.5f, 1, 0.5f, 1}},
      {"top_right", {1, 1, 1, 1}},    {"left", {0, 0.5f, 0, 0.5f}},
      {"right", {1, 0.5f, 1, 0.5f}},  {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
      {"bottom_left", {0, 0, 0, 0}},  {"bottom", {0.5f, 0, 0.5f, 0}},
      {"bottom_right", {1, 0, 1, 0}}, {"fill", {0, 0, 1, 1}},
      {"fill_x", {0, 0.5f, 1, 0.5f}}, {"fill_y", {0.5f, 0, 0.5f, 1}},
      {"fill_top", {0, 1, 1, 1}},     {"fill_bottom", {0, 0, 1, 0}},
      {"fill_left", {0, 0, 0, 1}},    {"fill_right", {1, 0, 1, 1}}};
  if (node.isList()) {
    // Two numbers are one point used as both minimum and maximum: [0.5, 1] gives the same anchors
    // as "top".
    if (node.items().size() != 2) return node.As<Vec4>();
    const Vec2 point = node.As<Vec2>();
    return {point.x, point.y, point.x, point.y};
  }
  const auto named = kNamed.find(node.text());
  if (named == kNamed.end()) node.Fail(Format("'{0}' is not an anchor", node.text()));
  return named->second;
}

void ApplyPlacement(const DataNode& properties, SceneObject& object) {
  object.SetPivot(properties.Get("pivot", object.pivot()));
  if (const DataNode at = properties["at"]) object.SetLocalPosition(at.As<Vec3>());
  if (const DataNode anchor = properties["anchor"]) {
    const Vec4 anchors = ReadAnchors(anchor);
    object.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  } else if (properties["inset"]) {
    // An inset without an anchor is measured from all the parent's edges, so the anchors are
    // stretched over the whole parent.
    object.SetAnchors({0, 0}, {1, 1});
  }
  if (const DataNode inset = properties["inset"]) {
    const Vec4 edges = inset.As<Vec4>();
    // The edges are left, bottom, right and top, each counted inwards, hence the signs: [10, 20,
    // 30, 40] gives offsets (10, 20) and (-30, -40).
    object.SetOffsets({edges.x, edges.y}, {-edges.z, -edges.w});
  }
  if (const DataNode at = properties["at"]) object.SetAnchoredPosition(at.As<Vec3>().xy());
  object.SetSizeDelta(properties.Get("size", object.sizeDelta()));
  object.SetLocalRotation(properties.Get("rotation", Quat()));
  const DataNode scale = properties["scale"];
  // A scale of two numbers leaves depth alone: [2, 3] becomes (2, 3, 1).
  const bool flat = scale.isList() && scale.items().size() == 2;
  object.SetLocalScale(flat ? Vec3(scale.As<Vec2>(), 1) : properties.Get("scale", Vec3::One()));
}

// Like SceneObject::Find, with "Name#2" and "**/Name".
Ref<SceneObject> Follow(Ref<SceneObject> object, std::string_view path) {
  bool anyDepth = false;
  for (const std::string& step : Split(path, '/')) {
    if (!object) break;
    if (std::exchange(anyDepth, step == "**")) {
      object = object->FindDescendant(step);
    } else if (const size_t mark = step.find('#'); mark != step.npos) {
      std::vector<Ref<SceneObject>> same = object->children();
      std::erase_if(same, [&](const auto& child) { return child->name() != WithoutNumber(step); });
      // Numbers count from 1 among children of the same name, so "Leg#2" is index 1. A zero or
      // unreadable number becomes -1, which wraps to a huge index and finds nothing.
      const size_t index = ParseInt(step.substr(mark + 1)).value_or(0) - 1;
      object = index < same.size() ? same[index] : nullptr;
    } else if (!anyDepth) {
      object = object->Find(step);
    }
  }
  return object;
}

}  // namespace

TemplateBuilder::TemplateBuilder(std::string name, const DataNode& document)
    : blueprint_(std::move(name)) {
  blueprint_.ApplyFile(document);
  root_ = Build(blueprint_, nullptr);
}

Ref<SceneObject> TemplateBuilder::Build(const Blueprint& blueprint,
                                        const Ref<SceneObject>& parent) {
  Ref<SceneObject> object(new SceneObject(WithoutNumber(blueprint.key())));
  object->Link(parent, Scenes::kTemplateScene);
  // Points into blueprint_, which therefore must not change once building has begun.
  blueprints_[object] = &blueprint;

  const DataNode& properties = blueprint.properties();
  LoggingFaults([&] {
    object->name_ = properties.Get("name", object->name_);
    object->tag_ = properties.Get<std::string>("tag", "");
    object->activeSelf_ = properties.Get("active", true);
    const DataNode layer = properties["layer"];
    // The parent's own layer is settled before its children are built, so a layer passes down
    // until an object names another.
    object->layer_ = layer ? detail::ReadLayer(layer) : parent ? parent->layer_ : Layers::kDefault;
    ApplyPlacement(properties, *object);
  });
  for (const DataNode::Entry& component : blueprint.components().entries()) {
    LoggingFaults([&] { AddComponent(*object, component); });
  }

  std::vector<std::pair<Ref<SceneObject>, DataNode>> ordered;
  for (const Blueprint& child : blueprint.children()) {
    Ref<SceneObject> built = Build(child, object);
    if (const DataNode order = child.properties()["order"]) ordered.emplace_back(built, order);
  }
  // Done when all siblings exist, since an index into a half-built list would shift as more are
  // added. Children move in document order, so a later one can push an earlier one aside.
  for (const auto& [child, order] : ordered) {
    LoggingFaults([&] { child->SetSiblingIndex(order.As<int>()); });
  }
  return object;
}

void TemplateBuilder::AddComponent(SceneObject& object, const DataNode::Entry& description) {
  const DataNode& fields = description.value;
  const TypeInfo* type = TypeInfo::Find(WithoutNumber(description.key));
  if (!type || !type->create)
    fields.Fail(Format("unknown component or key '{0}'", description.key));
  // Read before the component is attached, so a bad value leaves no half-made component behind.
  const bool enabled = fields.Get("enabled", true);
  const Ref<Component> component = object.AttachComponent(*type);
  component->origin_ = fields.location();
  component->enabled_ = enabled;
  unfilled_.emplace_back(component, fields.Without("enabled"));
}

void TemplateBuilder::FillFields() {
  // Takes the queue away, so a second call has nothing to fill.
  for (const auto& [component, fields] : std::exchange(unfilled_, {})) {
    filling_ = component->object();
    for (const DataNode::Entry& field : fields.entries()) {
      LoggingFaults([&] { component->type().ReadField(field, component.get(), *this); });
    }
  }
}

Ref<SceneObject> TemplateBuilder::Resolve(const DataNode& reference) const {
  const std::string& path = reference.text();
  if (path.starts_with('@')) return FieldContext::Resolve(reference);

  Ref<SceneObject> start = filling_;
  // A leading '/' climbs to the top object of the file the reference was written in, or to the
  // root if there is none on the way. A file used inside another thus keeps its references within
  // its own part of the tree.
  while (path.starts_with('/') && start->parent() &&
         !blueprints_.at(start)->IsTopOf(reference.location().file)) {
    start = Ref(start->parent());
  }
  Ref<SceneObject> found = Follow(start, path);
  // The error ends in FillFields, so only the field with the dead reference is lost.
  if (!found) reference.Fail(Format("dead reference '{0}' from {1}", path, filling_->path()));
  return found;
}

}  // namespace engine
