/*
 * Declares a crosshair that is driven by shot statuses or directly by its spread methods. Both
 * ways change the same spread values, which the private Update turns into positions, and a
 * distance is measured from the centre along each piece's own axis.
 */
#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "game/battle/port/reticle.h"

// The machine gun's flat crosshair, whose four pieces jump apart at each shot and close again.
class CrosshairsMonitor : public Component, public Reticle {
 public:
  enum class CrossHairStateType { Hide, Show };

  static void Describe(Type<CrosshairsMonitor>& type);
  static void SizeSprite(const Asset<Sprite>& sprite, const Ref<SceneObject>& rectTransform);

  void PlayAnimWithMachinegun(Bow_Anim status);
  void PlayAnim(Bow_Anim status) override { PlayAnimWithMachinegun(status); }
  CrossHairStateType CrossHairState() const { return mCrosshairState; }
  void SetCrossHairState(CrossHairStateType state);
  void SpriteInit();
  void Fire();
  void Expanding();
  void Narrowed();
  void BeginCrossHairSpread(bool start, bool expand);

  // Added to the spread in Update, so it is the distance at which closed pieces rest.
  float QuadrantOffset = 20;
  float MaxQuadrantSpread = 40;
  float QuadrantSpreadDamping = 0.1f;
  Color CrosshairsColor;

 private:
  void Update() override;
  void PlacePieces(float distance);

  Color m_DefaultColor = Color::White();
  Color m_TouchColor = Color::Green();
  Color m_AimTargetColor = Color::Red();
  Ref<Image> m_CenterCrosshairsImage;
  Ref<Image> m_LeftCrosshairsImage;
  Ref<Image> m_TopCrosshairsImage;
  Ref<Image> m_RightCrosshairsImage;
  Ref<Image> m_BottomCrosshairsImage;
  float m_InitQuadrantSpread = 30;
  float m_CurrentCrosshairsSpread = 0;
  float m_TargetCrosshairsSpread = 0;
  // SmoothDamp's own memory between frames; it must outlive the call for the motion to stay even.
  float m_CrosshairsSpreadVelocity = 0;
  bool mCrosshairSpread = false;
  // Starts as true, so Expanding does nothing until a Fire has cleared it.
  bool IsExpand = true;
  CrossHairStateType mCrosshairState = CrossHairStateType::Show;
};
