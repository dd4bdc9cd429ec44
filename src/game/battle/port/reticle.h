#pragma once

// What the crosshair shows; its clips bear these names.
enum class Bow_Anim { idle, pull, shoot, shake, intro, hit, end, stand, fastShoot };

// A crosshair in front of the shooter's eye, as the shooter sees it: it plays a clip for each
// phase of a shot. The battle's crosshairs are the ones.
class Reticle {
 public:
  virtual ~Reticle() = default;

  virtual void PlayAnim(Bow_Anim toStatus) = 0;
  virtual void OnChangeShotGun() {}
};
