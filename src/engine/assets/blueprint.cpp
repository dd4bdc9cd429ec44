/*
 * Resolves layered descriptions into a tree of objects. Apply flattens `extends` into layers,
 * bases first, and remembers them; ApplyLayer then sorts each key into properties, components,
 * children or exposed settings, with later layers winning. Children are blueprints themselves and
 * go through Apply in turn. As soon as a new layer asks for a generator, the object is emptied and
 * rebuilt from its remembered layers, so those have to hold whatever was applied from outside.
 */
#include "engine/assets/blueprint.h"

#include <algorithm>
#include <array>

#include "engine/assets/content.h"
#include "engine/assets/generators.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::array kProperties{"name",  "tag",  "layer", "active", "at",    "rotation",
                                 "scale", "size", "pivot", "anchor", "inset", "order"};
constexpr std::string_view kAnyDepth = "**/";
constexpr size_t kLongestChain = 100;

bool IsProperty(std::string_view key) { return std::ranges::count(kProperties, key) > 0; }

bool IsRemoval(const DataNode& value) { return value.isScalar() && value.text() == "remove"; }

std::vector<DataNode> OneOrMany(const DataNode& node) {
  return node.isScalar() ? std::vector{node} : node.items();
}

DataNode Nest(std::string key, const DataNode& value) {
  return DataNode::Map({{std::move(key), value}}, value.location());
}

}  // namespace

bool Blueprint::IsTopOf(std::string_view file) const { return std::ranges::count(files_, file); }

void Blueprint::ApplyFile(const DataNode& document) {
  files_.push_back(document.location().file);
  // Starting the chain with the file itself catches a template that extends itself directly.
  Apply(document, {document.location().file});
}

void Blueprint::Apply(const DataNode& description, const Chain& chain) {
  size_t first = layers_.size();
  Flatten(description, chain, layers_);

  const auto generates = [](const Layer& layer) {
    return std::ranges::any_of(layer.description.entries(),
                               [](const auto& entry) { return FindGenerator(entry.key); });
  };
  if (std::any_of(layers_.begin() + first, layers_.end(), generates)) {
    // What is generated lies under everything that is written, so the object is made afresh.
    properties_ = components_ = exposed_ = {};
    children_.clear();
    RunGenerators();
    first = 0;
  }
  for (const Layer& layer : std::vector(layers_.begin() + first, layers_.end())) ApplyLayer(layer);
}

void Blueprint::Flatten(const DataNode& description, const Chain& chain,
                        std::vector<Layer>& layers) {
  for (const DataNode& name : OneOrMany(description["extends"])) {
    const std::optional<DataNode> base = Content::Yaml("templates", name.text());
    if (!base) name.Fail(Format("there is no template '{0}'", name.text()));
    const std::string_view file = base->location().file;
    // Only the files on the way here count, as each branch has its own copy of the chain. Two
    // bases may therefore share a third.
    if (std::ranges::count(chain, file)) name.Fail(Format("'{0}' extends itself", name.text()));
    files_.push_back(file);
    Chain longer = chain;
    longer.push_back(file);
    Flatten(*base, longer, layers);
  }
  // Goes in after its bases so that it overrides them: for a description extending B and C the
  // order is B, C, then itself.
  layers.push_back({description, chain});
}

void Blueprint::RunGenerators() {
  DataNode requests;
  for (const Layer& layer : layers_) {
    for (const auto& [key, value] : layer.description.entries()) {
      // Requests are merged over all layers before anything runs, so a later layer can change part
      // of an inherited recipe, or cancel it with "remove".
      if (FindGenerator(key)) requests = DataNode::Merge(requests, Nest(key, value));
    }
  }
  for (const auto& [key, value] : requests.entries()) {
    if (!value || IsRemoval(value)) continue;
    // A bad recipe costs the template its model, not its existence.
    Guarded(nullptr, [&] {
      std::vector<Layer> generated;
      Flatten(Generate(key, value), layers_.back().chain, generated);
      // Generated layers are applied but not added to layers_, so a rebuild generates them afresh
      // instead of piling them up.
      for (const Layer& layer : generated) ApplyLayer(layer);
    });
  }
}

