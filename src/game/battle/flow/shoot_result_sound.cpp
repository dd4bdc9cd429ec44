/*
 * Turns a kill count and hit ratio, or a pistol total, into one voice clip.
 */
#include "game/battle/flow/shoot_result_sound.h"

#include "game/app/app.h"

using namespace Tarsk::GlobalConstans;

void ShootResultSound::PlayScoreSounds(int numberOfHitted, float hitRatio) {
  if (numberOfHitted == 0) return;
  if (numberOfHitted == 1) return PlaySound(hitRatio > 1 ? VO_X10POINT_01 : VO_X10POINT_00);
  PlaySound(numberOfHitted == 2 ? VO_X10POINT_02 : VO_X10POINT_01);
}

void ShootResultSound::PlayScoreSoundsWithPistol(int score) {
  // The bounds are inclusive: 10 plays the first clip, 20 the second, 21 the third.
  PlaySound(score <= 10 ? VO_X10POINT_00 : score <= 20 ? VO_X10POINT_01 : VO_X10POINT_02);
}
