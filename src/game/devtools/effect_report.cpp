/*
 * Measures particle effects one after another and writes the figures as a text file. BeginTest
 * finds or makes the holder's tool, whose BeginEffectTest lists the effects and starts
 * AnalyzeEffects; that coroutine awaits Measure for each name, so two effects are not measured at
 * once. Update runs beside it, feeds the frame counter that Measure reads, and hands the reports
 * to DataWriter when mAnalyzeCount reaches zero. The shared Runner reference keeps a second tool
 * from starting meanwhile.
 */
#include "game/devtools/effect_report.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <limits>

#include "engine/assets/content.h"
#include "engine/core/timers.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "engine/system/wall_clock.h"

namespace {

// The tool whose test runs, if any.
Ref<TestPracticeSystemTool>& Runner() {
  static Ref<TestPracticeSystemTool> runner;
  return runner;
}

float MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A template is dormant, so what counts is whether it and its parents up to the root are switched
// on.
bool OnWithin(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at; at = at->parent().get()) {
    // The test comes before the comparison with the root, so a root that is itself switched off
    // rules out everything under it.
    if (!at->activeSelf()) return false;
    if (at == &root) return true;
  }
  return true;
}

// Seven significant digits at most, without trailing zeros.
std::string Figure(float value) {
  std::array<char, 32> text{};
  // 0.5 gives "0.5" and 12345678 gives "1.234568e+07"; the longest such text fits the 32
  // characters easily.
  std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(value));
  return text.data();
}

}  // namespace

REGISTER_COMPONENT(TestPracticeSystemTool);

std::map<std::string, TexInfo> EffectReport::GetTextureMemAndCount(
    const std::vector<Asset<engine::Material>>& materials) {
  std::map<std::string, Asset<Texture>> textures;
  for (const Asset<engine::Material>& material : materials) {
    if (!material) continue;
    const Asset<Texture> texture = material->GetTexture();
    // Textures are gathered by name before any is measured, so one shared by several materials is
    // measured and counted once.
    if (texture) textures.try_emplace(texture->name(), texture);
  }
  std::map<std::string, TexInfo> infos;
  for (const auto& [name, texture] : textures) {
    const int64_t bytes = texture->MeasureBytes();
    infos[name] = {
        .name = name, .width = texture->width(), .height = texture->height(), .bytes = bytes};
  }
  return infos;
}

void EffectReport::Clear() {
  for (const Ref<SceneObject>& copy : mFxList) Destroy(copy);
  // Emptying the list lets Clear run again, as it does when OnDestroy follows a finished
  // measurement, without destroying a copy twice.
  mFxList.clear();
  analyzeDone = true;
}

std::string EffectReport::ToString() const {
  if (failed) return Format("effectName:{0} failed:True\n", effectName);
  return Format(
      "effectName:{0} fpsNum:{1} loadTime:{2} createTime:{3} minRenderTime:{4} maxRenderTime:{5} "
      "topFramesAvgRenderTime:{6} maxRenderOccurTime:{7} activeRenderCount:{8} totalPsCount:{9} "
      "materialCount:{10} maxParticleCount:{11} texMemBytes:{12} texMemCount:{13}\n",
      effectName, fpsNum, Figure(loadTime), Figure(createTime), Figure(minRenderTime),
      Figure(maxRenderTime), Figure(topFramesAvgRenderTime), Figure(maxRenderOccurTime),
      activeRenderCount, totalPsCount, materialCount, maxParticleCount, texMemBytes, texMemCount);
}

bool DataWriter::SaveTestPracticleData(const std::string& folder, const std::string& fileName,
                                       const std::vector<EffectReport>& reports) {
  // The name is checked before it is joined to the folder, and nothing is written when it is
  // refused.
  if (!Files::IsSafeRelative(fileName)) {
    Log::Error("The effect report's name {0} is refused", fileName);
    return false;
  }
  // The line's "ten" and "five" are plain text, so they must be changed together with mCreateCount
  // and mEffectDuration.
  std::string text = Format("# {0} effects, ten copies each for five seconds\n", reports.size());
  for (const EffectReport& report : reports) text += report.ToString();
  const std::filesystem::path path = std::filesystem::path(folder) / (fileName + ".txt");
  if (const FileResult written = Files::Write(path, text); !written) {
    Log::Error("The effect report cannot be written: {0}", written.error);
    return false;
  }
  Log::Info("The effect report is in {0}", path.string());
  return true;
}

void TestPracticeSystemTool::Describe(Type<TestPracticeSystemTool>& type) {
  type.Method("BeginTest", &TestPracticeSystemTool::BeginTest);
}

bool TestPracticeSystemTool::testing() { return Runner() && Runner()->mIsAnalyzeUpdate; }

