#pragma once

// The voices that praise a shot.
namespace ShootResultSound {

void PlayScoreSounds(int numberOfHitted, float hitRatio);
void PlayScoreSoundsWithPistol(int score);

}  // namespace ShootResultSound
