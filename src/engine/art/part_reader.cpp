/*
 * Turns one written part into a shape in its carrier's space. Read makes the solid and then
 * applies placement, repeats, noise, paint, mottling and mirroring in that order. Groups call Read
 * again for their members, and `include` builds a whole other model. Solids written as rows share
 * ReadRows, which sorts numbers, colours and bones. The model must already hold its nodes, since
 * bones are looked up by name and their matrices are used.
 */
#include "engine/art/part_reader.h"

#include <cctype>

#include "engine/art/paint.h"
#include "engine/assets/codec.h"
#include "engine/core/format.h"

namespace engine::art {
namespace {

constexpr int kDefaultSides = 8;
constexpr int kMaxSides = 64;
constexpr int kMaxSteps = 16;
constexpr int kMaxRepeats = 256;
constexpr size_t kMaxFaces = 100'000;

int ReadSides(const DataNode& part) {
  return ReadCount(part, "sides", kDefaultSides, 3, kMaxSides);
}

// The fallback differs by solid: extrusions run along x and lathes turn about y.
Axis ReadAxis(const DataNode& part, Axis fallback) {
  const DataNode axis = part["axis"];
  if (!axis) return fallback;
  if (axis.text() == "x") return Axis::X;
  if (axis.text() == "y") return Axis::Y;
  if (axis.text() != "z") axis.Fail("an axis is x, y or z");
  return Axis::Z;
}

Shape ReadExtrusion(const DataNode& part, Color color) {
  const auto outline = part["extrude"].As<std::vector<Vec2>>();
  if (outline.size() < 3) part["extrude"].Fail("an outline needs at least 3 points");
  return Extrude(outline, part.Require("width").As<float>(), part.Get("bevel", 0.0f),
                 ReadAxis(part, Axis::X), color);
}

// Each copy is the one before it, placed once more.
Shape Repeated(Shape shape, const DataNode& repeat) {
  // The count includes the original: 3 with `at` [1, 0, 0] leaves copies shifted by 0, 1 and 2,
  // and 0 gives an empty shape. The part has already been placed, so a rotation swings the copies
  // around the carrier's origin, not around the part's own centre.
  repeat.AllowOnly({"count", "at", "rotation", "scale"});
  const Mat4 step = ReadPlacement(repeat);
  Shape all;
  for (int left = ReadCount(repeat, "count", 2, 0, kMaxRepeats); left > 0; --left) {
    all.Append(shape);
    // Checked after each copy, so that a large shape stops early instead of growing through all
    // its repeats. Nested repeats multiply their faces.
    if (all.faces.size() > kMaxFaces) repeat.Fail("this makes too many faces");
    shape.Transform(step);
  }
  return all;
}

}  // namespace

Shape PartReader::Read(const DataNode& part, Color color) const {
  part.AllowOnly({"loft",  "lathe", "extrude", "box",    "blob",  "sheet",  "include",
                  "parts", "sides", "steps",   "square", "keel",  "bands",  "axis",
                  "width", "bevel", "taper",   "detail", "color", "at",     "rotation",
                  "scale", "noise", "seed",    "mottle", "paint", "repeat", "mirror"});
  const auto seed = part.Get<uint32_t>("seed", 0);
  Shape shape = ReadSolid(part, part.Get("color", color));
  // Everything after this step works in the space around the part. Paint therefore measures
  // heights and distances across all the copies together, not within each one.
  shape.Transform(ReadPlacement(part));
  if (part["repeat"]) shape = Repeated(std::move(shape), part["repeat"]);
  if (part["noise"]) shape.Roughen(part["noise"].As<float>(), seed);
  Paint(shape, part["paint"]);
  if (part["mottle"]) shape.Mottle(part["mottle"].As<float>(), seed);
  // Comes last so that the image repeats the finished surface, paint included. This serves parts
  // inside groups; for a part listed directly in the recipe, ReadPart removes the key and places
  // the image itself.
  if (part.Get("mirror", false)) shape.Append(Mirrored(shape));
  return shape;
}

Shape PartReader::Mirrored(Shape shape) const {
  shape.Transform(Mat4::Scale({-1, 1, 1}));
  // Points on a node without a twin, such as a spine, keep their binding, and so do unbound
  // points.
  const auto swap = [&](int& node) {
    if (node != Model::kNoNode && model_.nodes[node].twin != Model::kNoNode) {
      node = model_.nodes[node].twin;
    }
  };
  for (Shape::Point& point : shape.points) {
    swap(point.binding.first);
    swap(point.binding.second);
  }
  return shape;
}

// The first key found in this order decides, so a part with both `loft` and `box` becomes a loft.
Shape PartReader::ReadSolid(const DataNode& part, Color color) const {
  if (part["loft"]) return ReadLoft(part, color);
  if (part["lathe"]) return ReadLathe(part, color);
  if (part["extrude"]) return ReadExtrusion(part, color);
  if (part["sheet"]) return ReadSheet(part, color);
  // The included model keeps its own colours, as `color` is not passed on. Merged has cleared its
  // bones, so it moves rigidly with this part's node.
  if (part["include"]) return Model::Build(part["include"]).Merged();
  if (part["parts"]) return ReadGroup(part["parts"], color);
  if (const DataNode size = part["box"]) {
    return BevelledBox(size.As<Vec3>(), part.Get("bevel", 0.0f), part.Get("taper", Vec2::One()),
                       color);
  }
  if (const DataNode radii = part["blob"]) {
    return Blob(radii.As<Vec3>(), ReadCount(part, "detail", 2, 0, kMaxBlobDetail), color);
  }
  part.Fail("a part needs one of loft, lathe, extrude, box, blob, sheet, include and parts");
}

Shape PartReader::ReadLoft(const DataNode& part, Color color) const {
  std::vector<Section> sections;
  for (const Row& row : ReadRows(part["loft"], 2, 4, 5, color)) {
    sections.push_back(
        {Position(row), {row.numbers[3], row.numbers.back()}, row.color, row.binding});
  }
  return Loft(sections, {.sides = ReadSides(part),
                         .steps = ReadCount(part, "steps", 1, 1, kMaxSteps),
                         .square = part.Get("square", 0.0f),
                         .keel = part.Get("keel", 0.0f),
                         .bands = part["bands"].As<std::optional<Color>>()});
}

Shape PartReader::ReadLathe(const DataNode& part, Color color) const {
  std::vector<ProfilePoint> profile;
  for (const Row& row : ReadRows(part["lathe"], 2, 2, 2, color)) {
    profile.push_back({row.numbers[0], row.numbers[1], row.color});
  }
  return Lathe(profile, ReadSides(part), ReadAxis(part, Axis::Y));
}

Shape PartReader::ReadSheet(const DataNode& part, Color color) const {
  std::vector<Shape::Point> outline;
  for (const Row& row : ReadRows(part["sheet"], 3, 3, 3, color)) {
    outline.push_back({Position(row), row.binding});
  }
  return Sheet(outline, color);
}

// Members may be a list or a map, whose names are not used here. They are read in the group's
// space, and the group's own placement, paint and other keys are applied afterwards by the Read
// that called for the solid.
Shape PartReader::ReadGroup(const DataNode& parts, Color color) const {
  Shape group;
  if (parts.isList()) {
    for (const DataNode& part : parts.items()) group.Append(Read(part, color));
  } else {
    for (const auto& [name, part] : parts.entries()) group.Append(Read(part, color));
  }
  return group;
}

// `color` is a running value: a colour written in one row also holds for the rows after it, until
// another replaces it. A binding, by contrast, starts unbound in each row.
std::vector<PartReader::Row> PartReader::ReadRows(const DataNode& list, size_t minRows,
                                                  size_t minNumbers, size_t maxNumbers,
                                                  Color color) const {
  if (list.items().size() < minRows) list.Fail(Format("expected at least {0} rows", minRows));
  std::vector<Row> rows;
  for (const DataNode& written : list.items()) {
    Row row;
    for (const DataNode& item : written.items()) {
      if (item.text().starts_with('#')) {
        color = item.As<Color>();
      } else if (std::isalpha(static_cast<unsigned char>(item.text()[0]))) {
        row.binding = ReadBinding(item);
      } else {
        row.numbers.push_back(item.As<float>());
      }
    }
    if (row.numbers.size() < minNumbers) written.Fail("this row has too few numbers");
    if (row.numbers.size() > maxNumbers) written.Fail("this row has too many numbers");
    row.color = color;
    rows.push_back(std::move(row));
  }
  return rows;
}

// "Hips+Chest" binds to both nodes, and "Chest" alone fills both places with the same one. Without
// a plus, substr up to npos takes the whole word.
Binding PartReader::ReadBinding(const DataNode& word) const {
  const auto bone = [&](const std::string& name) {
    return ReadNodeName(model_, DataNode::Scalar(name, word.location()));
  };
  const size_t plus = word.text().find('+');
  const int first = bone(word.text().substr(0, plus));
  return {first, plus == std::string::npos ? first : bone(word.text().substr(plus + 1))};
}

// A bound row is written in the space of its first bone. It goes through the model's space into
// the carrier's, because AddPiece later applies the carrier's matrix to the whole part. With a
// bone at (0, 1, 0) and no carrier, (0, 0.2, 0) becomes (0, 1.2, 0).
Vec3 PartReader::Position(const Row& row) const {
  const Vec3 written(row.numbers[0], row.numbers[1], row.numbers[2]);
  if (!row.binding.bound()) return written;
  const Vec3 inModel = model_.ToModel(row.binding.first).MultiplyPoint(written);
  return model_.ToModel(node_).inverse().MultiplyPoint(inModel);
}

// While nodes are being read, only earlier ones can be found. This keeps parents ahead of their
// children and rules out a node that is its own ancestor.
int ReadNodeName(const Model& model, const DataNode& name) {
  if (!name) return Model::kNoNode;
  const int node = model.FindNode(name.text());
  if (node == Model::kNoNode) name.Fail("there is no node '" + name.text() + "' before this");
  return node;
}

Mat4 ReadPlacement(const DataNode& map) {
  return Mat4::TRS(map.Get("at", Vec3()), Quat::Euler(map.Get("rotation", Vec3())),
                   map.Get("scale", Vec3::One()));
}

// Both limits are allowed values. The fallback should lie within them too, since a failure is
// reported at the key, which is absent when the fallback is used.
int ReadCount(const DataNode& map, std::string_view key, int fallback, int min, int max) {
  const int count = map.Get(key, fallback);
  if (count < min || count > max) {
    map[key].Fail(Format("{0} must be from {1} to {2}", std::string(key), min, max));
  }
  return count;
}

}  // namespace engine::art
