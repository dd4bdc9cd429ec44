/*
 * Hangs a shield bar over a target's model and empties it segment by segment. RoleHaemalStrandCtrl
 * creates the bar in Init, passes the hits on and moves the bar in LateUpdate. HaemalStrandInfo
 * shows the segments, plays the hit clip and ends with Burst. Before Init, or without the
 * template, hits and updates do nothing.
 */
#include "game/battle/overhead/haemal_strand.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/app/app.h"

namespace {

constexpr char kHitClip[] = "HaemalStrandAni";
constexpr float kHitClipSpeed = 0.18f;
constexpr float kSecondsBeforeEmptying = 0.5f;
constexpr float kEmptyingSeconds = 0.2f;
constexpr float kSecondsAfterBurst = 0.5f;
constexpr Vec3 kOffsetFromModel{-0.5f, 2, 0};

}  // namespace

REGISTER_COMPONENT(HaemalStrandInfo);

void HaemalStrandInfo::Describe(Type<HaemalStrandInfo>& type) {
  type.Field("mContentBG", &HaemalStrandInfo::mContentBG)
      .Field("mTrans", &HaemalStrandInfo::mTrans)
      .Field("spacing", &HaemalStrandInfo::spacing)
      .Field("goFX", &HaemalStrandInfo::goFX)
      .Field("shield", &HaemalStrandInfo::shield)
      .Field("ani", &HaemalStrandInfo::ani);
}

void HaemalStrandInfo::OnInit(int life) {
  // One segment fewer than the life, because the hit that leaves no life empties none. With a life
  // of 3, the first hit leaves 2 and empties mTrans[1], and the second leaves 1, empties mTrans[0]
  // and bursts.
  OnInitHaemalStrand(math::Clamp(life - 1, 0, static_cast<int>(mTrans.size())));
  object()->SetActive(false);
}

void HaemalStrandInfo::OnInitHaemalStrand(int count) {
  for (int i = 0; i < count; ++i) mTrans[i]->SetActive(true);
  // The width is added to the present one, so a second call would widen the background again.
  mContentBG->SetSize(mContentBG->size() + Vec2(spacing * count, 0));
}

void HaemalStrandInfo::OnBeingHit(int mCurrHp) {
  if (mCurrHp <= 0) return;
  object()->SetActive(true);
  ani->SetSpeed(kHitClip, kHitClipSpeed);
  ani->Restart(kHitClip);
  // With more life left than there are segments, only the clip plays, and the index below stays in
  // range.
  if (mCurrHp > std::ssize(mTrans)) return;

  const Ref<Image> segment = mTrans[mCurrHp - 1]->Child(0)->GetComponent<Image>();
  const Tween emptying = Tween::Fill(segment, 0, kEmptyingSeconds).Delay(kSecondsBeforeEmptying);
  if (mCurrHp == 1) emptying.OnComplete(Bind(&HaemalStrandInfo::Burst));
}

void HaemalStrandInfo::Burst() {
  if (!goFX) return Log::Error("FX IS NULL");
  Instantiate(goFX, shield->position(), shield->rotation());
  // Counted from the hit, the bar hides after 0.5 + 0.2 + 0.5 = 1.2 seconds.
  CallAfter(kSecondsAfterBurst, Bind([this] { object()->SetActive(false); }));
}

REGISTER_COMPONENT(RoleHaemalStrandCtrl);

void RoleHaemalStrandCtrl::Describe(Type<RoleHaemalStrandCtrl>& type) {
  type.Field("haemalStrandPos", &RoleHaemalStrandCtrl::haemalStrandPos)
      .Field("bonePoint", &RoleHaemalStrandCtrl::bonePoint);
}

void RoleHaemalStrandCtrl::Init(int life) {
  hPTrans = CreateObject("UnPack/HaemalStrand");
  if (!hPTrans) return;
  haemalStrandInfo = hPTrans->Child(0)->GetComponent<HaemalStrandInfo>();
  haemalStrandInfo->OnInit(life);
}

void RoleHaemalStrandCtrl::OnBeingHit(int mCurrHp) {
  if (haemalStrandInfo) haemalStrandInfo->OnBeingHit(mCurrHp);
}

void RoleHaemalStrandCtrl::LateUpdate() {
  if (!haemalStrandInfo) return;
  const Vec3 ground = haemalStrandPos->position();
  // With the ground point at (3, 0, 5) and the bone at height 1.5, the bar stands at (2.5, 3.5,
  // 5).
  haemalStrandInfo->object()->SetPosition(Vec3(ground.x, bonePoint->position().y, ground.z) +
                                          kOffsetFromModel);
  if (const Ref<Camera> mCamera = Camera::main())
    haemalStrandInfo->object()->SetRotation(mCamera->object()->rotation());
}
