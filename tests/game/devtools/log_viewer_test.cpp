/*
 * Drives the log viewer with real log calls and button presses, and checks its lists, the queue of
 * lines still to be written and the file outLog.txt. The later tests cover the overlays for the
 * frame rate and the stored group, and the sampler that averages frame rates. The fixture puts in
 * the language rows before anything is spawned, because the captions are built from them.
 */
#include "game/devtools/log_viewer.h"

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "engine/ui/ui.h"
#include "game/devtools/overlays.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "support/tables.h"

namespace {

using pellam::ShowLog;

class LogViewerTest : public EngineTest {
 protected:
  LogViewerTest() {
    TestTables().Language.Put({.id = 131001, .en = ">>Debug"});
    TestTables().Language.Put({.id = 131002, .en = "Clear"});
    TestTables().Language.Put({.id = 131003, .en = "Show log:"});
    TestTables().Language.Put({.id = 131004, .en = "Show errors:"});
    TestTables().Language.Put({.id = 131005, .en = "Show warnings:"});
    // The numbered places in this row and the next are filled in when the text is shown, so a
    // stored group of 4 reads "version:4".
    TestTables().Language.Put({.id = 131006, .en = "FPS:{0} Hardware:{1}"});
    TestTables().Language.Put({.id = 131007, .en = "version:{0}"});
  }
  Ref<ShowLog> StartViewer() {
    viewer_ = Spawn("pellam::ShowLog: {}")->GetComponent<ShowLog>();
    RunFrames();
    return viewer_;
  }

  std::string LogFile() const {
    const FileContent content = Files::Read(dataFolder() / "outLog.txt");
    return content.bytes;
  }

  // Presses a button through the input system, at the middle of its rectangle on the screen, so it
  // must be visible there. The frame between press and release lets the press be seen before it
  // ends. A missing button ends only this helper, not the test that called it.
  void Press(std::string_view name) {
    const Ref<SceneObject> button = viewer_->surface()->FindDescendant(name);
    ASSERT_TRUE(button) << name;
    const Vec2 at = Canvas::Of(button)->ScreenRectOf(*button).center();
    Input::Press(at);
    RunFrames();
    Input::Release();
    RunFrames(2);
  }

  // The button must exist and have a Text at or below it.
  std::string Caption(std::string_view name) const {
    return viewer_->surface()->FindDescendant(name)->ComponentInChildren<Text>()->text();
  }

