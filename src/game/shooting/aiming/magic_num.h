#pragma once

#include "engine/prelude.h"

// The fixed numbers of aiming.
namespace MagicNum {

// The shooter's resting angles, and those of a room battle.
inline constexpr Vec3 ShooterInitAngle{0, 0, 0};
inline constexpr Vec3 ShooterInitAngleSpecial{6, 0, 0};
// In crosshair radii: a finger nearer than this hides the crosshair.
inline constexpr float Render_Disappear_Radio_Out = 3.5f;
inline constexpr float CrossHair_Radius = 0.1f;
// Frames between the kick of the weapon and the launch of its projectile.
inline constexpr int BOW_LOOSE_FRAME = 3;
// The follow camera stays this far behind on its wide tracks.
inline constexpr float TRACK_DISTANCE = 30;
inline constexpr float TRACK_CAMERA_START_DELAY = 0.2f;
inline constexpr float TRACK_CAMERA_TRACK_DURATION = 1.5f;
inline constexpr float TRACK_CAMERA_MISS_TARGET_DURATION = 0.6f;
inline constexpr float TRACT_CAMERA_OFFSET_HEIGHT = 2;
inline constexpr float TRACT_CAMERA_OFFSET_Z = -10;
inline constexpr float DRAW_CAMERA_FOV = 34;
inline constexpr float ARROW_FLIGHT_ROTATE_SPEED = 3;

}  // namespace MagicNum
