/*
 * Lets a test run battle code that needs a referee without starting a battle. Questions are
 * answered with null or false and orders do nothing, while heart hits, kills and tips are appended
 * to public vectors in the order of the calls. Nothing here clears the vectors, so they grow for
 * as long as the object lives.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "game/battle/port/referee.h"

// A referee with no round and no hunter, which keeps what it is told to count and the notes that it
// is asked to show.
class ListeningReferee : public Object, public Referee {
 public:
  // Code under test has to cope with null here, and likewise for the player, the scored shot, the
  // hunter and the target root.
  Row<pellam::ChallengeDataDefine> challengeRow() const override { return nullptr; }
  Ref<PlayerInfo> player() const override { return nullptr; }
  bool isTimed() const override { return false; }
  bool ended() const override { return false; }
  ShootDataPtr ScoredShot() const override { return nullptr; }
  bool showsScore() const override { return false; }

  Ref<Shooter> hunter() const override { return nullptr; }
  bool shotInFlight() const override { return false; }
  Ref<SceneObject> targetRoot() const override { return nullptr; }

  void RoundFinish() override {}
  void NextRoundStart(int costBullet) override {}
  void MatchEndForBottle() override {}
  void OnTargetAutoDestory() override {}
  void FailAction() override {}
  void HitObstcleGameOver() override {}
  void OnDropKey(int targetId, Vec3 hitPoint) override {}
  void ShowCurrentScore() override {}
  void OnHeadShot() override {}

  // No life bar is made, so the caller must do without one.
  Ref<LifeBar> CreatLifebar(const Ref<TargetObject>& target, Vec3 lookPoint) override {
    return nullptr;
  }
  void ShowHitScore(const std::string& message, Vec3 pos,
                    const Ref<SceneObject>& targetTran) override {}
  void CreatFloatText(const ShootResult& sr, const ShootData& data,
                      const Ref<TargetObject>& target) override {}
  void CountHeartHit(int targetId) override { heartHits.push_back(targetId); }
  // Each call adds an entry, so a target counted twice shows up twice: CountKill(7, 2) stores {7,
  // 2}.
  void CountKill(int targetId, int hitsTaken) override { kills.emplace_back(targetId, hitsTaken); }
  void CountHoneyHit() override {}
  bool openTargetFlash(int level) const override { return false; }
  void TipsOfDIY(const std::string& text) override { tips.push_back(text); }

  std::vector<int> heartHits;
  // A target, and the hits that it took.
  std::vector<std::pair<int, int>> kills;
  std::vector<std::string> tips;
};
