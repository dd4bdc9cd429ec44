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
  Mesh dome_;
  std::vector<Mesh> clouds_;
};

}  // namespace engine
