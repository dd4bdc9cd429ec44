/*
 * Turns a campaign description into the rows of eight CSV tables. The constructor does the
 * building: viewpoints give shapes, flocks and routes, targets give their shared rows, and then
 * the level plans give level, challenge and field rows, plus extra target rows for pieces that
 * need their own. The tables refer to one another by id, so a level, its challenge and its field
 * share the level's number, and a viewpoint's shape and flock share the viewpoint's id. Later
 * settings are laid over earlier ones, which makes the order of the calls matter. Write only saves
 * the finished sheets.
 */
#include "tools/campaign/campaign_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "tools/campaign/difficulty.h"

namespace campaign {

namespace {

using engine::Format;

// The two values of ConstraintType, which tell whether ConstraintValue holds seconds or bullets.
constexpr int kTimeLimit = 1;
constexpr int kBulletLimit = 2;
constexpr int kShotgun = 2;
constexpr int kPowerAttribute = 6;
constexpr int kDollars = 1;
constexpr int kOffTheMap = 2;
constexpr int kSceneLoad = 1;
// Targets that stand in one level alone are numbered 2LLLNN: the level, then their place in it.
constexpr int kFirstPieceId = 200'000;
constexpr int kPiecesPerLevel = 100;

Vec3 Middle(const Viewpoint& viewpoint) { return Point(viewpoint.view["flight"]["center"]); }

std::vector<float> Listed(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

std::vector<Vec3> Points(const DataNode& list) {
  std::vector<Vec3> points;
  for (const DataNode& point : list.items()) points.push_back(Point(point));
  return points;
}

// Rounds to the nearest multiple of five, with halves going up for positive pay: 12 becomes 10,
// and 12.5 becomes 15.
int RoundedPay(float dollars) { return static_cast<int>(std::lround(dollars / 5)) * 5; }

// The steps, which are keyed by their first level, laid over each other up to this level.
DataNode StepAt(const DataNode& steps, int number) {
  DataNode found;
  for (const auto& [first, step] : steps.entries()) {
    // With steps at 1, 5 and 10, level 7 merges the first two and skips the third. Keys must be
    // numbers, since std::stoi throws on anything else.
    if (std::stoi(first) <= number) found = DataNode::Merge(found, step);
  }
  return found;
}

// The entrance show closes in on a target, and thrown ones are not there yet.
int ShowOf(const LevelPlan& plan) {
  if (plan.recipe.Has("waves") || !(plan.boss || plan.bringsNews)) return 0;
  // The viewpoint's number is the base and a boss adds its own offset: a base of 20 and a boss
  // show of 3 give 23. Zero stands for no show.
  return static_cast<int>(Number(plan.viewpoint->view["show"])) + (plan.boss ? plan.boss->show : 0);
}

// The first target stands for the level on the map.
DataNode IconOf(const LevelPlan& plan) {
  if (plan.recipe["icon"]) return plan.recipe["icon"];
  // Without an icon in the recipe the level needs at least one piece, because at() throws on an
  // empty list.
  return plan.pieces.at(0).target->row["ResourceName"];
}

}  // namespace

CampaignTables::CampaignTables(const Description& description, const pellam::TableData& given)
    : description(description), given(given), plans(PlanLevels(description)) {
  for (const Viewpoint& viewpoint : description.viewpoints) AddViewpoint(viewpoint);
  for (const Target& target : description.targets) AddTarget(target.id, target);
  for (const LevelPlan& plan : plans) AddLevel(plan);
  // Comes last because it copies the rows of the last level, which must be complete by then.
  AddClosingLevel();
}

void CampaignTables::Write(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  levels.Write(folder / "Level.csv");
  challenges.Write(folder / "ChallengeData.csv");
  fields.Write(folder / "FieldData.csv");
  shapes.Write(folder / "FieldShapeData.csv");
  routes.Write(folder / "Route.csv");
  flocks.Write(folder / "BirdFlock.csv");
  targets.Write(folder / "TargetData.csv");
  effects.Write(folder / "TargetEffectConfigure.csv");
}

void CampaignTables::AddViewpoint(const Viewpoint& viewpoint) {
  const DataNode view = viewpoint.view;
  shapes.Add(viewpoint.id)
      .Set("ResourceName", viewpoint.scene)
      .Set("LoadMethod", kSceneLoad)
      .Set("HumanHorizontalFreeArea", view["turn"])
      .Set("HumanVerticalFreeArea", view["tilt"])
      .Set("birdFlockID", viewpoint.id)
      .SetAll(viewpoint.field["shape"]);

  const DataNode flock = description.levels["flock"];
  std::vector<Vec3> takeOffs = Points(flock["takeOffs"]);
  // Take-off points are described relative to the centre of the flight area, and the table wants
  // them in the scene's coordinates.
  for (Vec3& point : takeOffs) point += Middle(viewpoint);
  flocks.Add(viewpoint.id)
      .Set("BirdFlyOffset", Listed(Middle(viewpoint)))
      .Set("BirdFlyArea", Listed(Point(view["flight"]["size"]) * Number(flock["roam"]) / 2))
      .Set("BirdTakeOffPos", takeOffs)
      .SetAll(flock["row"]);

  const std::vector<DataNode>& lanes = view["routes"].items();
  const std::vector<DataNode>& rests = description.levels["rests"].items();
  for (size_t lane = 0; lane < lanes.size(); ++lane) {
    const std::vector<Vec3> points = Points(lanes[lane]["points"]);
    std::vector<DataNode> times;
    // Lanes start at different places in the list of rests and wrap round: with three rests, lane
    // 1 uses rests 1, 2, 0, 1 and so on.
    for (size_t i = 0; i < points.size(); ++i) times.push_back(rests.at((lane + i) % rests.size()));
    routes.Add(viewpoint.RouteId(lane))
        .Set("type", description.levels["routeTypes"].Require(lanes[lane]["range"].text()))
        .Set("pointList", points)
        .Set("useTimeList", times);
  }
}

// Writes the effect row and the target row under the same id. The returned row lets RowFor lay a
// single piece's settings over those of its species.
Record& CampaignTables::AddTarget(int id, const Target& target) {
  effects.Add(id).SetAll(target.effects);
  Record& row = targets.Add(id).Set("Life", target.life).Set("Value", target.value);
  if (target.escort) row.Set("BossFollowID", description.TargetNamed(target.escort).id);
  return row.SetAll(target.row);
}

void CampaignTables::AddLevel(const LevelPlan& plan) {
  const DataNode view = plan.viewpoint->view;
  const Vec3 eye = plan.viewpoint->eye();
  const int power = RecommendedPower(given, plan, static_cast<int>(plans.size()));
  Record& level = levels.Add(plan.number);
  level.Set("posX", eye.x).Set("posY", eye.y).Set("posZ", eye.z);
  level.Set("rotX", view["pitch"]).Set("rotY", view["yaw"]).Set("fov", view["fov"]);
  level.Set("fittedWeapon", plan.usesShotgun() ? kShotgun : 0)
      .Set("hpCoefficient", static_cast<float>(power) / 100 * plan.Setting("toughness", 1))
      .Set("useRouteList", plan.routes)
      .Set("escapePointList", Points(view["escapes"]))
      .Set("AnimalIcon", IconOf(plan))
      .Set("CameraAnimationID", ShowOf(plan))
      .SetAll(StepAt(description.levels["steps"], plan.number));
  if (static_cast<float>(plan.number) >= Number(description.levels["advisedFrom"])) {
    level.Set("AttributeTypeData", kPowerAttribute).Set("AttributeValueData", power);
  }
  // Must stay ahead of AddPieces, which puts the id of the level's own boss in bossBeast if there
  // is one.
  if (const DataNode chance = plan.recipe["visit"]) {
    level.Set("bossBeast", description.TargetNamed(plan.viewpoint->field["boss"]).id)
        .Set("bossBeastRate", chance);
  }
  AddPieces(plan, level);
  AddPay(plan, level);
  // A step of the time trial ends as soon as it reaches silver; a timed level is never one.
  if (!plan.isTimed()) level.Set("rankTargetScore", ChallengeOf(plan).thresholds[1]);
  // The recipe's own columns follow the computed ones so that they can replace them; only the
  // dungeon terms are set later.
  level.SetAll(plan.recipe["level"]);
  AddChallenge(plan);
  AddDungeonTerms(plan, level);
  fields.Add(plan.number)
      .Set("RoundFactorGroupID", plan.number)
      .Set("FieldShapeID", plan.viewpoint->id)
      .Set("DefaultPlayerPos", Listed(eye));
}

void CampaignTables::AddChallenge(const LevelPlan& plan) {
  const Challenge challenge = ChallengeOf(plan);
  const auto seconds = static_cast<int>(plan.Setting("seconds", 0));
  challenges.Add(plan.number)
      .Set("FieldID", plan.number)
      .Set("ConstraintType", plan.isTimed() ? kTimeLimit : kBulletLimit)
      .Set("ConstraintValue", plan.isTimed() ? seconds : challenge.bullets)
      .Set("Condition", std::vector(challenge.thresholds.begin(), challenge.thresholds.end()));
}

// A level that the dungeon's cells play again is won there with the silver score, which must lie
// within the ten bullets that a dungeon gun carries.
void CampaignTables::AddDungeonTerms(const LevelPlan& plan, Record& level) const {
  constexpr int kDungeonBullets = 10;
  constexpr size_t kSilver = 1;
  const DataNode rewards = description.levels["dungeon"][std::to_string(plan.number)];
  if (!rewards) return;
  const Challenge challenge = ChallengeOf(plan);
  if (plan.isTimed() || challenge.bullets > kDungeonBullets)
    rewards.Fail("A dungeon level must be untimed and need at most ten bullets");
  level.Set("dungonCondition", challenge.thresholds[kSilver]).Set("dungonBattleRewards", rewards);
}

// Animals share the row of their species, so that tasks can name them.
int CampaignTables::RowFor(const LevelPlan& plan, size_t index) {
  const Piece& piece = plan.pieces[index];
  if (!piece.position && !piece.row) return piece.target->id;
  if (index >= kPiecesPerLevel) plan.recipe.Fail("Too many targets for one level");
  // Level 12, index 3 gives 201203. An index of 100 would run into the numbers of the next level,
  // hence the check above.
  const int id = kFirstPieceId + plan.number * kPiecesPerLevel + static_cast<int>(index);
  Record& row = AddTarget(id, *piece.target).SetAll(piece.row);
  if (piece.position) row.Set("Position", *piece.position).Set("PosZ", piece.position->z);
  return id;
}

void CampaignTables::AddPieces(const LevelPlan& plan, Record& level) {
  std::vector<int> assigned, birds, decoys;
  std::map<int, std::vector<int>> waves;
  std::map<int, int> values;
  for (size_t index = 0; index < plan.pieces.size(); ++index) {
    const Piece& piece = plan.pieces[index];
    const int id = RowFor(plan, index);
    if (piece.mount) {
      // The carrier is found as the id just below, so a mounted piece must directly follow its
      // carrier in the plan, and both need rows of their own. The mounted piece joins no spawn
      // list, but it still counts in its wave and in the prices.
      targets.Add(id - 1).Set("Child", id).Set("cNode", piece.mount);
    } else {
      (piece.target->decoy ? decoys : piece.inFlock ? birds : assigned).push_back(id);
    }
    if (piece.target->decoy) continue;
    waves[piece.wave].push_back(id);
    // Keyed by id, so several animals that share a species row get one price between them.
    values[id] = piece.target->value;
    // The boss is assigned like any animal, so that it is there when the level is played again.
    if (piece.target == plan.boss) level.Set("bossBeast", id);
  }
  level.Set("assignBeast", assigned).Set("fakeTargetList", decoys);
  level.Set("birdPool", birds)
      .Set("birdWeight", std::vector(birds.size(), 1))
      .Set("birdCount", static_cast<int>(birds.size()));

  std::vector<std::string> rounds;
  for (const auto& [wave, ids] : waves) rounds.push_back(Cell(ids, "&"));
  // Waves are in ascending order, with ids joined inside a wave: 5 and 7 followed by 9 becomes
  // "5&7|9". A single wave leaves the column unset.
  if (rounds.size() > 1) level.Set("roundTargetIds", Cell(rounds, "|"));
  if (plan.isTimed()) level.Set("timeTargetPrice", Prices(plan, values));
}

float CampaignTables::PayFor(const LevelPlan& plan) const {
  const DataNode pay = description.levels["pay"];
  return Number(pay["base"]) + Number(pay["perLevel"]) * static_cast<float>(plan.number);
}

// A timed level pays for each hit, by the target's share of all that there is to hit.
std::string CampaignTables::Prices(const LevelPlan& plan, const std::map<int, int>& values) const {
  const float purse = PayFor(plan) * Number(description.levels["pay"]["timedFactor"]);
  // The divisor is the highest of the three thresholds. A purse of 300 over 60 points pays 5 a
  // point, so a target worth 3 brings 15 dollars.
  const float perPoint = purse / static_cast<float>(ChallengeOf(plan).thresholds[2]);
  std::vector<std::string> prices;
  for (const auto& [id, value] : values) {
    const int dollars = std::max(5, RoundedPay(perPoint * static_cast<float>(value)));
    prices.push_back(Format("{0}:{1}:{2}", id, kDollars, dollars));
  }
  return Cell(prices, "|");
}

// Half of the pay comes with the first star.
void CampaignTables::AddPay(const LevelPlan& plan, Record& level) const {
  const float whole = PayFor(plan);
  // The parts are rounded separately, so their sum can differ from the whole: 110 is paid as 55,
  // 30 and 30. Timed levels get these columns too, besides their prices per hit.
  level.Set("coinsStar1", RoundedPay(whole / 2))
      .Set("coinsStar2", RoundedPay(whole / 4))
      .Set("coinsStar3", RoundedPay(whole / 4));
}

// The result screen offers "Next" only below the last row, so one more level follows, off the map.
void CampaignTables::AddClosingLevel() {
  const int last = plans.back().number;
  for (Sheet* sheet : {&levels, &challenges, &fields}) {
    // Copied by value before Add touches the sheet. Only the ID changes afterwards, so the new
    // challenge row still names the last level's field.
    const Record copy = sheet->at(last);
    (sheet->Add(last + 1) = copy).Set("ID", last + 1);
  }
  // Has to follow the loop, whose assignment replaces the whole row and would wipe this mark.
  levels.Add(last + 1).Set("gameType", kOffTheMap);
}

}  // namespace campaign
