#include "game/app/boot/unsaved_notice.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "game/app/app.h"

namespace {

constexpr int kNoPermissionText = 148002;
constexpr int kReadOnlyText = 148003;
constexpr int kFullText = 148004;
// Screens change seldom; the notice and the pill look for a better place this often, in real
// seconds.
constexpr double kPlaceSeconds = 0.25;
// What is drawn over more than this share of the screen is a backdrop, which they may cover.
constexpr float kBackdropShare = 0.25f;
// Either moves for a place where it would hide less than this share of what it hides now.
constexpr float kMoveShare = 0.5f;

bool IsBackdrop(const Rect& shown) {
  const Rect screen = Screen::safeArea();
  return shown.width * shown.height > kBackdropShare * screen.width * screen.height;
}

}  // namespace

std::string WhyUnsaved(const SaveQueue::Status& status) {
  const std::string folder = status.folder.string();
  switch (status.fault) {
    case WriteFault::NoPermission:
      return Format(Global::GetLanguage(kNoPermissionText, "The game may not write to {0}."),
                    folder);
    case WriteFault::ReadOnly:
      return Format(Global::GetLanguage(kReadOnlyText, "The disk of {0} is read-only."), folder);
    case WriteFault::Full:
      return Format(Global::GetLanguage(kFullText, "The disk of {0} is full."), folder);
    case WriteFault::None:
    case WriteFault::Passing:
      return {};
  }
  return {};
}

REGISTER_COMPONENT(UnsavedNotice);

void UnsavedNotice::Describe(Type<UnsavedNotice>& type) {
  type.Field("notice", &UnsavedNotice::notice)
      .Field("detail", &UnsavedNotice::detail)
      .Field("pill", &UnsavedNotice::pill)
      .Field("noticePlaces", &UnsavedNotice::noticePlaces)
      .Field("pillPlaces", &UnsavedNotice::pillPlaces)
      .Field("wholeSeconds", &UnsavedNotice::wholeSeconds);
}

void UnsavedNotice::Start() {
  notice->SetActive(false);
  pill->SetActive(false);
}

// The status is read each frame, and the notice changes only when it does. A fault that may pass
// by the next try changes nothing: the saves are still held, or were never stopped.
void UnsavedNotice::Update() {
  const SaveQueue::Status status = SaveQueue::status();
  if (status.fault != WriteFault::Passing &&
      (status.fault != shown.fault || status.folder != shown.folder)) {
    return Show(status);
  }
  if (notice->activeSelf() && Time::preciseReal() >= foldAt) Fold();
  if (Time::preciseReal() >= placeAt) Place();
}

void UnsavedNotice::Fold() {
  notice->SetActive(false);
  pill->SetActive(true);
  if (!pillPlaces.empty()) pill->SetAnchoredPosition(pillPlaces.front());
  Place();
}

// The whole notice is brief, and may lie over anything but what takes touches; the pill may stay
// all session, and keeps clear of all it can.
void UnsavedNotice::Place() {
  placeAt = Time::preciseReal() + kPlaceSeconds;
  if (notice->activeSelf()) Move(notice, noticePlaces, Hiding::Controls);
  if (pill->activeSelf()) Move(pill, pillPlaces, Hiding::Anything);
}

// To the place where the object hides least, unless it hides nothing where it is. It moves only for
// a place that hides much less, so that it does not wander to and fro over a map that scrolls
// beneath it.
void UnsavedNotice::Move(const Ref<SceneObject>& object, const std::vector<Vec2>& places,
                         Hiding hiding) {
  if (places.empty()) return;
  const float here = Hidden(object, object->anchoredPosition(), hiding);
  if (here == 0) return;
  std::vector<float> hidden;
  for (const Vec2 place : places) hidden.push_back(Hidden(object, place, hiding));
  const auto best = std::ranges::min_element(hidden);
  if (*best < kMoveShare * here) {
    object->SetAnchoredPosition(places[std::distance(hidden.begin(), best)]);
  }
}

bool UnsavedNotice::Counts(const SceneObject& object, Hiding hiding) {
  if (hiding == Hiding::Controls) {
    const Ref<Control> control = object.GetComponent<Control>();
    return control && control->accepts();
  }
  const Ref<Text> label = object.GetComponent<Text>();
  return !label || !label->text().empty();
}

// How many pixels of what the screens below show on top, backdrops and empty texts aside, the
// object would hide there.
float UnsavedNotice::Hidden(const Ref<SceneObject>& object, Vec2 place, Hiding hiding) const {
  const Ref<Canvas> canvas = Canvas::Of(object);
  if (!canvas) return 0;
  const Rect shown = canvas->ScreenRectOf(*object);
  const Vec2 scale = shown.size() / object->rect().size();
  const Rect area(shown.min() + (place - object->anchoredPosition()) * scale, shown.size());
  // They come in the order they are drawn, so a backdrop lies over all that came before it, as a
  // dialog's dim does over the screen behind it.
  float hidden = 0;
  for (const Ref<SceneObject>& each : Ui::DrawnUnder(canvas, area)) {
    const Rect under = Canvas::Of(each)->ScreenRectOf(*each);
    if (IsBackdrop(under)) {
      hidden = 0;
    } else if (Counts(*each, hiding)) {
      const Rect common = under.Intersection(area);
      hidden += common.width * common.height;
    }
  }
  return hidden;
}

void UnsavedNotice::Show(const SaveQueue::Status& status) {
  shown = status;
  foldAt = Time::preciseReal() + wholeSeconds;
  notice->SetActive(IsLasting(status.fault));
  pill->SetActive(false);
  detail->SetText(WhyUnsaved(status));
  if (!noticePlaces.empty()) notice->SetAnchoredPosition(noticePlaces.front());
  Place();
}
