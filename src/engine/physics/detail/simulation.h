#pragma once

class btDiscreteDynamicsWorld;

namespace engine::physics {

// The world that free bodies move in. It advances with every frame in which one of them is awake,
// after the animation, so that a fall stays smooth in slow motion.
btDiscreteDynamicsWorld& World();

}  // namespace engine::physics
