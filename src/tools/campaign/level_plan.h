#pragma once

#include <optional>
#include <vector>

#include "tools/campaign/description.h"

namespace campaign {

// One target in one level.
struct Piece {
  const Target* target = nullptr;
  int wave = 0;
  std::optional<Vec3> position;  // Without one it walks a route or flies with the flock.
  DataNode row;                  // Cells that differ from its target's.
  DataNode mount;                // The node of the piece before it on which it rides.
  bool inFlock = false;
};

// What a level holds, before it is priced and written as rows.
struct LevelPlan {
  int number = 0;
  const Viewpoint* viewpoint = nullptr;
  DataNode recipe;
  std::vector<Piece> pieces;
  std::vector<int> routes;
  const Target* boss = nullptr;  // It is among the pieces too.
  bool bringsNews = false;       // Another field than the last level's, or a target not met before.
  float progress = 0;            // From 0 to 1. It rises fastest at the start.

  // A key of the recipe: a number, or a pair that grows from the first level to the last.
  float Setting(std::string_view key, float fallback) const;
  bool usesShotgun() const;
  bool isTimed() const { return recipe.Has("seconds"); }
};

// Levels 1 to `count`. One description always gives the same levels.
std::vector<LevelPlan> PlanLevels(const Description& description);

}  // namespace campaign
