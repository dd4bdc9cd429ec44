#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/art/landscape/relief.h"
#include "engine/art/landscape/scatter.h"
#include "engine/art/shape.h"
#include "engine/render/mesh.h"

namespace engine::art {

// All that a recipe of content/landscapes describes, ready to be drawn, hit and walked on.
class Landscape {
 public:
  // The copies of one model.
  struct Planting {
    Asset<Mesh> mesh;
    std::vector<Placement> placements;
    bool groundCover = false;  // Small things, which cast no shadows.
  };

  // Takes a recipe whose parameters are filled in.
  explicit Landscape(const DataNode& recipe);

  Relief relief;

  Shape ground;
  // The ground again, in squares small enough to cull.
  std::vector<Asset<Mesh>> groundTiles;
  // The part of the ground in and near the clearings.
  Shape walkable;
  Shape water;
  Shape horizon;
  std::vector<Planting> plantings;
  // What stops a shot, by the name of its surface.
  std::map<std::string, Shape> obstacles;

 private:
  void BuildGround(const DataNode& recipe);
  void PaintGround(const DataNode& recipe);
  void CutTiles();
  void BuildWater(const DataNode& recipe);
  void Plant(const std::string& name, const DataNode& rule);
};

}  // namespace engine::art
