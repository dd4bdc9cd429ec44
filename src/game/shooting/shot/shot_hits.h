#pragma once

#include "game/battle/state/shoot_data.h"

// What a shot's records say about the targets that it hit, and how a hit is dealt to one.

// The first hit on a target that the player must not shoot; none when there is none.
ShootResultPtr GetObstacleHitTarget(const ShootData& shot);
// The first hit on a monster or an enemy; none when there is none.
ShootResultPtr IsHitEnemy(const ShootData& shot);
// Notes whether a fruit is among the targets.
void anaylise(ShootData& shot);

// Deals the weapon's damage, times the score of the collider. `index` counts the shot's hits.
void ApplyHit(TargetObject& target, const ShootDataPtr& shot, const ShootResultPtr& hit, int index);
