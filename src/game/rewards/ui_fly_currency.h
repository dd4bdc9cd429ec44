#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// A burst of icons that pop out round this object and then fly, one after another, to a
// destination.
class FlyingIcons : public Component {
 public:
  static void Describe(Type<FlyingIcons>& type);

  // `to` is in the world. Ignored, with its callback, while a burst runs.
  void FlyCurrency(Vec3 to, Action<> callback = {});
  bool isPlaying() const { return cor.running(); }
  // Drops the burst without calling back.
  void StopCor();

 private:
  void OnCreate() override { flyIcon->object()->SetActive(false); }
  void OnDisable() override { StopCor(); }

  // Where an icon pops out to, and where it is on the way.
  virtual Vec3 BurstOffset() const = 0;
  virtual Vec3 BurstPoint(Vec3 start, Vec3 target, float share) const = 0;

  Ref<SceneObject> CreateCurrencyObj() const;
  Task BoombAndCollectCurrency(int count, Vec3 to, Action<> callback);
  Task BoomOut(Ref<SceneObject> icon);
  Task FlyToPos(Ref<SceneObject> icon, Vec3 to, float delay);

  bool playFrameAnim = false;
  int maxNum = 1;
  int minNum = 1;
  float timeToBoom = 0;
  float timeToWait = 0;
  float timeToFly = 0;
  Ref<Image> flyIcon;
  Curve animationCurve = Curve::Linear({{0, 0}, {1, 1}});

  TaskHandle cor;
  Ref<SceneObject> mParentOfCurrency;
};

// Bursts into a circle.
class UIFlyCurrency : public FlyingIcons {
 public:
  static void Describe(Type<UIFlyCurrency>& type);

 private:
  Vec3 BurstOffset() const override;
  Vec3 BurstPoint(Vec3 start, Vec3 target, float share) const override;

  float boomRange = 0;
};

// Bursts into a box.
class UIFlyCurrencyImprove : public FlyingIcons {
 public:
  static void Describe(Type<UIFlyCurrencyImprove>& type);

 private:
  Vec3 BurstOffset() const override;
  Vec3 BurstPoint(Vec3 start, Vec3 target, float share) const override;

  // Half the box's size.
  Vec3 boomRange;
};
