/*
 * Draws a run of levels as a bar with three milestones, an icon, and a box or cover at the end.
 * SetButtonInfo has to run first: it picks the icon, stores the level, fills in the milestones and
 * answers the frame that the caller passes on to ShowFrame. ShowFrame turns a frame into a fill by
 * the stored level's segment length, so the two share that field. PlayAni switches the icon along
 * with the clip, and the length it answers lets the caller time what follows.
 */
#include "game/results/screen/unlock_progress_info.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"

REGISTER_COMPONENT(UnlockLevelInfo);
REGISTER_COMPONENT(UnlockProgressInfo);

namespace {

// Segments are ten levels long up to here, and twenty after.
constexpr int kShortSegmentsEnd = 20;
// From here the bar ends in a box instead of a cover.
constexpr int kFirstBoxLevel = 81;

constexpr const char* ClipName(TreasureBoxAni clip) {
  switch (clip) {
    case TreasureBoxAni::BoxIdle:
      return "BoxIdleAni";
    case TreasureBoxAni::BoxOpen:
      return "BoxOpenAni";
    case TreasureBoxAni::CoverIdle:
      return "CoverIdleAni";
    case TreasureBoxAni::CoverOpen:
      return "CoverOpenAni";
  }
  return "";
}

}  // namespace

void UnlockLevelInfo::Describe(Type<UnlockLevelInfo>& type) {
  type.Field("common_btn", &UnlockLevelInfo::common_btn)
      .Field("box_btn", &UnlockLevelInfo::box_btn)
      .Field("btn_common", &UnlockLevelInfo::btn_common)
      .Field("btn_box", &UnlockLevelInfo::btn_box)
      .Field("btn_later", &UnlockLevelInfo::btn_later)
      .Field("btn_pass", &UnlockLevelInfo::btn_pass)
      .Field("box_later", &UnlockLevelInfo::box_later)
      .Field("box_pass", &UnlockLevelInfo::box_pass)
      .Field("text_common", &UnlockLevelInfo::text_common)
      .Field("text_box_open", &UnlockLevelInfo::text_box_open)
      .Field("text_box_close", &UnlockLevelInfo::text_box_close)
      .Field("currMaxLevel", &UnlockLevelInfo::currMaxLevel);
}

// A milestone can lie past the last level. With the default limit of 433, the bar for level 425
// has milestones 426, 431 and 436, and the third is hidden before its table row is looked up.
void UnlockLevelInfo::OnSetBtnInfo(int level) {
  object()->SetActive(level <= currMaxLevel);
  if (level > currMaxLevel) return;
  const auto challenge = Tables().GetChallengeDataByID(level);
  // A level without a table row counts as untimed and gets the plain button.
  const bool timed =
      challenge && challenge->ConstraintType == static_cast<int>(Global::Enum_ConstraintType::Time);
  box_btn->SetActive(timed);
  common_btn->SetActive(!timed);
  SetBtnInfo(level, !timed);
}

void UnlockLevelInfo::SetBtnInfo(int level, bool isCommon) {
  // Every label gets the number, so whichever one ends up visible is right.
  for (const auto& text : {text_common, text_box_open, text_box_close}) text->SetNumber(level);
  const bool passed = Orv::Data::PlayerProxy::instance().maxlevel() >= level;
  if (isCommon) {
    btn_common->SetSprite(passed ? btn_pass : btn_later);
  } else {
    text_box_open->object()->SetActive(passed);
    text_box_close->object()->SetActive(!passed);
    btn_box->SetSprite(passed ? box_pass : box_later);
  }
}

void UnlockProgressInfo::Describe(Type<UnlockProgressInfo>& type) {
  type.Field("level_1", &UnlockProgressInfo::level_1)
      .Field("level_2", &UnlockProgressInfo::level_2)
      .Field("level_3", &UnlockProgressInfo::level_3)
      .Field("boxAni", &UnlockProgressInfo::boxAni)
      .Field("coverAni", &UnlockProgressInfo::coverAni)
      .Field("goBox", &UnlockProgressInfo::goBox)
      .Field("goCover", &UnlockProgressInfo::goCover)
      .Field("gunLock", &UnlockProgressInfo::gunLock)
      .Field("gunOpen", &UnlockProgressInfo::gunOpen)
      .Field("bar", &UnlockProgressInfo::bar)
      .Field("spritLock", &UnlockProgressInfo::spritLock)
      .Field("spritOpen", &UnlockProgressInfo::spritOpen);
}

UnlockProgressInfo::Segment UnlockProgressInfo::SegmentOf(int level) {
  const int length = level > kShortSegmentsEnd ? 20 : 10;
  // Levels count from 1, and the shift by one keeps a segment's last level inside it: level 20
  // gives position 10 and base 10. Level 25 gives position 5, base 20, milestones 26, 31 and 36,
  // and frame 28. The long segments line up because the short ones end at a multiple of twenty.
  const int position = (level - 1) % length + 1;
  const int base = level - position;
  const std::array<int, 3> steps = length == 10 ? std::array{3, 6, 9} : std::array{6, 11, 16};
  return {.milestones = {base + steps[0], base + steps[1], base + steps[2]},
          .frame = (position - 1) * kFramesPerLevel,
          .length = length};
}

int UnlockProgressInfo::SetButtonInfo(int shown) {
  SetImage(shown);
  // ShowFrame reads this later, so it must be stored before the bar is moved.
  level = shown;
  const Segment segment = SegmentOf(shown);
  const bool boxed = shown >= kFirstBoxLevel;
  goBox->SetActive(boxed);
  goCover->SetActive(!boxed);
  PlayAni(boxed ? TreasureBoxAni::BoxIdle : TreasureBoxAni::CoverIdle);
  level_1->OnSetBtnInfo(segment.milestones[0]);
  level_2->OnSetBtnInfo(segment.milestones[1]);
  level_3->OnSetBtnInfo(segment.milestones[2]);
  return segment.frame;
}

void UnlockProgressInfo::SetImage(int shown) {
  // Level 20 takes index 1, level 21 index 2, and anything above 60 index 4. If a list is too
  // short for the index, its image keeps the sprite it had.
  const int index = shown <= 10 ? 0 : shown <= 20 ? 1 : shown <= 40 ? 2 : shown <= 60 ? 3 : 4;
  if (index < std::ssize(spritLock)) gunLock->SetSprite(spritLock[index]);
  if (index < std::ssize(spritOpen)) gunOpen->SetSprite(spritOpen[index]);
}

float UnlockProgressInfo::PlayAni(TreasureBoxAni clip) {
  const bool onBox = clip == TreasureBoxAni::BoxIdle || clip == TreasureBoxAni::BoxOpen;
  const Ref<Animation>& animation = onBox ? boxAni : coverAni;
  const bool opens = clip == TreasureBoxAni::BoxOpen || clip == TreasureBoxAni::CoverOpen;
  gunOpen->object()->SetActive(opens);
  gunLock->object()->SetActive(!opens);
  animation->Stop();
  animation->Restart(ClipName(clip));
  return animation->Length(ClipName(clip));
}

void UnlockProgressInfo::ShowFrame(int frame, float seconds) {
  // A full bar is 70 frames for ten levels and 140 for twenty, so frame 28 on level 25 fills a
  // fifth of it. Dividing as integers would give zero until the bar was full.
  const float whole = static_cast<float>(SegmentOf(level).length * kFramesPerLevel);
  const float fill = static_cast<float>(frame) / whole;
  if (seconds <= 0) return bar->SetFill(fill);
  Tween::Fill(bar, fill, seconds);
}
