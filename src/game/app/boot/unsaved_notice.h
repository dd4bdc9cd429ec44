#pragma once

#include "engine/prelude.h"
#include "engine/system/save_queue.h"
#include "engine/ui/text.h"

// Why the saves cannot reach the disk and where, in the player's language; empty for a fault that
// the next try may mend.
std::string WhyUnsaved(const engine::SaveQueue::Status& status);

// Says on every screen that the progress is not being kept, for as long as the saves fail for a
// cause that trying again will not soon mend, and goes once a save lands. The saves go on being
// tried meanwhile, so a folder that is mended during play gets all that was held. The whole notice,
// with why and where, shows when the saves start failing and whenever the cause changes; then it
// folds into a small pill. The notice keeps off what takes touches; the pill, which may stay for
// the whole session, goes where it hides least of the screen below.
class UnsavedNotice : public Component {
 public:
  static void Describe(Type<UnsavedNotice>& type);

 private:
  // What counts when the notice or the pill looks for a place: what takes touches, or all but
  // backdrops and empty texts.
  enum class Hiding { Controls, Anything };
  static bool Counts(const SceneObject& object, Hiding hiding);

  void Start() override;
  void Update() override;
  void Show(const engine::SaveQueue::Status& status);
  void Fold();
  void Place();
  void Move(const Ref<SceneObject>& object, const std::vector<Vec2>& places, Hiding hiding);
  float Hidden(const Ref<SceneObject>& object, Vec2 place, Hiding hiding) const;

  Ref<SceneObject> notice;
  Ref<Text> detail;
  Ref<SceneObject> pill;
  // Where each may stand, the first preferred; each starts there when it shows.
  std::vector<Vec2> noticePlaces;
  std::vector<Vec2> pillPlaces;
  // Long enough to read the title and two lines with a long folder in them at an easy pace, and
  // short enough to hide a screen's title only for a moment. Real time, so that a paused battle or
  // a slowed shot does not hold the notice there longer.
  float wholeSeconds = 6;
  double foldAt = 0;
  double placeAt = 0;
  engine::SaveQueue::Status shown;
};
