#include "game/devtools/effect_report.h"

#include "engine/render/texture.h"
#include "engine/system/files.h"
#include "support/engine_test.h"

namespace {

class EffectReportTest : public EngineTest {
 protected:
  EffectReportTest() {
    TestPracticeSystemTool::mEffectPrefab = "TestEffect";
    WriteContent("templates/TestEffect/spark.yaml", R"(
ParticleSystem: {loop: true, duration: 0.5, burst: 4, texture: puff, lifetime: 0.4, speed: 1}
children:
  Off: {active: false, ParticleSystem: {texture: glow}}
)");
    // Listed by the name before the first dot, and by the name alone from a subfolder: neither is
    // then found.
    WriteContent("templates/TestEffect/two.dots.yaml", "ParticleSystem: {}");
    WriteContent("templates/TestEffect/deeper/inner.yaml", "ParticleSystem: {}");
  }
  ~EffectReportTest() override { TestPracticeSystemTool::mEffectPrefab = "Prefabs/Effect"; }
};

TEST_F(EffectReportTest, WithoutTheFolderAnEmptyReportIsHandedOverInTheNextFrame) {
  TestPracticeSystemTool::mEffectPrefab = "NoSuchFolder";
  const auto tool = Spawn("TestPracticeSystemTool: {}")->GetComponent<TestPracticeSystemTool>();
  tool->BeginEffectTest();
  EXPECT_TRUE(TestPracticeSystemTool::testing());
  RunFrames();
  EXPECT_EQ(tool->handedOver, 1);
  EXPECT_TRUE(tool->mReports.empty());
  EXPECT_TRUE(Files::Exists(tool->reportPath));
  EXPECT_TRUE(tool->reportPath.starts_with(dataFolder().string()));
}

TEST_F(EffectReportTest, ATestRunsOnceAtATimeMeasuresEachEffectAndMarksTheOnesNotFound) {
  // The tool on another object starts the test on "PracticeSystemTool" after two seconds; the tool
  // made there then asks for a test of its own while the first runs, and is refused: a second test
  // would measure into the same list and hand it over early.
  const Ref<SceneObject> other = Spawn("TestPracticeSystemTool: {}");
  RunSeconds(2.1f);
  const auto tool = Scenes::Find("PracticeSystemTool")->GetComponent<TestPracticeSystemTool>();
  ASSERT_TRUE(tool);
  EXPECT_TRUE(TestPracticeSystemTool::testing());
  RunSeconds(22);
  EXPECT_FALSE(TestPracticeSystemTool::testing());
  EXPECT_EQ(tool->handedOver, 1);
  EXPECT_TRUE(other->GetComponent<TestPracticeSystemTool>()->mReports.empty());

  ASSERT_EQ(tool->mReports.size(), 3u);
  const EffectReport& spark = tool->mReports[1];
  EXPECT_EQ(spark.effectName, "spark");
  EXPECT_FALSE(spark.failed);
  EXPECT_TRUE(spark.analyzeDone);
  EXPECT_TRUE(spark.mFxList.empty());
  EXPECT_EQ(spark.fpsNum, 60);
  EXPECT_FLOAT_EQ(spark.minRenderTime, 100.0f / 60);
  EXPECT_FLOAT_EQ(spark.maxRenderTime, 100.0f / 60);
  EXPECT_NEAR(spark.topFramesAvgRenderTime, 100.0f / 60, 1e-5f);
  EXPECT_EQ(spark.totalPsCount, 2);
  EXPECT_EQ(spark.materialCount, 1);
  EXPECT_EQ(spark.activeRenderCount, 1);
  EXPECT_EQ(spark.maxParticleCount, 4);
  // Only the picture of the system that is on counts.
  EXPECT_EQ(spark.texMemCount, 1);
  const Asset<Texture> puff = Resources::Load<Texture>("puff");
  EXPECT_EQ(spark.texMemBytes, Format("{0}kb", puff->MeasureBytes() / 1024));
  for (const int failed : {0, 2}) {
    EXPECT_TRUE(tool->mReports[failed].failed);
    EXPECT_EQ(tool->mReports[failed].ToString(),
              Format("effectName:{0} failed:True\n", tool->mReports[failed].effectName));
  }
  EXPECT_EQ(tool->mReports[0].effectName, "inner");
  EXPECT_EQ(tool->mReports[2].effectName, "two");

  const FileContent file = Files::Read(tool->reportPath);
  EXPECT_NE(file.bytes.find(spark.ToString()), std::string::npos);
  EXPECT_TRUE(spark.ToString().starts_with("effectName:spark fpsNum:60 loadTime:"));
}

}  // namespace