  Ref<ShowLog> viewer_;
};

TEST_F(LogViewerTest, AnErrorPutsItsMessageAndStackInAFreshFileByTheNextFrameAndPlainLinesNever) {
  // The old file is written before the viewer starts, because the start is what removes it.
  ASSERT_TRUE(Files::Write(dataFolder() / "outLog.txt", "the last run\n"));
  StartViewer();
  EXPECT_FALSE(Files::Exists(dataFolder() / "outLog.txt"));

  Log::Info("a plain line");
  Log::Warning("a warning");
  Log::Error("the sight is broken");
  ExpectError("the sight is broken");
  RunFrames();

  ASSERT_EQ(viewer_->errorDatas.size(), 1u);
  const pellam::LogData& error = viewer_->errorDatas[0];
  EXPECT_EQ(error.output, "the sight is broken");
  EXPECT_FALSE(error.stack.empty());
  // An error takes two lines in the file: its message, then its stack with the line breaks
  // replaced, so a stack of "A\nB" is stored as "A < B".
  EXPECT_EQ(LogFile(), error.output + "\n" + Replace(error.stack, "\n", " < ") + "\n");
  EXPECT_EQ(viewer_->warningDatas.back().output, "a warning");
  EXPECT_EQ(viewer_->logDatas.back().output, "a plain line");
  EXPECT_TRUE(ShowLog::mWriteTxt.empty());
}

TEST_F(LogViewerTest, ClearingTheListsKeepsTheLinesThatWaitForTheFile) {
  StartViewer();
  Log::Error("lost sight");
  ExpectError("lost sight");
  // The press runs three frames of its own, so the error has reached the file by the time it is
  // read, although its list is empty.
  Press("ClearLogs");
  EXPECT_TRUE(viewer_->errorDatas.empty());
  EXPECT_TRUE(LogFile().starts_with("lost sight\n"));
}

TEST_F(LogViewerTest, AFileThatCannotBeWrittenIsReportedOnceAndItsLinesWaitForTheNextFrames) {
  // The viewer has to start before the folder takes the file's name, since its start removes an
  // outLog.txt that is already there.
  StartViewer();
  // A folder where the file should be cannot be appended to.
  ASSERT_TRUE(Files::CreateFolder(dataFolder() / "outLog.txt"));
  Log::Error("first");
  Log::Error("second");
  ExpectError("first");
  ExpectError("second");
  RunFrames(5);
  // Two errors with a message and a stack each make four entries. All of them stay queued through
  // five frames of failed writes, which add one warning and not five.
  EXPECT_EQ(ShowLog::mWriteTxt.size(), 4u);
  EXPECT_EQ(std::ranges::count_if(viewer_->warningDatas,
                                  [](const pellam::LogData& data) {
                                    return data.output.find("cannot be written") !=
                                           std::string::npos;
                                  }),
            1);

  // Once the folder is gone, a single frame is enough to write the whole queue.
  ASSERT_TRUE(Files::Remove(dataFolder() / "outLog.txt"));
  RunFrames();
  EXPECT_TRUE(ShowLog::mWriteTxt.empty());
  EXPECT_TRUE(LogFile().starts_with("first\n"));
  EXPECT_NE(LogFile().find("\nsecond\n"), std::string::npos);
}

TEST_F(LogViewerTest, AListButtonFlipsItsListAndClosesTheMenu) {
  StartViewer();
  EXPECT_EQ(Caption("ShowWarnings"), "Show warnings:False");
  Log::Warning("the wind rises");
  Press("ShowWarnings");
  EXPECT_TRUE(viewer_->showWarning);
  EXPECT_FALSE(viewer_->open);
  EXPECT_FALSE(viewer_->surface()->FindDescendant("ShowWarnings")->activeInHierarchy());
  const std::vector<std::string> texts = Ui::VisibleTexts();
  EXPECT_NE(std::ranges::find(texts, "the wind rises"), texts.end());

  // The press on the list button closed the menu, so it is opened again to read the caption after
  // the flip.
  Press("DebugMenu");
  EXPECT_EQ(Caption("ShowWarnings"), "Show warnings:True");
}

TEST_F(LogViewerTest, TheFrameRateLabelRemovesItselfUnlessKeptAndCountsSixtyFramesASecond) {
  const Ref<SceneObject> plain = Spawn("tarsk::FPSCtrl: {}");
  const Ref<SceneObject> kept = Spawn("tarsk::FPSCtrl: {keep: true}");
  // Just over a second, so that the kept label has counted one full second of sixty frames and the
  // plain one has had time to remove itself.
  RunSeconds(1.1f);
  EXPECT_FALSE(plain->GetComponent<tarsk::FPSCtrl>());
  ASSERT_TRUE(kept->GetComponent<tarsk::FPSCtrl>());
  EXPECT_EQ(kept->GetComponent<tarsk::FPSCtrl>()->fps(), 60);
  const std::vector<std::string> texts = Ui::VisibleTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].starts_with("FPS:60 Hardware:")) << texts[0];
}

TEST_F(LogViewerTest, TheGroupShowsAfterThreeFingersAndOnlyWhenOneIsStored) {
  Spawn("ShowABTestCtrl: {}");
  const auto threeFingers = [] {
    // The three fingers go down at x = 100, 200 and 300 before a frame runs, so they are seen
    // together.
    for (int finger = 0; finger < 3; ++finger) Input::Press({100.0f + finger * 100, 300}, finger);
    RunFrames();
    for (int finger = 0; finger < 3; ++finger) Input::Release(finger);
    RunFrames();
  };
  threeFingers();
  EXPECT_TRUE(Ui::VisibleTexts().empty());

  // The group is stored after the gesture, and the text appears without a second one.
  Prefs::SetInt(pellam::ContrastTest::CONTRAST_TEST_KEY(), 4);
  RunFrames();
  EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"version:4"});
}

TEST(ShootFpsTest, TheMeanRoundsHalfUpAndAnEmptyOrMissingSpanGivesNothing) {
  ShootFps sampler;
  // Ending a span that was never started gives 0, and so does a span without samples, where a
  // plain mean would divide by zero.
  EXPECT_EQ(sampler.End(), 0);
  sampler.Start();
  EXPECT_EQ(sampler.End(), 0);
  sampler.Start();
  // The mean is (90 * 60 + 30 * 58) / 120 = 7140 / 120 = 59.5, which rounds up to 60. Ending
  // closes the span, so the second End gives 0 again.
  sampler.allFps.assign(90, 60);
  sampler.allFps.insert(sampler.allFps.end(), 30, 58);
  EXPECT_EQ(sampler.End(), 60);
  EXPECT_FALSE(sampler.inited());
  EXPECT_EQ(sampler.End(), 0);
}

}  // namespace
