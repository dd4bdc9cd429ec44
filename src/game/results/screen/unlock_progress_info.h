#pragma once

#include <array>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

// The clips of the box or the cover at the end of a progress bar.
enum class TreasureBoxAni { BoxIdle, BoxOpen, CoverIdle, CoverOpen };

// One milestone of a progress bar: a plain button, or a box for a timed level.
class UnlockLevelInfo : public Component {
 public:
  static void Describe(Type<UnlockLevelInfo>& type);

  void OnSetBtnInfo(int level);
  void SetBtnInfo(int level, bool isCommon);

 private:
  Ref<SceneObject> common_btn;
  Ref<SceneObject> box_btn;
  Ref<Image> btn_common;
  Ref<Image> btn_box;
  Asset<Sprite> btn_later;
  Asset<Sprite> btn_pass;
  Asset<Sprite> box_later;
  Asset<Sprite> box_pass;
  Ref<Text> text_common;
  Ref<Text> text_box_open;
  Ref<Text> text_box_close;
  // Milestones beyond the last level are hidden.
  int currMaxLevel = 433;
};

// The result screen's bar through the current segment of levels: ten levels up to level 20, and
// twenty after it. Three milestones, the segment's weapon and a cover, or a box from level 81.
class UnlockProgressInfo : public Component {
 public:
  static void Describe(Type<UnlockProgressInfo>& type);

  // Each level of a segment takes this many frames of the bar.
  static constexpr int kFramesPerLevel = 7;

  struct Segment {
    std::array<int, 3> milestones;
    // Where the bar stands when the level is reached: the frames of the levels before it.
    int frame = 0;
    int length = 10;
  };
  static Segment SegmentOf(int level);

  // Shows the segment of the level, and answers the frame of the level before it.
  int SetButtonInfo(int level);
  // Answers the clip's length in seconds.
  float PlayAni(TreasureBoxAni clip);
  // Moves the bar to a frame at once, or over `seconds`.
  void ShowFrame(int frame, float seconds = 0);

 private:
  void SetImage(int level);

  Ref<UnlockLevelInfo> level_1;
  Ref<UnlockLevelInfo> level_2;
  Ref<UnlockLevelInfo> level_3;
  Ref<Animation> boxAni;
  Ref<Animation> coverAni;
  Ref<SceneObject> goBox;
  Ref<SceneObject> goCover;
  Ref<Image> gunLock;
  Ref<Image> gunOpen;
  Ref<Image> bar;
  std::vector<Asset<Sprite>> spritLock;
  std::vector<Asset<Sprite>> spritOpen;
  int level = 0;
};
