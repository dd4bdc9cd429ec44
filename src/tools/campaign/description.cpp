/*
 * Reads the campaign's YAML files once, in the constructor, and then answers lookups by name.
 * Targets are merged with their kinds and checked while loading, whereas recipes stay as written
 * and are resolved whenever RecipeNamed is called. Lookups of targets and viewpoints hand out
 * references and pointers into the description's own vectors, so it has to outlive the plans made
 * from it. A name that leads nowhere fails on the node that used it, not on the list that was
 * searched.
 */
#include "tools/campaign/description.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace campaign {

namespace {

// Rows below these ids are left to hand-written tables.
constexpr int kFirstTargetId = 100'000;
constexpr int kFirstViewpointId = 1001;

DataNode ReadYaml(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("Cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return DataNode::Parse(text.str(), file.string());
}

// Lays an entry over the one of `siblings` that its `like` names, and so on down.
DataNode Inherit(const DataNode& entry, const DataNode& siblings) {
  if (!entry["like"]) return entry;
  const DataNode base = siblings[entry["like"].text()];
  if (!base) entry.Fail("There is nothing named '" + entry["like"].text() + "' to be like");
  // The name just followed is taken out of the siblings, so a loop ends in the failure above
  // instead of endless recursion: with a like b and b like a, the second visit to a no longer
  // finds b.
  return DataNode::Merge(Inherit(base, siblings.Without(entry["like"].text())), entry);
}

Target ReadTarget(const std::string& name, const DataNode& entry) {
  // This sees the merged entry, so a stray key in a kind is caught too, once a target uses that
  // kind.
  entry.AllowOnly(
      {"like", "id", "life", "value", "from", "weakSpot", "escort", "show", "row", "effects"});
  return {.name = name,
          .id = kFirstTargetId + static_cast<int>(Number(entry.Require("id"))),
          .life = static_cast<int>(Number(entry.Require("life"))),
          .value = static_cast<int>(Number(entry["value"], 0)),
          .firstLevel = static_cast<int>(Number(entry["from"], 1)),
          .hasWeakSpot = entry["weakSpot"] && entry["weakSpot"].text() == "true",
          .decoy = Number(entry["row"]["fakeTarget"], 0) != 0,
          .escort = entry["escort"],
          .show = static_cast<int>(Number(entry["show"], 0)),
          .row = entry["row"],
          .effects = entry["effects"]};
}

}  // namespace

float Number(const DataNode& node) {
  const std::string& text = node.text();
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end is compared as well: "12m"
  // reads as 12 but fails here.
  if (error != std::errc() || end != text.data() + text.size()) node.Fail("Expected a number");
  return number;
}

// The fallback stands in for an absent node only; one that is present but malformed still fails.
float Number(const DataNode& node, float fallback) { return node ? Number(node) : fallback; }

Vec3 Point(const DataNode& node) {
  const std::vector<DataNode>& items = node.items();
  if (items.size() != 3) node.Fail("Expected [x, y, z]");
  return {Number(items[0]), Number(items[1]), Number(items[2])};
}

Description::Description(const std::filesystem::path& folder)
    : levels(ReadYaml(folder / "levels.yaml")), recipes(ReadYaml(folder / "recipes.yaml")) {
  const DataNode targetFile = ReadYaml(folder / "targets.yaml");
  for (const auto& [name, entry] : targetFile["targets"].entries()) {
    targets.push_back(ReadTarget(name, Inherit(entry, targetFile["kinds"])));
    // The new target is already in the list, so it counts itself once and a second match is a
    // duplicate.
    if (std::ranges::count(targets, targets.back().id, &Target::id) > 1)
      entry.Fail("This id is taken");
  }
  const DataNode fields = ReadYaml(folder / "fields.yaml");
  for (const auto& [scene, field] : fields.entries()) {
    for (const DataNode& view : field["viewpoints"].items()) {
      // Ids run on across fields: if the first has three viewpoints they get 1001 to 1003, and the
      // next field starts at 1004. Inserting a viewpoint therefore moves the ids after it.
      const int id = kFirstViewpointId + static_cast<int>(viewpoints.size());
      viewpoints.push_back({id, scene, field, view});
    }
  }
}

const Target& Description::TargetNamed(const DataNode& name) const {
  for (const Target& target : targets) {
    if (target.name == name.text()) return target;
  }
  name.Fail("There is no target named '" + name.text() + "'");
}

const Viewpoint& Description::ViewpointNamed(const DataNode& name) const {
  for (const Viewpoint& viewpoint : viewpoints) {
    if (viewpoint.scene + "/" + viewpoint.view["name"].text() == name.text()) return viewpoint;
  }
  name.Fail("There is no viewpoint named '" + name.text() + "'");
}

std::vector<const Viewpoint*> Description::ViewpointsOf(const DataNode& scene) const {
  std::vector<const Viewpoint*> found;
  for (const Viewpoint& viewpoint : viewpoints) {
    if (viewpoint.scene == scene.text()) found.push_back(&viewpoint);
  }
  // A field without viewpoints ends here too, so callers may rely on at least one element.
  if (found.empty()) scene.Fail("There is no field named '" + scene.text() + "'");
  return found;
}

DataNode Description::RecipeNamed(const DataNode& name) const {
  if (!recipes.Has(name.text())) name.Fail("There is no recipe named '" + name.text() + "'");
  return Inherit(recipes[name.text()], recipes);
}

}  // namespace campaign
