#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace engine {

// The dome and the clouds that an environment's sky is drawn with.
class Sky {
 public:
  Sky();

  // The clouds stand at `distance` from the viewer, wherever that is.
  void Submit(DrawList& list, const Environment& environment, float distance) const;

 private:
  // Adds the runs of the dome's wedges that the view sees, as they look from `distance`.
  void SubmitDome(DrawList& list, const Asset<Material>& air, float distance) const;

  // A band's turn of the dome, between two heights.
  struct Wedge {
    // What directions it spans.
    Bounds directions;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // Laid out by band and then by wedge, so that neighbouring wedges are a run.
  Mesh dome_;
  std::vector<Wedge> wedges_;
  std::vector<Mesh> clouds_;
};

}  // namespace engine
