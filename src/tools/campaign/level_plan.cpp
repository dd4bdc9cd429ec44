/*
 * Turns the description into one LevelPlan per level. PlanLevels settles a level's viewpoint and
 * recipe first, by hand for the opening and otherwise by tour and rhythm, and then lets a Planner
 * add the pieces and routes. A Planner takes its choices from a single generator, so adding,
 * dropping or reordering a draw changes the later ones of that level. Levels are planned in
 * ascending order because `bringsNews` depends on those before.
 */
#include "tools/campaign/level_plan.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace campaign {

namespace {

// Three levels in each ten: 1, 4, 7, 11, 14, 17 and so on.
bool IsKeyLevel(int number) { return number % 10 == 1 || number % 10 == 4 || number % 10 == 7; }

template <class List>
const auto& Cycled(const List& list, size_t index) {
  // The index wraps, so 7 in a list of three gives item 1. For an empty list the divisor becomes 1
  // and at() throws, where a plain remainder would divide by zero.
  return list.at(index % std::max<size_t>(list.size(), 1));
}

// Fills one level by its recipe. Its draws depend on the level's number alone, so editing one
// level leaves the others as they are.
class Planner {
 public:
  // The viewpoint is read right here, so it must be set in the plan, along with the number that
  // seeds the dice.
  Planner(const Description& description, LevelPlan& plan)
      : description(description), plan(plan), field(plan.viewpoint->field), dice(plan.number) {}

  // Boss and beasts go first because ChooseRoutes, at the end of AddBeasts, reserves a lane for
  // every piece present by then. Birds, props and thrown targets need none and have to come later.
  void Fill() {
    plan.recipe.AllowOnly({"like",     "recipe",    "at",      "weapon",   "icon",  "boss",
                           "visit",    "beasts",    "birds",   "ranges",   "props", "waves",
                           "waveSize", "thrown",    "flights", "interval", "pace",  "seconds",
                           "spare",    "toughness", "level"});
    if (plan.recipe["boss"]) AddBoss();
    AddBeasts();
    AddBirds();
    for (const DataNode& prop : plan.recipe["props"].items()) AddProp(prop);
    AddWaves();
    if (IsKeyLevel(plan.number)) AddKeyPig();
  }

 private:
  template <class Item>
  const Item& Draw(const std::vector<Item>& items) {
    return Cycled(items, dice());
  }

  int Count(std::string_view key) const {
    // A pair [2, 5] at progress 0.5 gives 3.5, which rounds to 4.
    return static_cast<int>(std::lround(plan.Setting(key, 0)));
  }

  // The targets that the recipe names, or as many of the field's natives as it asks for.
  std::vector<const Target*> Cast(std::string_view key, const DataNode& natives, size_t species) {
    std::vector<const Target*> cast;
    const DataNode wanted = plan.recipe[key];
    // A map such as {deer: 2, fox: 1} is taken literally as deer, deer, fox, with no regard to the
    // natives or to `firstLevel`.
    if (wanted.isMap()) {
      for (const auto& [name, count] : wanted.entries()) {
        const Target& target = description.TargetNamed(DataNode::Scalar(name, count.location()));
        cast.insert(cast.end(), static_cast<size_t>(Number(count)), &target);
      }
      return cast;
    }
    std::vector<const Target*> met;
    for (const DataNode& name : natives.items()) {
      const Target& target = description.TargetNamed(name);
      if (target.firstLevel <= plan.number) met.push_back(&target);
    }
    if (wanted && met.empty()) natives.Fail("None of these is met as early as this field is");
    const size_t first = dice();
    // Takes turns among `species` neighbours: with five met, a start at 3 and two species, four
    // animals are items 3, 4, 3, 4. When the recipe lacks the key the count is 0, so an empty
    // `met` is not touched.
    for (int i = 0; i < Count(key); ++i) cast.push_back(Cycled(met, first + i % species));
    return cast;
  }

