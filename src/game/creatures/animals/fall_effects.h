#pragma once

#include "engine/physics/contacts.h"
#include "engine/prelude.h"
#include "game/data/tables/data_manager.h"

class DelayDisable;
class EffectHandleScript;
class NormalBehavior;

// On a collider of a creature's body or foot: notices when it meets water or the ground.
class CollisionFunctionScript : public Component, public ContactListener, public TriggerListener {
 public:
  enum class BodyParts { body, foot };
  enum class OnRegion { None, Ground, Water };

  static void Describe(Type<CollisionFunctionScript>& type);
  static OnRegion RegionOf(const Collider& collider);
  // The index of a mask's only bit, else -1.
  static int IndexFromMask(uint32_t mask);

  void OnContact(const Contact& contact) override { Fall(RegionOf(*contact.other), contact.point); }
  void OnTriggerEnter(const Ref<Collider>& other) override;
  void OnTriggerExit(const Ref<Collider>& other) override;

 private:
  void Fall(OnRegion region, Vec3 point);

  BodyParts bodyParts = BodyParts::body;
  OnRegion onRegion = OnRegion::None;
  Ref<EffectHandleScript> effectHandleScript;
};

// Plays the splashes of a creature's row in the TargetEffectConfigure table.
class EffectHandleScript : public Component {
 public:
  using OnRegion = CollisionFunctionScript::OnRegion;

  static void Describe(Type<EffectHandleScript>& type);

  // Whether the dead body has come down.
  bool isCollision() const { return s_isCollision; }
  void SetIsCollision(bool value);

  static void EffectPlay(int effectID, Vec3 position);
  // The effect rides on the creature until its caller stops it.
  Ref<DelayDisable> EffectPlay(int effectID) const;
  void FallEffectWater(Vec3 position) const;
  void WaterFlowerEffect(Vec3 position) const;

  Ref<NormalBehavior> normalBehavior;
  Row<pellam::TargetEffectConfigureDefine> targetEffectConfigureDefine;
  // Where it came down.
  OnRegion onRegion = OnRegion::None;
  Event<OnRegion> OnisCollisionChange{this};

 private:
  void Start() override;

  bool s_isCollision = false;
};