void TestPracticeSystemTool::OnCreate() {
  Timers::After(2, Bind(&TestPracticeSystemTool::BeginTest), this);
}

void TestPracticeSystemTool::Start() { mFps.Begin(mFpsMeasurePeriod); }

void TestPracticeSystemTool::OnDestroy() {
  // A tool destroyed in the middle of a measurement still has copies in the scene; finished
  // reports have empty lists here.
  for (EffectReport& report : mReports) report.Clear();
}

void TestPracticeSystemTool::BeginTest() {
  // The tool whose timer fires need not be the one that tests: the work goes to the component on
  // the named object.
  Ref<SceneObject> holder = Scenes::Find("PracticeSystemTool");
  if (!holder) holder = SceneObject::Create("PracticeSystemTool");
  holder->GetOrAddComponent<TestPracticeSystemTool>()->BeginEffectTest();
}

void TestPracticeSystemTool::BeginEffectTest() {
  // A second test would measure into the same list and hand it over before the first ends.
  if (testing()) {
    Log::Warning("An effect test runs already; {0} starts none", object()->path());
    return;
  }
  GetAllFiles();
  Runner() = this;
  // The count must be set before the flag goes up, because Update takes a raised flag with a count
  // below one as the end of the test. With no effects that is the case at once, and a report with
  // only its heading line is written.
  mAnalyzeCount = static_cast<int>(mEffectNames.size());
  mIsAnalyzeUpdate = true;
  StartTask(AnalyzeEffects());
}

void TestPracticeSystemTool::GetAllFiles() {
  mEffectNames.clear();
  for (const std::string& path : Content::List("templates/" + mEffectPrefab, ".yaml")) {
    // "templates/Prefabs/Effect/Spark.yaml" becomes "Spark". The cut is at the first dot, so
    // "Spark.big.yaml" becomes "Spark" too.
    const std::string file = path.substr(path.rfind('/') + 1);
    mEffectNames.push_back(file.substr(0, file.find('.')));
  }
}

Task TestPracticeSystemTool::AnalyzeEffects() {
  mAnalyzeCount = static_cast<int>(mEffectNames.size());
  mIsAnalyzeUpdate = true;
  // Measure holds a reference into this vector across many frames, and growth beyond the reserved
  // room would move the reports. The room covers those already in the list as well as the new
  // ones.
  mReports.reserve(mReports.size() + mEffectNames.size());
  // The loop walks a copy, so a call of GetAllFiles during the waits cannot pull the names away
  // from under it.
  for (const std::string& name : std::vector(mEffectNames)) {
    if (name.empty()) {
      --mAnalyzeCount;
      continue;
    }
    mReports.push_back({.effectName = name});
    co_await Measure(mReports.size() - 1, Format("{0}/{1}", mEffectPrefab, name));
    // A failed effect counts down as well; otherwise the test would never end.
    --mAnalyzeCount;
  }
}

