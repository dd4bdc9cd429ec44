/*
 * Floats two kinds of text through the world, with different lifetimes. SetContent creates a score
 * text under one shared parent, and the text destroys itself after its rise. Init fills in a
 * pooled damage text, which goes back through Recycle when its motion is over.
 */
#include "game/battle/overhead/float_damage_text.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/kit/object_pools.h"
#include "game/app/util/kiln_anim_utility.h"

namespace {

constexpr Color redCol = Color::Bytes(242, 34, 64);
constexpr Color whiteCol = Color::Bytes(242, 242, 242);
constexpr Color grayCol = Color::Bytes(121, 121, 121);
constexpr Color yellowCol = Color::Bytes(238, 228, 0);
constexpr float kScoreSize = 10;
constexpr float kDamageSize = 25;
constexpr float kHeadShotSize = 30;
// Glyphs are drawn this much larger, and the template scales them back, so that they stay sharp.
constexpr float kPixelsToSize = 4;

constexpr Vec3 kScoreRise{0, 3, 0};
constexpr float kScoreRestSeconds = 0.1f;
constexpr float kScoreRiseSeconds = 0.5f;
constexpr Vec3 kBelowAnchor{0, -1, 0};
constexpr int kFloatReach = 5;
constexpr float kFloatSeconds = 0.8f;
constexpr float kFinalScale = 0.1f;

}  // namespace

REGISTER_COMPONENT(FloatDamageText);

void FloatDamageText::Describe(Type<FloatDamageText>& type) {
  type.Field("damageText", &FloatDamageText::damageText)
      .Field("critImg", &FloatDamageText::critImg)
      .Field("mAni", &FloatDamageText::mAni)
      .Field("animationCurve", &FloatDamageText::animationCurve);
}

void FloatDamageText::SetContent(const std::string& message, Vec3 pos,
                                 const Ref<SceneObject>& targetTran) {
  // The rotation is set only when the parent is created; later calls leave it alone, whatever
  // targetTran they bring.
  if (!mTrans) {
    mTrans = SceneObject::Create("DamageTextTrans");
    if (targetTran) mTrans->SetRotation(targetTran->rotation());
  }
  const auto text = CreateObject<FloatDamageText>("UnPack/DamageText", mTrans);
  if (!text) return;
  text->Write(message, kScoreSize, yellowCol);
  text->PlayFloatTextAni(pos);
}

void FloatDamageText::Write(std::string text, float size, Color color) {
  damageText->SetText(std::move(text));
  // A head shot of size 30 is therefore drawn at 120.
  damageText->size = size * kPixelsToSize;
  damageText->color = color;
  if (critImg) critImg->color = color;
}

void FloatDamageText::PlayFloatTextAni(Vec3 pos) {
  // The text starts 3 units above pos, rests there for the clip and 0.1 seconds more, then climbs
  // to 6 units above it.
  object()->SetPosition(pos + kScoreRise);
  const float seconds = KilnAnimUtility::SafePlay(mAni, "FloatDamageTextAnimation");
  Tween::Move(object(), pos + kScoreRise * 2, kScoreRiseSeconds)
      .Delay(seconds + kScoreRestSeconds)
      .OnComplete(Bind([this] { Destroy(object()); }));
}

void FloatDamageText::Init(const Hit& hit, const Ref<SceneObject>& anchor) {
  // A dodge decides the text even if isHeadShot is set, but isCrit still chooses the motion below.
  if (hit.isDodge) {
    Write("miss", kDamageSize, grayCol);
  } else {
    Write(ToString(hit.damage), hit.isHeadShot ? kHeadShotSize : kDamageSize,
          hit.isHeadShot ? redCol : whiteCol);
  }
  PlayFloatAni(anchor ? anchor->position() + kBelowAnchor : object()->position(), hit.isCrit);
}

void FloatDamageText::PlayFloatAni(Vec3 start, bool isCrit) {
  object()->SetPosition(start);
  // Set for both outcomes, because a pooled copy may still carry the mark of an earlier crit.
  if (critImg) critImg->SetEnabled(isCrit);
  if (isCrit) {
    // A crit stays at its start and is recycled after the length of its clip, without the drift
    // below.
    CallAfter(KilnAnimUtility::SafePlay(mAni, "DamageTextShowAni"),
              Bind(&FloatDamageText::Recycle));
    return;
  }
  const float sideways = Random::Range(-kFloatReach, kFloatReach);
  Tween::Scale(object(), kFinalScale, kFloatSeconds);
  Tween::Value(
      0, 1, kFloatSeconds, Bind([this, start, sideways](float t) {
        // Sideways and depth grow evenly while the height follows the curve. With sideways at -2,
        // halfway through the text is 1 unit to the negative side and 2.5 units deep.
        object()->SetPosition(
            start + Vec3(sideways * t, kFloatReach * animationCurve.Evaluate(t), kFloatReach * t));
      }))
      .OnComplete(Bind(&FloatDamageText::Recycle));
}

void FloatDamageText::Recycle() { pellam::ObjectPools::Destroy(object()); }
