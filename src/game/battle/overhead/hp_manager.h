#pragma once

#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "game/battle/port/target_bars.h"

class TargetObject;

namespace pellam::UI {

// One flat bar in the world, whose right edge can jump or slide.
class MeshItem : public Component {
 public:
  static void Describe(Type<MeshItem>& type);

  void Init();
  void SetBarRate(float ratio);
  void StartLerping(float ratio);
  float rate() const { return shownRate; }
  Ref<MeshRenderer> renderer() const { return GetComponent<MeshRenderer>(); }

 private:
  void FixedUpdate() override;
  void CreateBar(Vec2 size, int barIndex);

  Asset<Material> mat;
  // Half the width and half the height.
  float vertexX = 1;
  float vertexY = 0.1f;
  float timeTakenDuringLerp = 1;

  Asset<Mesh> mh;
  float shownRate = 1;
  float fromValue = 0;
  float toValue = 0;
  float _timeStartedLerping = 0;
  bool _isLerping = false;
};

// A target's life bar. It shows from the first hit on, and a paler bar trails behind each loss.
class HpManager : public Component, public LifeBar {
 public:
  static void Describe(Type<HpManager>& type);

  void Init(const Ref<TargetObject>& targetObject, Vec3 viewPoint);
  // With the life that is left.
  void OnAttacked(int life) override;
  void OnDie() override;
  // Moves the bar to another anchor, keeping its size in the world.
  void SwitchAttackHp(const Ref<SceneObject>& parent) override;

 private:
  void LateUpdate() override;
  void SetHpColor(float curRatio);

  Ref<MeshItem> hpTop;
  Ref<MeshItem> hpMiddle;
  Ref<MeshItem> hpbottom;
  Color fullBloodColor;
  Color residualBloodColor;

  Vec3 lookPoint;
  int originalLife = 1;
  bool isAttacked = false;
  bool isDie = false;
};

}  // namespace pellam::UI
