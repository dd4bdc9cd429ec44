#include "driver/touch.h"

#include "driver/commands.h"
#include "driver/find.h"
#include "driver/run.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/world_graphics.h"

namespace driver {
namespace {

constexpr float kPopInSeconds = 0.5f;
constexpr float kUsualDragSeconds = 0.3f;

Vec2 PointAt(const Arguments& arguments, int index) {
  return {arguments.Number(index), arguments.Number(index + 1)};
}

void TapCommand(const Arguments& arguments) { Tap(arguments.Text(0)); }
void DownCommand(const Arguments& arguments) { FingerDown(PointAt(arguments, 0)); }
void MoveCommand(const Arguments& arguments) { FingerMove(PointAt(arguments, 0)); }
void UpCommand(const Arguments&) { FingerUp(); }
void BackCommand(const Arguments&) { PressBack(); }

// wheel X Y NOTCHES: up is positive, as one notch of a mouse wheel scrolls.
void WheelCommand(const Arguments& arguments) {
  constexpr float kNotch = 120;
  Input::Turn(PointAt(arguments, 0), Vec2(0, arguments.Number(2) * kNotch));
  Run::current().Step();
}

// key NAME [S]: holds a key for one frame, and S seconds more.
void KeyCommand(const Arguments& arguments) {
  const std::optional<Key> key = KeyNamed(arguments.Text(0));
  if (!key) throw ScriptError("there is no key '{0}'", arguments.Text(0));
  Input::SetKey(*key, true);
  Run::current().Step();
  if (arguments.count() > 1) Run::current().Seconds(arguments.Number(1));
  Input::SetKey(*key, false);
  Run::current().Step();
}

// click-right X Y: the second mouse button, pressed and let go there.
void ClickRightCommand(const Arguments& arguments) {
  Input::PressSecondary(PointAt(arguments, 0));
  Run::current().Step();
  Input::ReleaseSecondary();
  Run::current().Step();
}

void DragCommand(const Arguments& arguments) {
  Drag(PointAt(arguments, 0), PointAt(arguments, 2), arguments.Number(4, kUsualDragSeconds));
}

Json Texts() { return ToJsonValue(Ui::VisibleTexts()); }

// The height of a name in the world, as the main camera shows it.
std::optional<float> HeightOnScreen(const WorldText& label) {
  const Ref<Camera> camera = Camera::main();
  const SceneObject& object = *label.object();
  if (!camera || label.text().empty() || !label.activeAndEnabled()) return std::nullopt;
  const float height = label.size / label.pixelsPerUnit * object.worldScale().y;
  const Vec3 foot = camera->WorldToScreen(object.position());
  const Vec3 head = camera->WorldToScreen(object.position() + camera->object()->up() * height);
  if (foot.z <= 0 || !Screen::safeArea().Contains(foot.xy())) return std::nullopt;
  return std::abs(head.y - foot.y);
}

// The smallest letters on the screen, in its pixels, of the interface and of names in the world.
Json SmallestText() {
  std::pair<std::string, float> smallest{"", std::numeric_limits<float>::max()};
  for (const auto& text : Ui::VisibleTextSizes()) {
    if (text.second < smallest.second) smallest = text;
  }
  for (const Ref<SceneObject>& root : Scenes::roots()) {
    root->Visit(Search::Active, [&](SceneObject& each) {
      const Ref<WorldText> label = each.GetComponent<WorldText>();
      const std::optional<float> height = label ? HeightOnScreen(*label) : std::nullopt;
      if (height && *height < smallest.second) smallest = {label->text(), *height};
    });
  }
  if (smallest.first.empty()) return {};
  Json state = Json::Object();
  state.Set("text", smallest.first);
  state.Set("size", std::round(smallest.second * 10) / 10);
  return state;
}

Json Buttons() {
  Json::Array paths;
  for (const Ref<SceneObject>& control : Ui::ReachableControls())
    paths.emplace_back(PlainPath(*control));
  return paths;
}

// Every bar on the screen by its path: its value, and how full it is.
Json Bars() {
  Json bars = Json::Object();
  for (const Ref<SceneObject>& root : Scenes::roots()) {
    root->Visit(Search::Active, [&](SceneObject& each) {
      const Ref<Slider> bar = each.GetComponent<Slider>();
      if (!bar || !bar->activeAndEnabled()) return;
      Json state = Json::Object();
      state.Set("value", std::round(bar->value() * 1000) / 1000);
      state.Set("fill", std::round(bar->fill() * 1000) / 1000);
      bars.Set(PlainPath(each), state);
    });
  }
  return bars;
}

}  // namespace

REGISTER_COMMAND("tap", TapCommand);
REGISTER_COMMAND("down", DownCommand);
REGISTER_COMMAND("move", MoveCommand);
REGISTER_COMMAND("up", UpCommand);
REGISTER_COMMAND("drag", DragCommand);
REGISTER_COMMAND("back", BackCommand);
REGISTER_COMMAND("wheel", WheelCommand);
REGISTER_COMMAND("key", KeyCommand);
REGISTER_COMMAND("click-right", ClickRightCommand);
REGISTER_STATE("texts", Texts);
REGISTER_STATE("smallestText", SmallestText);
REGISTER_STATE("buttons", Buttons);
REGISTER_STATE("bars", Bars);

void FingerDown(Vec2 position) {
  Input::Press(position);
  Run::current().Step();
}

void FingerMove(Vec2 position) {
  Input::Move(position);
  Run::current().Step();
}

void FingerUp() {
  Input::Release();
  Run::current().Step();
}

void TapAt(Vec2 position) {
  FingerDown(position);
  FingerUp();
}

void Drag(Vec2 from, Vec2 to, float seconds) {
  const int frames = std::max(1, math::RoundToInt(seconds * Time::kFramesPerSecond));
  FingerDown(from);
  for (int frame = 1; frame <= frames; ++frame) {
    FingerMove(Lerp(from, to, static_cast<float>(frame) / frames));
  }
  FingerUp();
}

void PressBack() {
  Input::PressBack();
  Run::current().Step();
}

bool CanTap(const Ref<SceneObject>& object) {
  if (!object || !object->activeInHierarchy()) return false;
  const Vec2 centre = Ui::ScreenCentre(object);
  const Ref<SceneObject> receiver = Ui::ReceiverAt(centre);
  if (!receiver || !Screen::safeArea().Contains(centre)) return false;
  // A button's label counts as the button.
  const auto handler = object->ComponentInParents<PointerHandler>().As<Component>();
  return receiver->IsUnder(object) || (handler && handler->object() == receiver);
}

Ref<SceneObject> FindTappable(std::string_view name) {
  const std::vector<Ref<SceneObject>> found = FindAll(name);
  const auto newest = std::find_if(found.rbegin(), found.rend(), CanTap);
  return newest == found.rend() ? nullptr : *newest;
}

void Tap(std::string_view name) {
  if (FindActive(name) &&
      Run::current().Until([&] { return !!FindTappable(name); }, kPopInSeconds)) {
    return TapAt(Ui::ScreenCentre(FindTappable(name)));
  }
  const Ref<SceneObject> object = FindActive(name);
  if (!object) throw ScriptError("there is no active object '{0}'", name);
  const Ref<SceneObject> receiver = Ui::ReceiverAt(Ui::ScreenCentre(object));
  throw ScriptError("{0} would take the touch at {1}", receiver ? PlainPath(*receiver) : "nothing",
                    Ui::ScreenCentre(object));
}

}  // namespace driver