void Blueprint::ApplyLayer(const Layer& layer) {
  const DataNode& description = layer.description;
  // Done before the loop, so that a layer can set a key that it exposes itself.
  if (description.Has("expose")) exposed_ = DataNode::Merge(exposed_, description["expose"]);
  // An inset replaces the inherited position and size. Since this precedes the loop, an `at` or
  // `size` in the same layer still takes effect.
  if (description.Has("inset")) properties_ = properties_.Without("at").Without("size");

  std::vector<DataNode::Entry> settings;
  for (const DataNode::Entry& entry : description.entries()) {
    if (entry.key == "extends" || entry.key == "expose" || FindGenerator(entry.key)) continue;
    if (entry.key == "children") {
      for (const auto& [path, child] : entry.value.entries()) ApplyChild(path, child, layer.chain);
    } else if (IsProperty(entry.key)) {
      ApplyProperty(entry);
    } else if (exposed_.Has(entry.key)) {
      settings.push_back(entry);
    } else {
      ApplyComponent(entry);
    }
  }
  // Exposed settings wait until the layer's own children and components are in place, whatever
  // order they were written in.
  for (const auto& [key, value] : settings) {
    for (const DataNode& target : OneOrMany(exposed_[key]))
      ApplyExposed(target, value, layer.chain);
  }
}

void Blueprint::ApplyProperty(const DataNode::Entry& property) {
  properties_ = properties_.With(property.key, property.value);
}

void Blueprint::ApplyComponent(const DataNode::Entry& component) {
  if (IsRemoval(component.value)) {
    // An empty value adds a component that is not there yet but leaves an existing one as it was.
    components_ = components_.Without(component.key);
  } else if (component.value || !components_.Has(component.key)) {
    components_ = DataNode::Merge(components_, Nest(component.key, component.value));
  }
}

void Blueprint::ApplyChild(std::string path, const DataNode& description, const Chain& chain) {
  if (path.starts_with(kAnyDepth)) {
    const size_t end = std::min(path.find('/', kAnyDepth.size()), path.size());
    const std::string key = path.substr(kAnyDepth.size(), end - kAnyDepth.size());
    const std::optional<std::string> found = PathOfDescendant(key);
    if (!found) description.Fail(Format("{0} has no descendant '{1}'", key_, key));
    path = *found + path.substr(end);
  }
  const size_t slash = path.find('/');
  const std::string key = path.substr(0, slash);
  auto child = std::ranges::find(children_, key, &Blueprint::key_);
  // Only the last step of a path may create a child. A missing one on the way, or one to be
  // removed, is an error.
  if (child == children_.end() && (slash != path.npos || IsRemoval(description))) {
    description.Fail(Format("{0} has no child '{1}'", key_, key));
  }
  if (slash != path.npos) {
    // Handles one step per call: "Body/Arm/Hand" gives Body a description with the child
    // "Arm/Hand". Going through Apply makes Body remember it for a rebuild.
    child->Apply(Nest("children", Nest(path.substr(slash + 1), description)), chain);
  } else if (IsRemoval(description)) {
    children_.erase(child);
  } else {
    (child == children_.end() ? children_.emplace_back(key) : *child).Apply(description, chain);
  }
}

void Blueprint::ApplyExposed(const DataNode& target, const DataNode& value, Chain chain) {
  const std::vector<std::string> steps = Split(target.text(), '.');
  if (steps.size() < 2) target.Fail("an exposed key leads to 'Child.key' or '.Component.field'");
  if (chain.size() > kLongestChain) target.Fail("an exposed key leads back to itself");
  // Each hop lengthens the chain by one entry, which is how the limit above stops keys that expose
  // each other in a circle.
  chain.emplace_back();

  DataNode description = value;
  // Wraps from the inside out: "Lamp.Light.range" becomes Light: {range: value} for the child
  // Lamp. A leading dot leaves the first step empty and means this object.
  for (size_t i = steps.size() - 1; i > 0; --i) description = Nest(steps[i], description);
  if (steps[0].empty()) {
    ApplyLayer({description, chain});
  } else {
    ApplyChild(steps[0], description, chain);
  }
}

std::optional<std::string> Blueprint::PathOfDescendant(std::string_view key) const {
  // Depth first, so a match deep inside an earlier child wins over a later direct child.
  for (const Blueprint& child : children_) {
    if (child.key_ == key) return child.key_;
    if (const auto rest = child.PathOfDescendant(key)) return child.key_ + "/" + *rest;
  }
  return std::nullopt;
}

}  // namespace engine
