// Waiting, checking and staging: the commands that know nothing of the game.

#include <iostream>

#include "driver/commands.h"
#include "driver/find.h"
#include "driver/on_screen.h"
#include "driver/run.h"
#include "engine/system/prefs.h"
#include "engine/system/wall_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace driver {
namespace {

void WaitSeconds(const Arguments& arguments) { Run::current().Seconds(arguments.Number(0)); }

void AwaitObject(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  Run::current().Await(
      name, [&] { return !FindAll(name).empty(); }, arguments.Number(1, Run::kUsualPatience));
}

// An object that was never there counts as gone too.
void AwaitGone(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  Run::current().Await(
      name + " to go", [&] { return FindAll(name).empty(); },
      arguments.Number(1, Run::kUsualPatience));
}

// Nothing of a later canvas is drawn over that object.
void ExpectClear(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  const Ref<SceneObject> object = FindActive(name);
  if (!object) throw ScriptError("there is no active object '{0}'", name);
  // Everything in the way is gathered before failing, so that one message names it all.
  std::vector<std::string> over;
  for (const Ref<SceneObject>& each : Ui::DrawnOver(object)) over.push_back(PlainPath(*each));
  if (!over.empty()) throw ScriptError("{0} is drawn over it", Join(over, ", "));
}

// Fails the script unless the object is active and on a canvas, so callers can use Canvas::Of on
// the result without a check of their own.
Ref<SceneObject> ShownObject(const std::string& name) {
  const Ref<SceneObject> object = FindActive(name);
  if (!object) throw ScriptError("there is no active object '{0}'", name);
  if (!Canvas::Of(object)) throw ScriptError("{0} is on no canvas", name);
  return object;
}

// Touching edges still count as inside, so a margin of 0 lets an object fill its room exactly.
bool Within(const Rect& inner, const Rect& room) {
  return inner.xMin() >= room.xMin() && inner.yMin() >= room.yMin() &&
         inner.xMax() <= room.xMax() && inner.yMax() <= room.yMax();
}

// The object's rectangle, as it is shown, lies on the screen with MARGIN pixels to spare.
void ExpectOnScreen(const Arguments& arguments) {
  const Ref<SceneObject> object = ShownObject(arguments.Text(0));
  const Rect shown = Canvas::Of(object)->ScreenRectOf(*object);
  // The limit is the safe area rather than the full screen. The negated margin shrinks it, so a
  // larger margin makes the check stricter.
  if (!Within(shown, Screen::safeArea().Expanded(-arguments.Number(1, 0)))) {
    throw ScriptError("it spans {0} to {1}", shown.min(), shown.max());
  }
}

// What the object draws lies inside the other object's rectangle, with MARGIN pixels to spare.
void ExpectInside(const Arguments& arguments) {
  // The two sides are measured differently: the inner object by what it draws, which may differ
  // from its rectangle, the outer one by its rectangle less the margin.
  const Rect drawn = DrawnRect(ShownObject(arguments.Text(0)));
  const Ref<SceneObject> outer = ShownObject(arguments.Text(1));
  const Rect room = Canvas::Of(outer)->ScreenRectOf(*outer).Expanded(-arguments.Number(2, 0));
  if (!Within(drawn, room)) {
    throw ScriptError("it spans {0} to {1}, past {2} from {3} to {4}", drawn.min(), drawn.max(),
                      arguments.Text(1), room.min(), room.max());
  }
}

// For S seconds of frames, the first object is never shown without the second.
void ExpectWith(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  const std::string& companion = arguments.Text(1);
  // This is the failure, not the goal: Until ends early only when the first object shows alone,
  // and a passing check runs for the full time, one second unless given. Frames that show neither
  // object pass as well.
  const auto apart = [&] { return FindActive(name) && !FindActive(companion); };
  if (Run::current().Until(apart, arguments.Number(2, 1)))
    throw ScriptError("at {0} s it shows without {1}", Time::preciseReal(), companion);
}

// How much of what lies beneath shows through the images that the object's own canvas draws under
// the whole of it: nothing under an opaque one, all of it under none. An image counts as filling
// its rectangle, whatever its sprite.
float ShowsThrough(const Ref<SceneObject>& object) {
  const Canvas& canvas = *Canvas::Of(object);
  // A pixel is taken off each edge so that rounding does not stop a panel of the same size from
  // counting as covering the object.
  const Rect area = canvas.ScreenRectOf(*object).Expanded(-1);
  float through = 1;
  bool reached = false;
  WalkCanvas(canvas, [&](SceneObject& each, const CanvasState& state) {
    // Once the object is met the flag stays set, so neither its own image nor anything the walk
    // visits later is counted as backing.
    reached = reached || object == &each;
    if (reached) return false;
    const Ref<Image> image = each.GetComponent<Image>();
    // An image counts only if it is enabled, not scaled to nothing across, and covers the whole
    // area, and if any clip in force leaves that area whole. Several images that each cover a part
    // do not add up to a backing.
    if (image && image->enabled() && each.worldScale().x != 0 &&
        Within(area, canvas.ScreenRectOf(each)) && (!state.clip || Within(area, *state.clip))) {
      // Layers multiply. An image of alpha 0.8 under a tint of 0.5 has 0.4 and lets 0.6 through; a
      // second one of alpha 0.5 brings that down to 0.3.
      through *= 1 - std::clamp(image->color().a * state.tint.a, 0.0f, 1.0f);
    }
    return true;
  });
  return through;
}

// Nothing of what lies beneath the object shows through its own panel.
void ExpectBacked(const Arguments& arguments) {
  const float through = ShowsThrough(ShownObject(arguments.Text(0)));
  // Only a fully opaque layer brings this to zero. Two layers of alpha 0.9 still let about 1%
  // through and fail.
  if (through > 0) throw ScriptError("{0}% of what lies beneath shows through", through * 100);
}

void ShiftClock(const Arguments& arguments) {
  // Read as a double because a float holds whole numbers exactly only up to 16,777,216, and a
  // clock shift may well be larger.
  WallClock::Shift(ParseDouble(TrimStart(arguments.Text(0), "+")).value_or(arguments.Number(0)));
}

// "<5", ">=5" and the like compare numbers; a list holds a value when any of its items does.
bool Holds(const Json& actual, const std::string& wanted) {
  // A literal match comes first, so a string that itself begins with a comparison sign can still
  // be matched as it stands.
  if (actual.Dump() == wanted || (actual.isString() && actual.AsString() == wanted)) return true;
  // As elsewhere, an object is named by the end of its path.
  if (actual.isString() && actual.AsString().ends_with("/" + wanted)) return true;
  if (actual.isArray()) {
    // Each item goes through the same rules, so a comparison works on a list of numbers: [2, 7]
    // holds ">5". An expect-not on a list therefore demands that no item matches.
    return std::ranges::any_of(actual.items(),
                               [&](const Json& item) { return Holds(item, wanted); });
  }
  if (actual.isBool()) return ParseBool(wanted) == actual.AsBool();
  const std::optional<double> number = ParseDouble(TrimStart(wanted, "<>="));
  if (!number || !actual.isNumber()) return false;
  // Equality satisfies a bare number, "=5", "<=5" and ">=5", but not "<5" or ">5", whose second
  // character is not "=".
  if (actual.AsDouble() == *number) return wanted.find_first_of("<>") != 0 || wanted[1] == '=';
  // The values differ here, so only the first sign matters: 3 holds "<5" and "<=5", and fails "5",
  // "=5" and ">5".
  return wanted.starts_with(actual.AsDouble() < *number ? '<' : '>');
}

void Check(const Arguments& arguments, bool shouldHold) {
  // An unknown top-level key throws inside ReadState, so expect-not fails on it as well instead of
  // passing because nothing matched.
  const Json actual = ReadState(arguments.Text(0));
  if (Holds(actual, arguments.Rest(1)) != shouldHold) throw ScriptError("it is {0}", actual.Dump());
}

void Expect(const Arguments& arguments) { Check(arguments, true); }

void ExpectNot(const Arguments& arguments) { Check(arguments, false); }

void AwaitState(const Arguments& arguments) {
  // The outcome of the wait is dropped on purpose: Expect reads the state once more and, if the
  // value still does not hold, fails with what it actually is. All words after the key belong to
  // the wanted value, so there is no room for a patience argument.
  Run::current().Until([&] { return Holds(ReadState(arguments.Text(0)), arguments.Rest(1)); });
  Expect(arguments);
}

// The height of a text's letters on the screen, once they are fitted to its rectangle.
void ExpectLetters(const Arguments& arguments) {
  const Ref<SceneObject> object = ShownObject(arguments.Text(0));
  const Ref<Text> label = object->GetComponent<Text>();
  if (!label) throw ScriptError("it has no text");
  const Rect shown = Canvas::Of(object)->ScreenRectOf(*object);
  // The ratio of shown to own height carries the canvas scaling: a fitted size of 30 in a
  // rectangle 100 high that shows 50 high gives 15. A rectangle without height gives 0 instead of
  // a division by zero.
  const float scale = object->rect().height > 0 ? shown.height / object->rect().height : 0;
  // Rounded to tenths, so that a script can name an exact size: 14.96 becomes 15.
  const Json size = std::round(label->fittedSize() * scale * 10) / 10;
  if (!Holds(size, arguments.Text(1))) throw ScriptError("they are {0} high", size.Dump());
}

void ExpectError(const Arguments& arguments) { Run::current().errors().Expect(arguments.Rest(0)); }

void PrintState(const Arguments& arguments) {
  std::cout << (arguments.count() ? ReadState(arguments.Text(0)) : ReadState()).Dump() << std::endl;
}

void StayBlank(const Arguments&) { Run::current().StayBlank(); }

void Show(const Arguments& arguments) {
  const Ref<SceneObject> source = Resources::Template(arguments.Text(0));
  if (!source) throw ScriptError("there is no such template");
  const Ref<SceneObject> copy = Instantiate(source);
  // Without coordinates the copy stays where its template puts it. Given any, x and y are both
  // required and z falls back to 0.
  if (arguments.count() > 1) {
    copy->SetPosition({arguments.Number(1), arguments.Number(2), arguments.Number(3, 0)});
  }
  // A frame passes here, so the next command finds the copy after its first step.
  Run::current().Step();
}

void LoadScene(const Arguments& arguments) {
  if (!Scenes::LoadNow(arguments.Text(0))) throw ScriptError("there is no such scene");
  Run::current().Step();
}

void Call(const Arguments& arguments) {
  // Hidden objects are searched as well, so a script can call a method on something that is not
  // showing.
  const std::vector<Ref<SceneObject>> all = FindAll(arguments.Text(0), Search::All);
  if (all.empty()) throw ScriptError("there is no such object");
  const Ref<SceneObject> shown = FindActive(arguments.Text(0));
  // An active object wins over hidden ones of the same name; with none active, the last one found
  // is taken.
  const Ref<SceneObject> object = shown ? shown : all.back();
  if (!object->Send(arguments.Text(1), arguments.count() > 2 ? arguments.Rest(2) : "")) {
    throw ScriptError("it has no such method");
  }
}

void PrintTree(const SceneObject& object, int depth) {
  std::vector<std::string> components;
  for (const auto& component : object.componentList()) components.push_back(component->type().name);
  // The tree goes to stderr, which keeps it apart from the JSON that `state` writes to stdout.
  std::cerr << Format("{0}{1}{2} {3} [{4}]\n", std::string(2 * depth, ' '), object.name(),
                      object.activeSelf() ? "" : " (hidden)", object.position(),
                      Join(components, ", "));
  for (const Ref<SceneObject>& child : object.childList()) PrintTree(*child, depth + 1);
}

void PrintTrees(const Arguments& arguments) {
  // Without a name this prints every root of the scene; with one, each match, hidden ones
  // included, with its whole subtree.
  for (const Ref<SceneObject>& top :
       arguments.count() ? FindAll(arguments.Text(0), Search::All) : Scenes::roots()) {
    PrintTree(*top, 0);
  }
}

Json SceneName() { return Scenes::activeName(); }
// Preferences that do not parse read as an empty object, so the rest of the state can still be
// printed.
Json Preferences() { return Json::Parse(Prefs::Dump()).value_or(Json::Object()); }
Json SecondsPlayed() { return Time::preciseReal(); }
Json ObjectCount() { return Object::CountInMemory(); }
Json ErrorCount() { return static_cast<int>(Run::current().errors().unexpected().size()); }

}  // namespace