// The path is taken by value because the coroutine uses it again after its first wait. The steps
// are separated by a frame each, so that the work of one does not fall into the frame of the next.
Task TestPracticeSystemTool::Measure(size_t index, std::string path) {
  // The list is reserved for the whole test, so the report stays where it is.
  EffectReport& report = mReports[index];
  // Unloading happens before the clock starts, so its own cost stays out of loadTime.
  Resources::UnloadUnused();
  co_await NextFrame();

  auto started = std::chrono::steady_clock::now();
  const Ref<SceneObject> effect = Resources::Template(path);
  report.loadTime = MillisecondsSince(started);
  co_await NextFrame();
  if (!effect) {
    report.failed = true;
    report.analyzeDone = true;
    Log::Warning("The effect {0} cannot be loaded", path);
    co_return;
  }

  // Taken over the whole template, without the OnWithin test that the renderers below must pass.
  report.totalPsCount =
      static_cast<int>(effect->ComponentsInChildren<ParticleSystem>(Search::All).size());
  std::vector<Asset<engine::Material>> materials;
  std::vector<Asset<Texture>> drawn;
  for (const Ref<Renderer>& renderer : effect->ComponentsInChildren<Renderer>(Search::All)) {
    if (!OnWithin(*renderer->object(), *effect)) continue;
    // A particle draws its own picture through its material.
    if (const auto system = renderer.As<ParticleSystem>(); system && system->texture) {
      drawn.push_back(system->texture);
    }
    const Asset<engine::Material> material = renderer->sharedMaterial();
    if (std::ranges::find(materials, material) != materials.end()) continue;
    materials.push_back(material);
    if (renderer->enabled()) ++report.activeRenderCount;
  }
  report.materialCount = static_cast<int>(materials.size());
  co_await NextFrame();

  std::map<std::string, TexInfo> textures = EffectReport::GetTextureMemAndCount(materials);
  for (const Asset<Texture>& texture : drawn) {
    // A particle's picture that shares its name with a material's texture is already in the map
    // and adds neither bytes nor count.
    if (textures.contains(texture->name())) continue;
    const int64_t bytes = texture->MeasureBytes();
    textures[texture->name()] = {.name = texture->name(),
                                 .width = texture->width(),
                                 .height = texture->height(),
                                 .bytes = bytes};
  }
  int64_t bytes = 0;
  for (const auto& [name, info] : textures) {
    ++report.texMemCount;
    bytes += info.bytes;
  }
  // The bytes are summed first and divided once, rounding down: two textures of 1536 bytes give
  // "3kb", and a total under 1024 gives "0kb".
  report.texMemBytes = Format("{0}kb", bytes / 1024);
  co_await NextFrame();

  started = std::chrono::steady_clock::now();
  for (int copy = 0; copy < mCreateCount; ++copy) {
    const Ref<SceneObject> made = Instantiate(effect);
    if (!made->activeInHierarchy()) made->SetActive(true);
    made->SetPosition({});
    report.mFxList.push_back(made);
  }
  // The mean for one copy in milliseconds: ten copies made in 25 ms give 2.5.
  report.createTime = MillisecondsSince(started) / static_cast<float>(mCreateCount);
  co_await NextFrame();

  std::vector<Ref<ParticleSystem>> counted;
  for (size_t copy = 0; copy < report.mFxList.size(); ++copy) {
    for (const Ref<ParticleSystem>& system :
         report.mFxList[copy]->ComponentsInChildren<ParticleSystem>()) {
      system->Play();
      // Every copy plays and loads the frame, but only the first copy's systems are counted, so
      // maxParticleCount is the peak of a single copy.
      if (copy == 0) counted.push_back(system);
    }
  }
  co_await NextFrame();

  float elapsed = 0;
  // The extremes start at the far ends of the range, so the first frame replaces both.
  report.minRenderTime = std::numeric_limits<float>::max();
  report.maxRenderTime = -std::numeric_limits<float>::max();
  std::vector<float> frameTimes;
  while (elapsed < mEffectDuration) {
    // The logic frame's length: a sixtieth of a second, unless the frames fall behind.
    const float frame = Time::realDelta();
    report.minRenderTime = std::min(report.minRenderTime, frame);
    if (frame > report.maxRenderTime) {
      report.maxRenderTime = frame;
      // The time is that at which the slowest frame was met, in seconds from the start of the
      // loop. An equally slow later frame does not move it.
      report.maxRenderOccurTime = elapsed;
    }
    // fpsNum starts at 60 and only falls, so it is the lowest rate seen, capped at 60. A rate of
    // zero is passed over.
    if (mFps.current > 0 && mFps.current < report.fpsNum) report.fpsNum = mFps.current;
    frameTimes.push_back(frame * 1000);
    elapsed += frame;
    int live = 0;
    for (const Ref<ParticleSystem>& system : counted) {
      if (system) live += static_cast<int>(system->particles().size());
    }
    report.maxParticleCount = std::max(report.maxParticleCount, live);
    co_await NextFrame();
  }

  // Seconds times 100 here and milliseconds divided by 10 below give one scale: a frame of a
  // sixtieth of a second reads about 1.667 in all three figures.
  report.minRenderTime *= 100;
  report.maxRenderTime *= 100;
  std::ranges::sort(frameTimes, std::greater());
  // With mTopFrame at 60 and some 300 frames in five seconds, this is the slowest fifth; a shorter
  // run uses all the frames it has.
  const size_t slowest = std::min<size_t>(mTopFrame, frameTimes.size());
  float sum = 0;
  for (size_t index = 0; index < slowest; ++index) sum += frameTimes[index];
  report.topFramesAvgRenderTime = slowest > 0 ? sum / static_cast<float>(slowest) / 10 : 0;
  co_await NextFrame();
  // The copies go before the next effect is measured, so they do not weigh on its frames.
  report.Clear();
}

void TestPracticeSystemTool::Update() {
  if (mIsAnalyzeUpdate && mAnalyzeCount < 1) {
    // Lowered before the report is written, so it is handed over once and another test may start.
    mIsAnalyzeUpdate = false;
    PrintReport2Excel();
  }
  mFps.Count();
}

void TestPracticeSystemTool::PrintReport2Excel() {
  // Within the data folder, where the developers' other files go.
  const std::string folder = (Paths::Persistent() / "document").string();
  const std::string fileName =
      Format("ParticleReport-{0}", WallClock::Now().ToString("yyyy_MM_dd_hh_mm"));
  if (DataWriter::SaveTestPracticleData(folder, fileName, mReports)) {
    reportPath = (std::filesystem::path(folder) / (fileName + ".txt")).string();
  }
  // Counts failed writes too, whereas reportPath keeps the last file that was written.
  ++handedOver;
}
