#pragma once

#include <map>

#include "engine/prelude.h"
#include "game/shooting/effects/delay_disable.h"

namespace engine {
class Renderer;
}

// An effect that rides on a projectile, with a renderer that is on only while it plays.
class ArrowFxDelay : public DelayDisable {
 public:
  static void Describe(Type<ArrowFxDelay>& type);

  void PlayEff(const Ref<SceneObject>& parent);
  void PlayEff(Vec3 pos, std::optional<Vec3> hitNormal = {}, bool local = false) override;
  void StopEff() override;

 private:
  void ShowRenderer(bool shown) const;

  Ref<Renderer> mRenderer;
};

enum class ArrowState { fly, hit };

// Keeps one trail for each state of a projectile, and moves it to whichever one is flying.
class ArrowEffectManager : public Object {
 public:
  // Makes any trail that is missing: one goes when the projectile that it rode on is destroyed.
  void preLoadWhenArrowOK();
  void playArrowFx(ArrowState state, const Ref<SceneObject>& parent, Vec3 offset);
  void stopArrowFx(ArrowState state);
  void ClearAll();

 private:
  std::map<ArrowState, Ref<DelayDisable>> arrowFxCached;
};
