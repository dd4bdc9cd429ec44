#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"

// A steady player. It reads the scene to decide, but acts only by touch.
namespace driver {

// What to aim at. With neither set, the best target of the moment.
struct Quarry {
  // A part of the name of a target's model, or of its path.
  std::string name;
  std::optional<Vec3> point;
};

// Puts the finger down and drags until the shot would hit, and leaves it there. False if the
// battle ends first.
bool Aim(const Quarry& quarry = {});
// Aims, releases, and waits for the next turn.
void Shoot(const Quarry& quarry = {});
// Shoots until the battle ends.
void Hunt();

}  // namespace driver
