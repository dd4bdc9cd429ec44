#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prelude.h"

namespace driver {

// Where a text's letters are shown once they are fitted to its rectangle; else the object's own
// rectangle, on the screen.
Rect DrawnRect(const Ref<SceneObject>& object);

// Checks that every text and button that the open panels show lies wholly on the screen, or, inside
// a clip, wholly inside that clip and the clip's visible part on the screen. Content that is larger
// than its clip, as a list or a map is, may run past the clip in the direction it is larger: what
// lies beyond is scrolled out of sight. Only what is settled counts: something that moved or faded
// between the last two frames is on its way somewhere, and is looked at when it has arrived.
class OnScreenWatch {
 public:
  // Remembers where everything was at the end of a frame.
  void Snap();
  // One line for each object out of place, naming it, its rectangle and the room it has.
  std::vector<std::string> Findings() const;

 private:
  struct Pose {
    Rect rect;
    float alpha = 0;
    bool operator==(const Pose&) const = default;
  };
  using Poses = std::unordered_map<const SceneObject*, Pose>;

  Poses last_;
  Poses before_;
};

}  // namespace driver