REGISTER_COMMAND("wait", WaitSeconds);
REGISTER_COMMAND("await", AwaitObject);
REGISTER_COMMAND("await-gone", AwaitGone);
REGISTER_COMMAND("await-state", AwaitState);
REGISTER_COMMAND("expect", Expect);
REGISTER_COMMAND("expect-not", ExpectNot);
REGISTER_COMMAND("expect-clear", ExpectClear);
REGISTER_COMMAND("expect-backed", ExpectBacked);
REGISTER_COMMAND("expect-on-screen", ExpectOnScreen);
REGISTER_COMMAND("expect-inside", ExpectInside);
REGISTER_COMMAND("expect-with", ExpectWith);
REGISTER_COMMAND("expect-letters", ExpectLetters);
REGISTER_COMMAND("state", PrintState);
REGISTER_COMMAND("show", Show);
REGISTER_COMMAND("scene", LoadScene);
REGISTER_COMMAND("call", Call);
REGISTER_COMMAND("tree", PrintTrees);
// These do not boot the game, so a script can shift the clock or announce an error before the boot
// itself.
REGISTER_SETUP_COMMAND("clock", ShiftClock);
REGISTER_SETUP_COMMAND("expect-error", ExpectError);
REGISTER_SETUP_COMMAND("blank", StayBlank);

REGISTER_STATE("scene", SceneName);
REGISTER_STATE("prefs", Preferences);
REGISTER_STATE("seconds", SecondsPlayed);
REGISTER_STATE("objects", ObjectCount);
REGISTER_STATE("errors", ErrorCount);

}  // namespace driver
