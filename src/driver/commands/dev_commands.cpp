// The developer tools that a script reaches with more than a call: `dev grant ...`.

#include <iostream>
#include <set>

#include "driver/commands.h"
#include "driver/run.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "game/devtools/ab_test_select.h"
#include "game/devtools/editor_level_starter.h"
#include "game/devtools/effect_report.h"
#include "game/devtools/overlays.h"

namespace driver {
namespace {

// What the tools last measured, for `state devtools` and `expect`.
Json& Results() {
  static Json results = Json::Object();
  return results;
}

// dev log info|warning|error TEXT: a line in the game's log, as the game would write it.
void WriteLog(const Arguments& arguments) {
  const std::string& kind = arguments.Text(1);
  const std::string text = arguments.Rest(2);
  if (kind == "info") return Log::Info(text);
  if (kind == "warning") return Log::Warning(text);
  if (kind == "error") return Log::Error(text);
  throw ScriptError("dev log takes info, warning or error, not {0}", kind);
}

// dev shoot-fps S: the frame-rate sampler over S seconds of frames; prints and keeps its mean.
void SampleFrameRate(const Arguments& arguments) {
  ShootFps& sampler = ShootFps::Instance();
  sampler.Start();
  const int frames = math::ToInt(arguments.Number(1) * Time::kFramesPerSecond);
  for (int frame = 0; frame < frames; ++frame) {
    Run::current().Step();
    sampler.Update();
  }
  const int fps = sampler.End();
  Results().Set("shootFps", fps);
  std::cout << Json::Object().Set("shootFps", fps).Dump() << std::endl;
}

// dev grant weapons | mate ID | equip ID COUNT
void Grant(const Arguments& arguments) {
  const Ref<SceneObject> holder = SceneObject::Create("DevGrant");
  const Ref<ABTestSelect> grants = holder->AddComponent<ABTestSelect>();
  grants->keep = true;
  const std::string& what = arguments.Text(1);
  if (what == "weapons") {
    grants->GetAllWeapon();
  } else if (what == "mate") {
    grants->UnLockMate(arguments.Integer(2));
  } else if (what == "equip") {
    grants->UnLockEquip(arguments.Integer(2), arguments.Integer(3));
  } else {
    throw ScriptError("dev grant takes weapons, mate ID or equip ID COUNT, not {0}", what);
  }
  Destroy(holder);
}

// dev level N: starts level N from the editor's level starter, as a developer's scene would, and
// waits until its field and rig are loaded, or it has stopped at an error.
void StartLevel(const Arguments& arguments) {
  const Ref<SceneObject> holder = SceneObject::Create("EditorLevel");
  const Ref<pellam::EditorBattleLevelProxy> starter =
      holder->AddComponent<pellam::EditorBattleLevelProxy>();
  starter->targetChallengeId = arguments.Integer(1);
  Run::current().Step();
  Run::current().Await("the level starter", [&] { return !starter->busy(); });
  Results().Set("levelStarter", starter->finished() ? "loaded" : "stopped");
}

// dev effects: the effect report, from a tool placed as a developer would place it; waits until
// the report is handed over and sums it up.
void ReportEffects(const Arguments& arguments) {
  Ref<SceneObject> holder = Scenes::Find("PracticeSystemTool");
  if (!holder) holder = SceneObject::Create("PracticeSystemTool");
  const Ref<TestPracticeSystemTool> tool = holder->GetOrAddComponent<TestPracticeSystemTool>();
  constexpr float kPatience = 900;
  Run::current().Await("the effect report", [&] { return tool->handedOver > 0; }, kPatience);
  int failed = 0;
  bool sixtieths = true;
  std::set<std::string> names;
  for (const EffectReport& report : tool->mReports) {
    failed += report.failed;
    names.insert(report.effectName);
    // Headless frames are a sixtieth of a second each: a tenth of that a copy, in milliseconds.
    const float perCopy = Time::kFrameSeconds * 100;
    sixtieths = sixtieths && (report.failed ||
                              (report.minRenderTime == perCopy && report.maxRenderTime == perCopy));
  }
  Json summary = Json::Object();
  summary.Set("effects", static_cast<int>(tool->mReports.size()));
  summary.Set("names", static_cast<int>(names.size()));
  summary.Set("failed", failed);
  summary.Set("sixtieths", sixtieths);
  summary.Set("handedOver", tool->handedOver);
  summary.Set("file", std::filesystem::path(tool->reportPath).filename().string());
  Results().Set("effectReport", std::move(summary));
}

// dev bundles: two target bundles in the data folder, as a build would leave them: one with its
// target, and one that lacks it.
void WriteBundles(const Arguments& arguments) {
  const std::filesystem::path folder = Paths::Persistent() / "target";
  const auto write = [&](std::string_view name, std::string_view text) {
    if (const FileResult written = Files::Write(folder / name, text); !written) {
      throw ScriptError("{0}", written.error);
    }
  };
  write("cmsdefault@targetriseup.ab", R"(bundle: 1
templates:
  TargetRiseUp:
    children:
      Board: {scale: [2, 2, 0.2], MeshRenderer: {mesh: cube, material: {shader: lit, color: "#E5533D"}}}
      Post: {at: [0, -1.6, 0], scale: [0.2, 1.6, 0.2], MeshRenderer: {mesh: cube, material: {shader: lit, color: "#7A5A3A"}}}
)");
  write("cmsbottle@bottle01.ab", "bundle: 1\ntemplates:\n  Bottle02: {}\n");
}

void Dev(const Arguments& arguments) {
  const std::string& tool = arguments.Text(0);
  if (tool == "grant") return Grant(arguments);
  if (tool == "log") return WriteLog(arguments);
  if (tool == "level") return StartLevel(arguments);
  if (tool == "effects") return ReportEffects(arguments);
  if (tool == "bundles") return WriteBundles(arguments);
  if (tool == "shoot-fps") return SampleFrameRate(arguments);
  throw ScriptError("there is no developer tool {0}", tool);
}

// With the lines of the log viewer's file, when there is one.
Json DevResults() {
  Json results = Results();
  if (const FileContent log = Files::Read(Paths::Persistent() / "outLog.txt")) {
    Json::Array lines;
    for (const std::string& line : Split(log.bytes, '\n')) lines.emplace_back(line);
    results.Set("outLog", std::move(lines));
  }
  return results;
}

}  // namespace

REGISTER_COMMAND("dev", Dev);
REGISTER_STATE("devtools", DevResults);

}  // namespace driver
