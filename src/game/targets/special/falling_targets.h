#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "game/targets/animation_player.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

// A target that shatters. Shot in the air, it lets the rest of its round fall, and each of them
// that reaches the ground breaks there and scores.
class DropDownTarget : public AnimationPlayer, public ContactListener {
 public:
  static void Describe(Type<DropDownTarget>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void OpenRigiAndDropDown();
  void OnContact(const Contact& contact) override;

 private:
  void Start() override;
  void Crushing();
  void DropDown(const ShootData& data);
  void modifyDropInfo();
  void ScoreLanding(int score);

  std::vector<Ref<SceneObject>> Chunks;
  std::vector<Ref<SceneObject>> HidingObjs;
  Ref<SceneObject> damageTextTrans;
  float ExplosionForce = 200;
  float ChunksRotation = 20;
  float displayTime = 8;
  Ref<AudioSource> dropDownSound;
  // For the chunks after a landing.
  float dropForce = 500;
  float dropMass = 1;
  Ref<AudioSource> mAudioSource;
  bool mIsOnGround = false;
};

// A target whose shell gives way to loose parts when it is hit or lands.
class DropDownController : public AnimationPlayer, public ContactListener {
 public:
  static void Describe(Type<DropDownController>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  float death(const ShootResultPtr& sr, const ShootDataPtr& data) override;
  void OnContact(const Contact& contact) override;

 private:
  void Crushing();

  Ref<SceneObject> partsOuterRoot;
  Ref<SceneObject> partsInnerRoot;
  float explosionForce = 200;
  bool mIsOnGround = false;
  Ref<AudioSource> dropDownSound;
  float displayTime = 2;
  // Otherwise the shell's children stay.
  bool hidePartOuterAndChild = true;
};

// A dummy that loses the arm or the hand that is hit.
class FeituDropArmController : public AnimationPlayer {
 public:
  static void Describe(Type<FeituDropArmController>& type);

  float hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) override;
  // A projectile leaves no mark on a part that falls off.
  bool IsHitDropPart(const Ref<Collider>& collider) const;

 private:
  void OnCreate() override;
  void Sever(const Ref<Collider>& part, const std::string& prefab);
  void DropPartOfBody(const std::string& partName, const SceneObject& from);

  float ExplosionForce = 200;
  float displayTime = 2;
  Ref<Collider> dropLeftArmCol;
  Ref<Collider> dropLeftHandCol;
  Ref<Collider> dropRightArmCol;
  Ref<Collider> dropRightHandCol;
  Ref<Collider> gunHitCol;
  Ref<Animator> mLeftArmAnim;
  Ref<Animator> mRightArmAnim;
  // The loose parts, among the target templates.
  std::string leftArmPrefab;
  std::string leftHandPrefab;
  std::string rightArmPrefab;
  std::string rightHandPrefab;
};
