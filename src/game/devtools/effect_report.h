#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "game/devtools/frame_rate_counter.h"

namespace engine {
class Material;
}

// One texture of an effect, with the memory that it takes.
struct TexInfo {
  std::string name;
  int width = 0;
  int height = 0;
  int64_t bytes = 0;
};

// What one effect costs: ten copies played for five seconds.
struct EffectReport {
  // From the main textures of the materials, the first of each name. Particles draw a picture of
  // their own, which the tool adds.
  static std::map<std::string, TexInfo> GetTextureMemAndCount(
      const std::vector<Asset<engine::Material>>& materials);

  // Destroys the copies and marks the effect done.
  void Clear();
  // "name:value " for each figure, and a line feed after the last. A failed effect tells only that.
  std::string ToString() const;

  bool analyzeDone = false;
  std::string effectName;
  int fpsNum = 60;
  float loadTime = 0;
  float createTime = 0;
  float minRenderTime = 0;
  float maxRenderTime = 0;
  float topFramesAvgRenderTime = 0;
  float maxRenderOccurTime = 0;
  int activeRenderCount = 0;
  int totalPsCount = 0;
  int materialCount = 0;
  int maxParticleCount = 0;
  std::string texMemBytes;
  int texMemCount = 0;
  // The template could not be loaded, so nothing was measured.
  bool failed = false;
  std::vector<Ref<SceneObject>> mFxList;
};

// Writes the effect report where the developers find it.
class DataWriter {
 public:
  // One line a report, under a line that names the run; refused for a name that could leave the
  // folder.
  static bool SaveTestPracticleData(const std::string& folder, const std::string& fileName,
                                    const std::vector<EffectReport>& reports);
};

// Measures every effect of "Prefabs/Effect" in turn, two seconds after it is made, and writes the
// report to the "document" folder of the data folder when the last one is done. One test runs at a
// time, whichever tool asks.
class TestPracticeSystemTool : public Component {
 public:
  static void Describe(Type<TestPracticeSystemTool>& type);

  // The folder of templates that holds the effects.
  static inline std::string mEffectPrefab = "Prefabs/Effect";
  static constexpr float mEffectDuration = 5;
  static constexpr int mCreateCount = 10;
  static constexpr float mFpsMeasurePeriod = 0.5f;

  // Starts the test on the tool of the object "PracticeSystemTool", making both when missing.
  void BeginTest();
  void BeginEffectTest();
  void GetAllFiles();
  Task AnalyzeEffects();
  void PrintReport2Excel();

  // Whether a test runs on any tool.
  static bool testing();

  std::vector<std::string> mEffectNames;
  std::vector<EffectReport> mReports;
  int mTopFrame = 60;
  int mAnalyzeCount = 0;
  bool mIsAnalyzeUpdate = false;
  devtools::FrameRateCounter mFps;
  // The file that the last report went to, and how many times the reports were handed over.
  std::string reportPath;
  int handedOver = 0;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  Task Measure(size_t index, std::string path);
};
