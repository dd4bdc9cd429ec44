#pragma once

#include "engine/prelude.h"

class TargetObject;

// Where a monster's skills plug in. The base has none, so such a monster only walks and patrols.
class SkillController : public Component {
 public:
  void Init(const Ref<TargetObject>& monster) { mMonster = monster; }

  // Asked at activation, at the path's end, at the waypoints between, and at the attack points.
  // True means that a skill takes over, and will call EnemyController::ResumePathfinding.
  virtual bool UseBeginSkill() { return false; }
  virtual bool UseEndSkill() { return false; }
  virtual bool UseExceptAttackSkill() { return false; }
  virtual bool UseAttackSkill(Vec3 playerPos) { return false; }
  virtual bool IsLaunchSkill() const { return false; }
  bool IsLaunchingSkill() const { return IsLaunchSkill() && mUpdateCheck; }

  // The events of the monster's clips.
  virtual void PlaySkillEffect(const std::string& effectName) {}
  virtual void PlaySkillSound(const std::string& soundName) {}
  virtual void EmitBullet() {}

  void PlayAttackEffect(const std::string& effectName, const Ref<SceneObject>& node,
                        float duration);
  // Ends what its skills have started.
  void DestroyAll();

 protected:
  void OnCreate() override;

  Ref<TargetObject> mMonster;
  // A skill sets this to be checked when a zombie's walk reaches the point of attack.
  bool isReadyToAttack = false;
  bool mUpdateCheck = false;
  std::vector<std::string> mSounds;

 private:
  void OnZombieWalkToAttack();

  std::vector<Ref<SceneObject>> mEffects;
};
