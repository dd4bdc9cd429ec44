/*
 * Turns nodes of a YAML document into engine values such as vectors, rotations, colours, curves
 * and layer masks. Codec<T>::Read calls the ReadPlain overload for the field's type, and several
 * overloads build on others through As<T>(). A list of the wrong length, or an unknown colour,
 * layer or template, ends in a ContentError at the node's place.
 */
#include "engine/assets/codec.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// Fills `values` from a list of at least `fewest` numbers; the rest keep what they hold.
void ReadNumbers(const DataNode& node, size_t fewest, std::initializer_list<float*> values) {
  const std::vector<DataNode>& items = node.items();
  if (items.size() < fewest || items.size() > values.size()) {
    node.Fail(Format("expected a list of {0} numbers", values.size()));
  }
  for (size_t i = 0; i < items.size(); ++i) *values.begin()[i] = items[i].As<float>();
}

void ReadVector(const DataNode& node, size_t fewest, std::initializer_list<float*> values) {
  // Zeroing first lets a short list leave the tail at 0: for a Vec3, [1, 2] gives (1, 2, 0), while
  // the plain number 3 gives (3, 3, 3).
  for (float* value : values) *value = node.isList() ? 0 : node.As<float>();
  if (node.isList()) ReadNumbers(node, fewest, values);
}

}  // namespace

// This base context has no object to start a path from, so it takes only "@" references;
// DataNode::As and Get read with it. "@Folder/Name" looks up "Folder/Name".
Ref<SceneObject> FieldContext::Resolve(const DataNode& reference) const {
  const std::string& text = reference.text();
  if (!text.starts_with('@')) reference.Fail("only a template (\"@path\") can be named here");
  Ref<SceneObject> found = Resources::Template(text.substr(1));
  if (!found) reference.Fail(Format("there is no template '{0}'", text.substr(1)));
  return found;
}

namespace detail {

void ReadPlain(const DataNode& node, Vec2& value) { ReadVector(node, 2, {&value.x, &value.y}); }

void ReadPlain(const DataNode& node, Vec3& value) {
  ReadVector(node, 2, {&value.x, &value.y, &value.z});
}

void ReadPlain(const DataNode& node, Vec4& value) {
  ReadVector(node, 4, {&value.x, &value.y, &value.z, &value.w});
}

void ReadPlain(const DataNode& node, Quat& value) {
  // A lone number turns about z: 90 becomes Euler(0, 0, 90).
  value = Quat::Euler(node.isList() ? node.As<Vec3>() : Vec3(0, 0, node.As<float>()));
}

void ReadPlain(const DataNode& node, Color& value) {
  if (!node.isList()) {
    const std::optional<Color> color = Color::Parse(node.text());
    if (!color) node.Fail(Format("'{0}' is not a colour", node.text()));
    value = *color;
    return;
  }
  // Alpha is set before the list is read, so [r, g, b] ends with 1 and a fourth number overwrites
  // it.
  value.a = 1;
  ReadNumbers(node, 3, {&value.r, &value.g, &value.b, &value.a});
}

void ReadPlain(const DataNode& node, Rect& value) {
  ReadNumbers(node, 4, {&value.x, &value.y, &value.width, &value.height});
}

void ReadPlain(const DataNode& node, Curve& value) {
  if (node.isMap()) {
    node.AllowOnly({"linear"});
    value = Curve::Linear(node.Require("linear").As<std::vector<Vec2>>());
  } else {
    value = node.isList() ? Curve::Smooth(node.As<std::vector<Vec2>>())
                          : Curve::Constant(node.As<float>());
  }
}

void ReadPlain(const DataNode& node, LayerMask& value) {
  value = {};
  if (node.isMap()) {
    node.AllowOnly({"except"});
    // The inner value is read by this same function and then inverted, so {except: [A, B]} is
    // every layer but A and B.
    value = ~node.Require("except").As<LayerMask>();
  } else if (node.isList()) {
    for (const DataNode& layer : node.items()) value = value | LayerMask::Of(ReadLayer(layer));
  } else {
    value = node.text() == "all" ? LayerMask::All() : LayerMask::Of(ReadLayer(node));
  }
}

int ReadLayer(const DataNode& node) {
  // Text that parses as a number is taken as an index and range-checked; it is not looked up as a
  // name.
  if (ParseLong(node.text())) return static_cast<int>(ReadInteger(node, 0, Layers::kCount - 1));
  const int layer = Layers::Find(node.text());
  if (layer < 0) node.Fail(Format("there is no layer '{0}'", node.text()));
  return layer;
}

}  // namespace detail
}  // namespace engine