  void AddBoss() {
    plan.boss = &description.TargetNamed(field["boss"]);
    plan.pieces.push_back({plan.boss});
    const Target& escort = description.TargetNamed(plan.boss->escort);
    // The recipe's `boss` is the number of escorts: 3 means the boss and three followers.
    plan.pieces.insert(plan.pieces.end(), Count("boss"), {&escort});
  }

  void AddBeasts() {
    for (const Target* beast : Cast("beasts", field["animals"], 2 + dice() % 2)) {
      plan.pieces.push_back({beast});
    }
    ChooseRoutes();
  }

  // A lane for each walker, of the recipe's ranges in their order. Small game picks the nearest.
  void ChooseRoutes() {
    // A visit adds no piece here but still needs a lane of its own.
    const size_t walkers = plan.pieces.size() + (plan.recipe.Has("visit") ? 1 : 0);
    const std::vector<DataNode>& routes = plan.viewpoint->view["routes"].items();
    for (const DataNode& range : plan.recipe["ranges"].items()) {
      // Ranges beyond the number of walkers are ignored, so a recipe may list more than it needs.
      if (plan.routes.size() == walkers) return;
      std::vector<int> free;
      for (size_t i = 0; i < routes.size(); ++i) {
        const int id = plan.viewpoint->RouteId(i);
        // Lanes already handed out are left out, so no two walkers share one. Route 2 of viewpoint
        // 1001 has the id 100102.
        if (routes[i]["range"].text() == range.text() && !std::ranges::count(plan.routes, id)) {
          free.push_back(id);
        }
      }
      if (free.empty()) range.Fail("The viewpoint has no further route at this range");
      plan.routes.push_back(Draw(free));
    }
    if (plan.routes.size() < walkers) plan.recipe.Fail("Too few `ranges`");
  }

  void AddBirds() {
    for (const Target* bird : Cast("birds", field["birds"], 1 + dice() % 2)) {
      plan.pieces.push_back({.target = bird, .inFlock = true});
    }
  }

  // Set-ups are written as seen from the foot of the eye.
  Vec3 InField(const DataNode& offset) const {
    const Vec3 eye = plan.viewpoint->eye();
    // Only the eye's height is dropped, and nothing is rotated: an eye at (4, 2, -2) and an offset
    // of [1, 0, 10] give (5, 0, 8).
    return Vec3(eye.x, 0, eye.z) + Point(offset);
  }

  void AddProp(const DataNode& prop) {
    prop.AllowOnly({"is", "at", "on", "from", "row"});
    if (Number(prop["from"], 1) > static_cast<float>(plan.number)) return;
    const DataNode name = prop["is"].isList() ? Draw(prop["is"].items()) : prop["is"];
    plan.pieces.push_back(
        {&description.TargetNamed(name), 0, InField(prop["at"]), prop["row"], prop["on"]});
  }

  // A flight throws one target or several at once; the next waits an interval for each of them.
  void AddWaves() {
    const float pace = plan.Setting("pace", 1);
    for (int wave = 0; wave < Count("waves"); ++wave) {
      // Required inside the loop, so a recipe without waves need not name flights or a target.
      const std::vector<DataNode>& flights = plan.recipe.Require("flights").items();
      const Target& target = description.TargetNamed(plan.recipe.Require("thrown"));
      size_t next = dice();
      // Flights are thrown whole, so a wave can exceed its size: 5 asked for in flights of two
      // makes 6.
      for (int thrown = 0; thrown < Count("waveSize");) {
        const float delay = static_cast<float>(thrown) * plan.Setting("interval", 0);
        // With four flights the step is 1 to 3, which cannot land on the same flight twice
        // running.
        next += 1 + dice() % std::max<size_t>(flights.size() - 1, 1);
        const DataNode flight = Cycled(flights, next);
        // An empty flight would not advance `thrown`, and the loop could go on without end.
        if (flight.items().empty()) flight.Fail("A flight needs a path");
        for (const DataNode& path : flight.items()) {
          const DataNode row = path.Without("at")
                                   .With("CtrlAniStartDelay", DataNode::Of(delay))
                                   .With("CtrlAniSpeed", DataNode::Of(pace));
          plan.pieces.push_back({&target, wave, InField(path["at"]), row});
          ++thrown;
        }
      }
    }
  }

