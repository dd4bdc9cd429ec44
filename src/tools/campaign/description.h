#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"

namespace campaign {

using engine::DataNode;
using engine::Vec3;

float Number(const DataNode& node);
float Number(const DataNode& node, float fallback);
Vec3 Point(const DataNode& node);

// Something to shoot at: an entry of targets.yaml, laid over its kind.
struct Target {
  std::string name;
  int id = 0;
  int life = 0;  // A hit with the recommended weapon takes 100.
  int value = 0;
  int firstLevel = 0;
  bool hasWeakSpot = false;
  bool decoy = false;  // It neither scores nor has to be shot.
  DataNode escort;     // The name of what follows a boss.
  int show = 0;        // A boss adds this to its viewpoint's CameraAniamtion id.
  DataNode row;        // Cells of its TargetData row...
  DataNode effects;    // ...and of its TargetEffectConfigure row.
};

// One place in a field from which levels are played.
struct Viewpoint {
  int id = 0;  // Also that of its FieldShapeData and BirdFlock rows.
  std::string scene;
  DataNode field;
  DataNode view;

  Vec3 eye() const { return Point(view["eye"]); }
  int RouteId(size_t index) const { return id * 100 + static_cast<int>(index); }
};

// The files of content/campaign. A fault in them throws a ContentError.
class Description {
 public:
  explicit Description(const std::filesystem::path& folder);

  const Target& TargetNamed(const DataNode& name) const;
  // The name is "scene/viewpoint".
  const Viewpoint& ViewpointNamed(const DataNode& name) const;
  std::vector<const Viewpoint*> ViewpointsOf(const DataNode& scene) const;
  DataNode RecipeNamed(const DataNode& name) const;

  DataNode levels;
  DataNode recipes;
  std::vector<Target> targets;
  std::vector<Viewpoint> viewpoints;
};

}  // namespace campaign
