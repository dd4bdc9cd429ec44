#pragma once

#include <vector>

#include "engine/prelude.h"
#include "game/app/device/detect_hardware.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class IBaseField;
class TargetObject;

enum class Material_Feature { PBR = 1, MOBILESPEC = 2, MOBILEDIFF = 4 };

// Gives a target's shared materials the kind of shadow that the field and the device call for.
class TargetRendererChange : public Component {
 public:
  static constexpr char NO_SHADOW[] = "radio/TargetNoShadow";
  static constexpr char PLANAR_SHADOW[] = "radio/TargetPlanarShadow";
  static constexpr char REALTIME_SHADOW[] = "radio/TargetShadowMap";

  static void Describe(Type<TargetRendererChange>& type);

  void ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env, float groundHeight);
  void ApplyRealTimeShadow();
  void ModifyGroundHeight(float groundHeight);

 private:
  std::vector<Ref<Renderer>> Renderers;
};

// Sets the shadows and highlights of a target's materials, and flashes the target in the first
// levels to draw the eye to it.
class TargetRendererGather : public Component {
 public:
  static constexpr char NO_SHADOW[] = "Unlit/NoShadowPlanar";
  static constexpr char HARD_SHADOW[] = "Unlit/HardShadowPlanar";
  static constexpr char SOFT_SHADOW[] = "Unlit/SoftShadowPlanar";

  static void Describe(Type<TargetRendererGather>& type);

  // A custom height other than 0 takes the place of the ground's.
  void ApplyShadow(Shadow_Feature shadow_type, const IBaseField& field_env, float ground_height,
                   float customGroundHeight);
  void ApplySpecular(Material_Feature material_type, const IBaseField& field_env);
  // Moves the bursts of flashes, and the pauses between them, on by one frame.
  void AdvanceFlash(float seconds);

  Ref<TargetObject> targetObj;
  bool playFlashAni = false;

 private:
  void OnCreate() override;
  void Update() override;
  void StepMaterial(Material& material, float wanted, float seconds);

  std::vector<Ref<Renderer>> Renderers;
  bool enable_gross = false;
  std::vector<Ref<Renderer>> flashRenders;
  // A burst is this many turns of dimming or brightening.
  int loopCount = 6;
  int loopIndex = 1;
  float flashTimer = 0.2f;
  float curFlashTime = 0;
  float coolTime = 20;
  float curCoolTime = 0;
  bool isCooling = false;
  bool positivePlay = false;
  std::vector<float> intensityValues;
};
