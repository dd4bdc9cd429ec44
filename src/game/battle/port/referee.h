#pragma once

#include <map>

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"
#include "game/data/tables/data_manager.h"

class LifeBar;
class PlayerInfo;
class Shooter;
class TargetObject;

// The one who runs a battle, as the targets, the creatures and the projectiles see it: what they
// may ask about the round and where the hunter stands, and what they report. The battle's mediator
// is one; its reports reach the mode's view through it.
class Referee {
 public:
  virtual ~Referee() = default;

  // The round.
  virtual Row<pellam::ChallengeDataDefine> challengeRow() const = 0;
  virtual Ref<PlayerInfo> player() const = 0;
  virtual bool isTimed() const = 0;
  // The end has been decided, though it may not be on the screen yet.
  virtual bool ended() const = 0;
  // The shot that is, or was last, being scored.
  virtual ShootDataPtr ScoredShot() const = 0;
  // Whether the view shows a level's score bar; a room battle has none.
  virtual bool showsScore() const = 0;

  // Where the hunter stands, and what stands around.
  virtual Ref<Shooter> hunter() const = 0;
  // Whether the hunter's shot is still on its way; false with no hunter.
  virtual bool shotInFlight() const = 0;
  // The parent of all targets.
  virtual Ref<SceneObject> targetRoot() const = 0;

  // Reports. The end of a shot's camera track.
  virtual void RoundFinish() = 0;
  // A target that held the round has gone without a shot; 0 spends no bullet.
  virtual void NextRoundStart(int costBullet) = 0;
  // A target has escaped, or died outside a shot.
  virtual void MatchEndForBottle() = 0;
  virtual void OnTargetAutoDestory() = 0;
  // The player has been struck, or the level is lost some other way.
  virtual void FailAction() = 0;
  virtual void HitObstcleGameOver() = 0;
  // A target has dropped the level's key where it fell.
  virtual void OnDropKey(int targetId, Vec3 hitPoint) = 0;
  // A kill outside a shot has changed the score.
  virtual void ShowCurrentScore() = 0;
  // A creature has been killed by a shot to the head.
  virtual void OnHeadShot() = 0;

  // Asked by the targets and creatures.
  // What floats over a target: its life bar, turned towards `lookPoint` (none when its template is
  // missing); the score of a hit, rising from `pos`; the damage numbers of a monster's wound.
  virtual Ref<LifeBar> CreatLifebar(const Ref<TargetObject>& target, Vec3 lookPoint) = 0;
  virtual void ShowHitScore(const std::string& message, Vec3 pos,
                            const Ref<SceneObject>& targetTran) = 0;
  virtual void CreatFloatText(const ShootResult& sr, const ShootData& data,
                              const Ref<TargetObject>& target) = 0;
  // Counts towards the player's tasks: a hit on a target's heart, a kill after the hits that the
  // target took, a hit on a honeycomb.
  virtual void CountHeartHit(int targetId) = 0;
  virtual void CountKill(int targetId, int hitsTaken) = 0;
  virtual void CountHoneyHit() = 0;
  // Whether the targets of that level flash, to catch a new player's eye.
  virtual bool openTargetFlash(int level) const = 0;
  // A short note on the screen, such as the name of a creature that got away.
  virtual void TipsOfDIY(const std::string& text) = 0;

  // Asked by the shooter, of the level in play: whether it opens with the guide, and whether its
  // draw gives a weapon before the first shot. A referee that runs no level answers no to both.
  virtual bool playsGuide(int level) const { return false; }
  virtual bool drawsWeaponFirst(int level) const { return false; }
  // Handed over by the shooter: each shot once it is decided and recorded, and the bullets of the
  // pistol's latest trigger pull so far, by index from 0. Only a referee that scores keeps them.
  virtual void TakeShot(ShootDataPtr shot) {}
  virtual void TakePistolShots(std::map<int, ShootDataPtr> bullets) {}
};
