#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

// Shows a list of sprites in turn, in fixed steps. The last sprite closes the cycle: it is taken to
// be the first again, and is not shown.
class SequenceOfFramesAni : public Component {
 public:
  static constexpr int kEndless = -1;

  static void Describe(Type<SequenceOfFramesAni>& type);

  void Play();
  // Lets the cycle finish.
  void Stop() { IsStop = true; }
  bool IsLoop() const { return loopTimes == kEndless; }

 private:
  void Start() override;
  void FixedUpdate() override;

  std::vector<Asset<Sprite>> mSequenceSprite;
  Ref<Image> mImage;
  float intervals = 0.05f;
  bool AutoPlay = true;
  int loopTimes = kEndless;

  int loopCount = 1;
  bool isPlay = false;
  bool IsStop = false;
  int curIndex = 0;
  float timer = 0;
};

// Shows the sprites 1 to 9 of its list on its object's image, at a frame rate.
class SequentialFrameAnimation : public Component {
 public:
  static void Describe(Type<SequentialFrameAnimation>& type);

  // Does nothing while it plays.
  void Play();

 private:
  static constexpr int spriteListCount = 10;

  void Start() override { m_play = m_play || m_auto; }
  void Update() override;

  int m_fps = 5;
  bool m_auto = false;
  bool m_loop = false;
  std::vector<Asset<Sprite>> m_spriteList;

  bool m_play = false;
  int m_curIdex = 0;
  float m_delta = 0;
};