  // As the last step, its draw disturbs no other choice in the level.
  void AddKeyPig() {
    const DataNode keys = description.levels["keys"];
    if (!keys) return;
    const Target& pig = description.TargetNamed(keys["target"]);
    if (plan.number < pig.firstLevel) return;
    plan.pieces.push_back({&pig, 0, InField(Draw(keys["places"].items()))});
  }

  const Description& description;
  LevelPlan& plan;
  const DataNode field;
  // The standard fixes this generator's sequence. Draws use a plain remainder, as the results of
  // the library's distributions may differ between implementations.
  std::mt19937 dice;
};

// After the opening, the tour stays a while in each field and takes its viewpoints in turn.
const Viewpoint& TourViewpoint(const Description& description, int number) {
  const auto stay = static_cast<int>(Number(description.levels["stay"]));
  const DataNode scene = Cycled(description.levels["tour"].items(), (number - 1) / stay);
  // The added block number shifts the start of each stay: with a stay of 4 and four viewpoints,
  // levels 1 to 4 take 1, 2, 3, 0 and levels 5 to 8 take 2, 3, 0, 1. The list is a temporary, but
  // the viewpoint it points to belongs to the description.
  return *Cycled(description.ViewpointsOf(scene), number + (number - 1) / stay);
}

// The rhythm gives each place in a block of levels its recipes, which take turns block by block.
DataNode RhythmRecipe(const Description& description, int number) {
  const std::vector<DataNode>& rhythm = description.levels["rhythm"].items();
  const DataNode& choices = Cycled(rhythm, number - 1);
  // With five places, level 12 falls on the second place in the third block, and so takes that
  // place's third recipe, wrapping round if there are fewer.
  return description.RecipeNamed(Cycled(choices.items(), (number - 1) / rhythm.size()));
}

}  // namespace

float LevelPlan::Setting(std::string_view key, float fallback) const {
  const DataNode setting = recipe[key];
  if (!setting.isList()) return Number(setting, fallback);
  if (setting.items().size() != 2) setting.Fail("Expected a number or [first, last]");
  // Level 25 of 100 has progress 0.5, so [2, 6] gives 4 there. The last level gets exactly the
  // second number, while level 1 is already a little past the first.
  return std::lerp(Number(setting.items()[0]), Number(setting.items()[1]), progress);
}

bool LevelPlan::usesShotgun() const {
  return recipe["weapon"] && recipe["weapon"].text() == "shotgun";
}

std::vector<LevelPlan> PlanLevels(const Description& description) {
  const auto count = static_cast<int>(Number(description.levels.Require("count")));
  std::vector<LevelPlan> plans(count);
  std::set<const Target*> met;
  for (int number = 1; number <= count; ++number) {
    LevelPlan& plan = plans[number - 1];
    plan.number = number;
    plan.progress = std::sqrt(static_cast<float>(number) / static_cast<float>(count));
    if (const DataNode byHand = description.levels["opening"][std::to_string(number)]) {
      plan.viewpoint = &description.ViewpointNamed(byHand.Require("at"));
      // The entry is laid over its recipe, so its own keys win. It brings `at` and `recipe` along,
      // which is why Fill allows them.
      plan.recipe = DataNode::Merge(description.RecipeNamed(byHand.Require("recipe")), byHand);
    } else {
      plan.viewpoint = &TourViewpoint(description, number);
      plan.recipe = RhythmRecipe(description, number);
    }
    Planner(description, plan).Fill();
    // The test for level 1 comes first, as there is no earlier plan to look at.
    plan.bringsNews = number == 1 || plan.viewpoint->scene != plans[number - 2].viewpoint->scene;
    // `|=` evaluates the insert for each piece; a short-circuiting `||` would leave targets out of
    // `met` after the first news, and they would pass for new later.
    for (const Piece& piece : plan.pieces) plan.bringsNews |= met.insert(piece.target).second;
  }
  return plans;
}

}  // namespace campaign
