#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

class ShootView;

// The guide over a battle ("UnPack/Guide"): a character steps in, her words are typed out, and then
// the player may close it. The last guide ends with a heart that flies to the battle's counter.
class UIGuidePanel : public Component {
 public:
  enum class GuideWordsType { Welcomes, AssistantIntroduce };

  static void Describe(Type<UIGuidePanel>& type);

  // 1 is the welcome, 2 comes before the first shot, 3 gives the heart. Aiming is off until the
  // guide is closed.
  void OnInit(int order, Ref<ShootView> battleView, Action<> callback);
  void SetWordsContent(int order);

  Action<> OnCloseGuidePanel;

 private:
  void OnCreate() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  static bool IsArabic();
  void TypeOn();
  void FinishTyping();
  void AnimationEvent(const std::string& sound);
  void OnClose();
  void PopHeart();
  void LandHeart();
  void OnComplete();

  Ref<Text> words;
  std::string MWords;
  Ref<Button> btnClose;
  Ref<SceneObject> goFingerGuide;
  // Characters a second.
  float Speed = 20;
  Ref<SceneObject> heart;
  Ref<Image> heartImg;
  Asset<Sprite> heartSprite;
  Asset<Sprite> targetSprite;
  Ref<Animation> mAni;
  // Where the character stands.
  Ref<SceneObject> stage;

  Ref<SceneObject> go;
  int wordOrder = -1;
  Ref<ShootView> view;
  Action<> done;
  // What is left of the entrance.
  float delayTime = 0;
  float Timer = 0;
  bool playSound = false;
  bool isFinish = false;
};
