#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/world_graphics.h"

// A text that rises in the world: the score of a pistol hit, or the damage done to a monster.
class FloatDamageText : public Component {
 public:
  // What a damage number has to tell.
  struct Hit {
    int damage = 0;
    bool isDodge = false;
    bool isHeadShot = false;
    bool isCrit = false;
  };

  static void Describe(Type<FloatDamageText>& type);
  // Shows a score text. All of a scene's take the rotation of the first `targetTran`.
  static void SetContent(const std::string& message, Vec3 pos, const Ref<SceneObject>& targetTran);

  // For a pooled copy, which goes back by itself. It floats away from `anchor`, if there is one.
  void Init(const Hit& hit, const Ref<SceneObject>& anchor);

 private:
  void Write(std::string text, float size, Color color);
  void PlayFloatTextAni(Vec3 pos);
  void PlayFloatAni(Vec3 start, bool isCrit);
  void Recycle();

  Ref<WorldText> damageText;
  Ref<SpriteRenderer> critImg;
  Ref<Animation> mAni;
  Curve animationCurve;

  static inline Ref<SceneObject> mTrans;
};
