/*
 * Moves and colours the pieces of a flat crosshair. A status picks the colour and may start a
 * spread or put the pieces at their initial distance. A spread only sets a current and a target
 * value; Update then eases one towards the other and places the pieces, so a spread becomes
 * visible with the next update.
 */
#include "game/battle/crosshair/crosshairs_monitor.h"

#include "game/shooting/shooter/shoot_status.h"

REGISTER_COMPONENT(CrosshairsMonitor);

void CrosshairsMonitor::Describe(Type<CrosshairsMonitor>& type) {
  using Self = CrosshairsMonitor;
  type.Field("m_DefaultColor", &Self::m_DefaultColor)
      .Field("m_TouchColor", &Self::m_TouchColor)
      .Field("m_AimTargetColor", &Self::m_AimTargetColor)
      .Field("m_CenterCrosshairsImage", &Self::m_CenterCrosshairsImage)
      .Field("m_LeftCrosshairsImage", &Self::m_LeftCrosshairsImage)
      .Field("m_TopCrosshairsImage", &Self::m_TopCrosshairsImage)
      .Field("m_RightCrosshairsImage", &Self::m_RightCrosshairsImage)
      .Field("m_BottomCrosshairsImage", &Self::m_BottomCrosshairsImage)
      .Field("m_MaxQuadrantSpread", &Self::MaxQuadrantSpread)
      .Field("m_QuadrantOffset", &Self::QuadrantOffset)
      .Field("m_InitQuadrantSpread", &Self::m_InitQuadrantSpread)
      .Field("QuadrantSpreadDamping", &Self::QuadrantSpreadDamping)
      .Field("CrosshairsColor", &Self::CrosshairsColor);
}

void CrosshairsMonitor::SizeSprite(const Asset<Sprite>& sprite,
                                   const Ref<SceneObject>& rectTransform) {
  // Without a sprite the object keeps its size.
  if (sprite) rectTransform->SetSize(sprite->size());
}

void CrosshairsMonitor::PlayAnimWithMachinegun(Bow_Anim status) {
  switch (status) {
    case Bow_Anim::idle:
    case Bow_Anim::pull:
      // Only stored here; the pieces take the colour when PlacePieces next runs.
      CrosshairsColor = m_TouchColor;
      break;
    case Bow_Anim::shoot:
    case Bow_Anim::fastShoot:
      CrosshairsColor = m_AimTargetColor;
      Fire();
      break;
    case Bow_Anim::end:
    case Bow_Anim::stand:
      CrosshairsColor = m_DefaultColor;
      // The colour must be set by now, because SpriteInit paints the pieces at once.
      if (status == Bow_Anim::stand) SpriteInit();
      break;
    default:
      break;
  }
}

void CrosshairsMonitor::SetCrossHairState(CrossHairStateType state) {
  mCrosshairState = state;
  object()->SetActive(state == CrossHairStateType::Show);
}

void CrosshairsMonitor::SpriteInit() {
  IsExpand = true;
  // This distance is used as it stands, without QuadrantOffset: 30 by default.
  PlacePieces(m_InitQuadrantSpread);
}

// With the defaults the pieces start from 20 + 40 = 60 and close towards 20. Each call begins
// again from the full spread.
void CrosshairsMonitor::Fire() {
  IsExpand = false;
  BeginCrossHairSpread(true, true);
}

void CrosshairsMonitor::Expanding() {
  // Opens from 0 to the full spread, but only when the pieces are not already marked as expanded.
  if (!std::exchange(IsExpand, true)) BeginCrossHairSpread(true, false);
}

void CrosshairsMonitor::Narrowed() {
  // After one call the mark is gone, so calling this every frame does not restart the closing.
  if (IsExpand) Fire();
}

// With `start`, the spread runs from 40 to 0 if `expand` is true and from 0 to 40 if it is false,
// by the default maximum. Without `start` it goes from wherever it is now to 0, and `expand` has
// no effect.
void CrosshairsMonitor::BeginCrossHairSpread(bool start, bool expand) {
  mCrosshairSpread = true;
  if (start) m_CurrentCrosshairsSpread = expand ? MaxQuadrantSpread : 0;
  m_TargetCrosshairsSpread = start && !expand ? MaxQuadrantSpread : 0;
}

void CrosshairsMonitor::Update() {
  if (!mCrosshairSpread) return;
  m_CurrentCrosshairsSpread =
      math::SmoothDamp(m_CurrentCrosshairsSpread, m_TargetCrosshairsSpread,
                       m_CrosshairsSpreadVelocity, QuadrantSpreadDamping, Time::delta());
  PlacePieces(QuadrantOffset + m_CurrentCrosshairsSpread);
}

void CrosshairsMonitor::PlacePieces(float distance) {
  const auto place = [&](const Ref<Image>& piece, Vec2 direction) {
    // A missing or disabled piece keeps both its place and its colour.
    if (!piece || !piece->enabled()) return;
    piece->SetColor(CrosshairsColor);
    // The z of the piece is kept. At a distance of 60 the left piece goes to x = -60 and the top
    // one to y = 60.
    piece->object()->SetLocalPosition(
        Vec3(direction * distance, piece->object()->localPosition().z));
  };
  // The centre is coloured even while disabled, and never moved.
  if (m_CenterCrosshairsImage) m_CenterCrosshairsImage->SetColor(CrosshairsColor);
  place(m_LeftCrosshairsImage, {-1, 0});
  place(m_TopCrosshairsImage, {0, 1});
  place(m_RightCrosshairsImage, {1, 0});
  place(m_BottomCrosshairsImage, {0, -1});
}
