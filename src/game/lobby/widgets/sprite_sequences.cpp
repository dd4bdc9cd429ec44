/*
 * Steps through sprite lists on a timer for two components: one runs in FixedUpdate and counts its
 * cycles, the other runs in Update at a frame rate. Starting either one shows nothing by itself;
 * the update method moves the index first and then sets the sprite.
 */
#include "game/lobby/widgets/sprite_sequences.h"

REGISTER_COMPONENT(SequenceOfFramesAni);
REGISTER_COMPONENT(SequentialFrameAnimation);

void SequenceOfFramesAni::Describe(Type<SequenceOfFramesAni>& type) {
  using Self = SequenceOfFramesAni;
  type.Field("mSequenceSprite", &Self::mSequenceSprite)
      .Field("mImage", &Self::mImage)
      .Field("intervals", &Self::intervals)
      .Field("AutoPlay", &Self::AutoPlay)
      .Field("loopTimes", &Self::loopTimes)
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop);
}

void SequenceOfFramesAni::Start() {
  if (AutoPlay) Play();
}

void SequenceOfFramesAni::Play() {
  if (mSequenceSprite.empty()) return Log::Error(" can not find sequence sprite");
  isPlay = true;
  IsStop = false;
}

void SequenceOfFramesAni::FixedUpdate() {
  if (!isPlay) return;
  timer += Time::delta();
  if (timer < intervals) return;
  timer = 0;
  // With 5 sprites the index runs 1, 2, 3 and goes back to 0 at 4. Stop and the loop limit take
  // effect only at this wrap. loopCount starts at 1, so loopTimes 2 ends at the second wrap, when
  // 2 < 3.
  if (++curIndex >= std::ssize(mSequenceSprite) - 1) {
    curIndex = 0;
    ++loopCount;
    if (IsStop || (!IsLoop() && loopTimes < loopCount)) isPlay = false;
  }
  mImage->SetSprite(mSequenceSprite[curIndex]);
}

void SequentialFrameAnimation::Describe(Type<SequentialFrameAnimation>& type) {
  using Self = SequentialFrameAnimation;
  type.Field("m_fps", &Self::m_fps)
      .Field("m_auto", &Self::m_auto)
      .Field("m_loop", &Self::m_loop)
      .Field("m_spriteList", &Self::m_spriteList)
      .Method("Play", &Self::Play);
}

void SequentialFrameAnimation::Play() {
  if (!std::exchange(m_play, true)) m_curIdex = 1;
}

void SequentialFrameAnimation::Update() {
  // A rate of 0 must not reach the division below.
  if (!m_play || m_fps <= 0) return;
  const float frameSeconds = 1.0f / static_cast<float>(m_fps);
  m_delta += Time::delta();
  if (m_delta <= frameSeconds) return;
  // Keeps the time left over, so small overruns do not add up.
  m_delta -= frameSeconds;
  if (++m_curIdex >= spriteListCount) {
    m_play = m_loop;
    if (!m_loop) return;
    m_curIdex = 1;
  }
  Log::Info("play Anim is  idex -- > {0}", m_curIdex);
  if (m_curIdex < std::ssize(m_spriteList))
    GetComponent<Image>()->SetSprite(m_spriteList[m_curIdex]);
}
