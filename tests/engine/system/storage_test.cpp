#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <mutex>

#include "engine/system/crypto.h"
#include "engine/system/digest_seal.h"
#include "engine/system/files.h"
#include "engine/system/folder_lock.h"
#include "engine/system/paths.h"
#include "engine/system/prefs.h"
#include "engine/system/save_queue.h"
#include "support/engine_test.h"

namespace {

using Step = Files::Step;
using Path = Files::Path;

// A slow disk: the writer's first file step waits until the test lets it go on.
class SlowFirstStep {
 public:
  ~SlowFirstStep() { Release(); }

  // Called from the fault hook, on the writer's thread.
  void Hold() {
    if (first_.exchange(false)) {
      reached_.set_value();
      released_.wait();
    }
  }
  void AwaitReached() { reached_.get_future().wait(); }
  void Release() {
    if (!releasedOnce_.exchange(true)) release_.set_value();
  }

 private:
  std::atomic<bool> first_ = true;
  std::promise<void> reached_;
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  std::atomic<bool> releasedOnce_ = false;
};

class StorageTest : public EngineTest {
 protected:
  ~StorageTest() override {
    slowDisk.Release();
    Files::InjectFaults({});
  }

  const Path save = dataFolder() / "save.bin";
  const Path prefs = dataFolder() / "prefs.json";
  SlowFirstStep slowDisk;
};

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesOldOrNewContent) {
  for (int index = 0; index <= static_cast<int>(Step::SyncFolder); ++index) {
    const auto broken = static_cast<Step>(index);
    SCOPED_TRACE(index);
    Files::InjectFaults({});
    ASSERT_TRUE(Files::Write(save, "old"));

    Files::InjectFaults([broken](Step step, const Path&) { return step == broken; });
    const FileResult result = Files::Write(save, "new and longer");
    // Past the rename the file is in place, and only a power cut could still undo it.
    EXPECT_EQ(!result, broken < Step::SyncFolder);
    EXPECT_TRUE(Contains(result ? result.unsynced : result.error, "save.bin"));
    EXPECT_EQ(Files::Read(save).bytes, broken > Step::Rename ? "new and longer" : "old");
    EXPECT_EQ(Files::List(dataFolder()), std::vector{save});
  }
}

TEST_F(StorageTest, AFolderThatCannotBeSyncedFailsNoSaveAndIsToldOnce) {
  std::vector<std::string> warnings;
  const int listener = Log::AddListener([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  Files::InjectFaults([](Step step, const Path&) { return step == Step::SyncFolder; });
  for (const char* bytes : {"1", "2"}) {
    SaveQueue::Write(save, bytes);
    Prefs::SetInt("coins", 5);
    EXPECT_TRUE(SaveQueue::Flush());
    EXPECT_EQ(SaveQueue::Read(save).bytes, bytes);
  }
  EXPECT_TRUE(SaveQueue::healthy());
  Log::RemoveListener(listener);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(Contains(warnings.front(), "could not be synced"));
}

TEST_F(StorageTest, MissingAndUnreadableFilesDiffer) {
  EXPECT_TRUE(Files::Read(save).missing());
  const FileContent folder = Files::Read(dataFolder());
  EXPECT_FALSE(folder);
  EXPECT_FALSE(folder.missing());
  for (const char* path : {"", "/etc", "a/../../b"}) EXPECT_FALSE(Files::IsSafeRelative(path));
}

TEST_F(StorageTest, AFramesSavesLandTogetherOrNotAtAll) {
  std::vector<std::string> written;
  Files::InjectFaults([&](Step step, const Path& path) {
    if (step == Step::SyncFolder) written.push_back(path.filename().string());
    return false;
  });
  SaveQueue::Write(save, "1");
  Prefs::SetInt("coins", 5);
  SaveQueue::Write(save, "2");
  Prefs::SetInt("coins", 6);
  EXPECT_EQ(SaveQueue::Read(save).bytes, "2");
  RunFrames();
  SaveQueue::Write(save, "3");
  EXPECT_TRUE(SaveQueue::Flush());
  EXPECT_EQ(written,
            (std::vector<std::string>{SaveQueue::kJournalName, SaveQueue::kSecondJournalName,
                                      "save.bin", "prefs.json", "save.bin"}));
  EXPECT_EQ(Files::Read(prefs).bytes, seal::SealJson(R"({"coins":6})"));
  EXPECT_FALSE(Files::Exists(dataFolder() / SaveQueue::kJournalName));
  EXPECT_FALSE(Files::Exists(dataFolder() / SaveQueue::kSecondJournalName));
}

// A failure that lasts stands for a kill or a full disk: the run ends with it, and the next one
// opens the folder. A failure that passes is tried again.
TEST_F(StorageTest, AChangeOfTwoFilesSurvivesAFailureAtEachStep) {
  const Path other = dataFolder() / "other.bin";
  for (const bool lasting : {true, false}) {
    for (int failAt = 1;; ++failAt) {
      SCOPED_TRACE(Format("step {0}, {1}", failAt, lasting ? "lasting" : "passing"));
      Files::InjectFaults({});
      ASSERT_TRUE(Files::Write(save, "old") && Files::Write(other, "old"));
      int steps = 0;
      Files::InjectFaults([&](Step, const Path&) {
        ++steps;
        return lasting ? steps >= failAt : steps == failAt;
      });
      SaveQueue::Write(save, "new");
      SaveQueue::Write(other, "new");
      const bool stored = SaveQueue::Flush() || (!lasting && SaveQueue::Flush());
      EXPECT_EQ(stored, !lasting || steps < failAt);
      SaveQueue::Abandon();
      Files::InjectFaults({});
      SaveQueue::Open(dataFolder());
      const std::string first = Files::Read(save).bytes;
      EXPECT_EQ(Files::Read(other).bytes, first);
      if (stored) EXPECT_EQ(first, "new");
      EXPECT_FALSE(Files::Exists(dataFolder() / SaveQueue::kJournalName));
      EXPECT_FALSE(Files::Exists(dataFolder() / SaveQueue::kSecondJournalName));
      TakeErrors();
      if (steps < failAt) break;
    }
  }
}

TEST_F(StorageTest, AJournalThatCannotBeUsedIsSetAsideOrStopsTheStart) {
  const Path journal = dataFolder() / SaveQueue::kJournalName;
  ASSERT_TRUE(Files::Write(save, "old"));
  ASSERT_TRUE(Files::Write(journal, "marksfield journal 2\nW 8 3\nsave.binnew\nend 00\n"));
  Files::InjectFaults([](Step step, const Path&) { return step == Step::Rename; });
  SaveQueue::Open(dataFolder());
  ExpectError("saves.journal is damaged (its digest does not match), and stays in place");
  EXPECT_TRUE(Files::Exists(journal));
  Files::InjectFaults({});
  SaveQueue::Open(dataFolder());
  ExpectError("saves.journal is damaged (its digest does not match) and is set aside");
  EXPECT_EQ(Files::Read(save).bytes, "old");
  EXPECT_TRUE(Files::Exists(dataFolder() / "saves.journal.damaged"));

  for (const char* name : {SaveQueue::kJournalName, SaveQueue::kSecondJournalName}) {
    ASSERT_TRUE(Files::CreateFolder(dataFolder() / name));
    try {
      SaveQueue::Open(dataFolder());
      ADD_FAILURE() << name << " was read";
    } catch (const UnreadableSave& error) {
      // The refusal screen names it.
      EXPECT_EQ(error.file.filename(), name);
    }
    ASSERT_TRUE(Files::Remove(dataFolder() / name));
  }
}

// A kill leaves the first copy of the journal alone before any file of its change is written, both
// while they are, and the second alone once all are in place. So when one is damaged before the
// next start, the start still holds the state before the change or after it, and says which.
TEST_F(StorageTest, ADamagedJournalCostsNoPartOfItsChange) {
  const Path other = dataFolder() / "other.bin";
  const Path first = dataFolder() / SaveQueue::kJournalName;
  const Path second = dataFolder() / SaveQueue::kSecondJournalName;
  // Where the kill comes: as the second copy is begun, as the second file is, or as the second
  // copy is removed.
  struct Kill {
    const Path& path;
    Step step;
  };
  const Kill beforeSecond{second, Step::Open}, amidFiles{other, Step::Link},
      removingSecond{second, Step::Remove};
  enum Damage { kIntact, kFlipped, kCut };
  struct Case {
    const Kill& kill;
    Damage first, second;  // Of a copy the kill leaves.
    const char* save;
    const char* other;
    const char* error;  // Each damaged copy's; none when no copy is damaged.
  };
  const Case cases[] = {
      {beforeSecond, kIntact, kIntact, "new", "new", nullptr},
      {beforeSecond, kFlipped, kIntact, "old", "old",
       "no file had been written yet, so the change"},
      {beforeSecond, kCut, kIntact, "old", "old", "no file had been written yet, so the change"},
      {amidFiles, kIntact, kIntact, "new", "new", nullptr},
      {amidFiles, kFlipped, kIntact, "new", "new", "is completed from saves.second.journal"},
      {amidFiles, kIntact, kCut, "new", "new", "is completed from saves.journal"},
      {amidFiles, kCut, kFlipped, "new", "old",
       "the files are kept as they are, and may hold part"},
      {removingSecond, kIntact, kIntact, "new", "new", nullptr},
      {removingSecond, kIntact, kFlipped, "new", "new", "the change that it held had landed whole"},
      {removingSecond, kIntact, kCut, "new", "new", "the change that it held had landed whole"},
  };
  const auto damage = [](const Path& path, Damage how) {
    std::string bytes = Files::Read(path).bytes;
    if (how == kIntact || bytes.empty()) return;
    if (how == kFlipped) bytes[bytes.size() / 2] ^= 1;
    if (how == kCut) bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(Files::Write(path, bytes));
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Format("kill at {0}, damage {1} {2}", test.kill.path.filename(),
                        static_cast<int>(test.first), static_cast<int>(test.second)));
    for (const Path& file : Files::List(dataFolder())) ASSERT_TRUE(Files::Remove(file));
    ASSERT_TRUE(Files::Write(save, "old") && Files::Write(other, "old"));
    bool killed = false;
    Files::InjectFaults([&](Step step, const Path& path) {
      killed = killed || (step == test.kill.step && path == test.kill.path);
      return killed;
    });
    SaveQueue::Write(save, "new");
    SaveQueue::Write(other, "new");
    EXPECT_FALSE(SaveQueue::Flush());
    TakeErrors();
    SaveQueue::Abandon();
    Files::InjectFaults({});
    EXPECT_EQ(Files::Exists(first), &test.kill != &removingSecond);
    EXPECT_EQ(Files::Exists(second), &test.kill != &beforeSecond);
    damage(first, test.first);
    damage(second, test.second);

    SaveQueue::Open(dataFolder());
    EXPECT_EQ(Files::Read(save).bytes, test.save);
    EXPECT_EQ(Files::Read(other).bytes, test.other);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(errors.size(), (test.first != kIntact) + (test.second != kIntact));
    for (const std::string& error : errors) {
      EXPECT_TRUE(test.error && Contains(error, test.error)) << error;
    }
    EXPECT_FALSE(Files::Exists(first) || Files::Exists(second));
    EXPECT_EQ(Files::Exists(first.string() + ".damaged"), test.first != kIntact);
    EXPECT_EQ(Files::Exists(second.string() + ".damaged"), test.second != kIntact);
  }
}

// A folder of an earlier build may hold a journal of one copy, written before its change's files:
// it is completed as ever, but once damaged it cannot tell how far its change had come.
TEST_F(StorageTest, AJournalOfOneCopyIsCompletedOrKeptAsItWas) {
  const Path journal = dataFolder() / SaveQueue::kJournalName;
  const std::string text = "marksfield journal 1\nW 8 3\nsave.binnew\n";
  const std::string end = "end " + crypto::ToHex(crypto::Sha256(text)) + "\n";
  ASSERT_TRUE(Files::Write(save, "old"));
  ASSERT_TRUE(Files::Write(journal, text + end));
  SaveQueue::Open(dataFolder());
  EXPECT_EQ(Files::Read(save).bytes, "new");
  EXPECT_FALSE(Files::Exists(journal));

  ASSERT_TRUE(Files::Write(journal, text + end.substr(0, 10)));
  SaveQueue::Open(dataFolder());
  ExpectError("an earlier build wrote it, with no second copy, so the files are kept as they are");
  EXPECT_EQ(Files::Read(save).bytes, "new");
}

TEST_F(StorageTest, ASlowDiskHoldsUpNoFrame) {
  // As in the game, whose frames never wait for the disk.
  Frame::SetDeterministic(false);
  Files::InjectFaults([&](Step, const Path&) {
    slowDisk.Hold();
    return false;
  });
  for (int frame = 0; frame < 10; ++frame) {
    SaveQueue::Write(save, ToString(frame));
    RunFrames();
    if (frame == 0) slowDisk.AwaitReached();
    EXPECT_EQ(SaveQueue::Read(save).bytes, ToString(frame));
  }
  slowDisk.Release();
  EXPECT_TRUE(SaveQueue::Flush());
  EXPECT_EQ(Files::Read(save).bytes, "9");
}

// The frames that end while a save is slow are written next as one change, whole: a kill right
// after its journal lands keeps the newest state of both files.
TEST_F(StorageTest, FramesThatWaitForASlowDiskAreWrittenAsOneChange) {
  // As in the game, whose frames never wait for the disk.
  Frame::SetDeterministic(false);
  const Path other = dataFolder() / "other.bin";
  ASSERT_TRUE(Files::Write(save, "0") && Files::Write(other, "0"));
  std::vector<std::string> written;
  Files::InjectFaults([&](Step step, const Path& path) {
    slowDisk.Hold();
    // The kill: nothing reaches the disk after the first journal.
    if (std::ranges::find(written, SaveQueue::kJournalName) != written.end()) return true;
    if (step == Step::SyncFolder) written.push_back(path.filename().string());
    return false;
  });
  SaveQueue::Write(save, "a");
  RunFrames();
  slowDisk.AwaitReached();
  for (const char* frame : {"b", "c", "d"}) {
    SaveQueue::Write(save, frame);
    if (std::string_view(frame) == "b") SaveQueue::Write(other, frame);
    RunFrames();
  }
  slowDisk.Release();
  EXPECT_FALSE(SaveQueue::Flush());
  EXPECT_EQ(written, (std::vector<std::string>{"save.bin", SaveQueue::kJournalName}));
  TakeErrors();
  SaveQueue::Abandon();
  Files::InjectFaults({});
  SaveQueue::Open(dataFolder());
  EXPECT_EQ(Files::Read(save).bytes, "d");
  EXPECT_EQ(Files::Read(other).bytes, "b");
}

// Each write tells how many frames' saves it holds, by which a kill test knows what a kill must
// keep: the frames that wait behind a slow write count with the last of them, and a flush inside a
// frame counts only the frames that have ended.
TEST_F(StorageTest, AWriteTellsTheFramesWhoseSavesItHolds) {
  Frame::SetDeterministic(false);
  Files::InjectFaults([&](Step, const Path&) {
    slowDisk.Hold();
    return false;
  });
  std::mutex mutex;
  std::vector<int64_t> written;
  SaveQueue::WatchWrites([&](int64_t frames) {
    const std::scoped_lock lock(mutex);
    written.push_back(frames);
  });
  SaveQueue::Write(save, "a");
  RunFrames();
  slowDisk.AwaitReached();
  for (const char* frame : {"b", "c", "d"}) {
    SaveQueue::Write(save, frame);
    RunFrames();
  }
  SaveQueue::Write(save, "e");
  slowDisk.Release();
  EXPECT_TRUE(SaveQueue::Flush());
  SaveQueue::WatchWrites({});
  ASSERT_EQ(written.size(), 3);
  EXPECT_EQ(written[1] - written[0], 3);
  EXPECT_EQ(written[2], written[1]);
  EXPECT_EQ(Files::Read(save).bytes, "e");
}

TEST_F(StorageTest, AFailedSaveIsReportedOnceAndTriedAgain) {
  Files::InjectFaults([](Step step, const Path&) { return step == Step::Write; });
  for (const char* bytes : {"older", "newer"}) {
    SaveQueue::Write(save, bytes);
    EXPECT_FALSE(SaveQueue::Flush());
  }
  ExpectError("save.bin");
  EXPECT_EQ(SaveQueue::Read(save).bytes, "newer");

  Files::InjectFaults({});
  EXPECT_TRUE(SaveQueue::Flush());
  EXPECT_EQ(Files::Read(save).bytes, "newer");
}

// A sealed file opens as it was; one from before the seals opens as it is; any flipped bit in
// what the seal covers, or in its digest, is damage.
TEST_F(StorageTest, ASealFindsEveryFlippedBitAndLetsOldFilesIn) {
  const std::string message("\x08\x96\x01\x12\x02hi", 7);
  const std::pair<std::function<std::string(std::string_view)>,
                  std::function<seal::Opened(std::string_view)>>
      formats[] = {{seal::SealJson, seal::OpenJson},
                   {[](std::string_view bytes) { return seal::SealMessage(bytes, 89); },
                    [](std::string_view bytes) { return seal::OpenMessage(bytes, 89); }}};
  const std::vector<std::string> samples[] = {{"{}", R"({"a":1,"b":"x"})"}, {"", message}};
  for (int format = 0; format < 2; ++format) {
    const auto& [sealWith, open] = formats[format];
    for (const std::string& plain : samples[format]) {
      SCOPED_TRACE(plain);
      const std::string sealed = sealWith(plain);
      EXPECT_EQ(open(sealed).bytes, plain);
      EXPECT_FALSE(open(sealed).damage);
      EXPECT_EQ(open(plain).bytes, plain);
      EXPECT_FALSE(open(plain).damage);
      const size_t digestEnd = format == 0 ? sealed.size() - 2 : sealed.size();
      for (size_t at = 0; at < digestEnd; ++at) {
        std::string flipped = sealed;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x04);
        const seal::Opened opened = open(flipped);
        // A flip in the seal's own name leaves the data whole, and is read as an old file.
        if (!opened.damage) EXPECT_NE(opened.bytes, plain) << at;
      }
    }
  }
  EXPECT_TRUE(seal::OpenJson(seal::SealJson(R"({"a":1})").replace(5, 1, "2")).damage);
  EXPECT_TRUE(seal::OpenMessage(seal::SealMessage(message, 89).replace(1, 1, "\x97"), 89).damage);
}

TEST_F(StorageTest, PreferencesComeBackWithTheirKinds) {
  Prefs::SetInt("int", -3);
  Prefs::SetFloat("float", 0.1f);
  Prefs::SetString("text", "\n\"é");
  Prefs::SetInt("gone", 1);
  Prefs::Remove("gone");
  SaveQueue::Flush();
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("int"), -3);
  EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
  EXPECT_EQ(Prefs::GetString("text"), "\n\"é");
  EXPECT_EQ(Prefs::GetInt("text", 9), 9);
  EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  for (const char* damage : {"{\"a\": 1", "[1]"}) {
    ASSERT_TRUE(Files::Write(prefs, damage));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("a", 7), 7);
    ExpectError("prefs.json is damaged, and will be set aside: it is not a JSON object");
    ASSERT_TRUE(SaveQueue::Flush());
  }
  EXPECT_EQ(Files::Read(dataFolder() / "prefs.json.damaged").bytes, "{\"a\": 1");
  EXPECT_EQ(Files::Read(dataFolder() / "prefs.json.damaged2").bytes, "[1]");
}

// Each kind of damage, to the file alone or to its previous version too: one logged line names the
// file, and at most its last change is lost.
TEST_F(StorageTest, ADamagedSaveFallsBackOnItsPreviousVersion) {
  const auto valid = [](std::string_view bytes) -> std::optional<std::string> {
    if (bytes.starts_with("good")) return std::nullopt;
    return "it is not good";
  };
  const auto flip = [](std::string bytes) { return bytes.replace(0, 1, "h"); };
  const std::pair<const char*, std::function<void(const Path&)>> damages[] = {
      {"cut", [](const Path& file) { ASSERT_TRUE(Files::Write(file, "go")); }},
      {"flipped", [&](const Path& file) { ASSERT_TRUE(Files::Write(file, flip("good 2"))); }},
      {"emptied", [](const Path& file) { ASSERT_TRUE(Files::Write(file, "")); }},
      {"lost", [](const Path& file) { ASSERT_TRUE(Files::Remove(file)); }},
  };
  for (const auto& [damage, apply] : damages) {
    for (const bool both : {false, true}) {
      SCOPED_TRACE(Format("{0}{1}", damage, both ? ", with its previous version" : ""));
      ASSERT_TRUE(Files::Remove(dataFolder()));
      SaveQueue::Write(save, "good 1");
      RunFrames();
      SaveQueue::Write(save, "good 2");
      ASSERT_TRUE(SaveQueue::Flush());
      apply(save);
      if (both) apply(Files::PreviousOf(save));

      std::string loaded;
      const SaveQueue::Loaded outcome = SaveQueue::Load(save, [&](std::string_view bytes) {
        const std::optional<std::string> damage = valid(bytes);
        if (!damage) loaded = bytes;
        return damage;
      });
      const std::vector<std::string> errors = TakeErrors();
      if (both && std::string_view(damage) == "lost") {
        EXPECT_EQ(outcome, SaveQueue::Loaded::Missing);
        EXPECT_TRUE(errors.empty());
        continue;
      }
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_TRUE(errors[0].starts_with("save.bin is ")) << errors[0];
      EXPECT_EQ(outcome, both ? SaveQueue::Loaded::Damaged : SaveQueue::Loaded::Previous);
      EXPECT_EQ(loaded, both ? "" : "good 1");
      ASSERT_TRUE(SaveQueue::Flush());
      if (!both) EXPECT_EQ(Files::Read(save).bytes, "good 1");
    }
  }
}

// A file and its previous version that both read but miss their digests (written over by a build
// from before the digests, which keeps the old one) are kept as the file reads, not lost, and
// resealed, so that the next start reads it as it is.
TEST_F(StorageTest, AFileWhoseDigestsAllMissIsKeptAsItReadsAndHeals) {
  const auto stale = [](std::string_view value) {
    std::string sealed = seal::SealJson(R"({"a":1})");
    return sealed.replace(5, 1, value);
  };
  ASSERT_TRUE(Files::Write(Files::PreviousOf(save), stale("2")));
  ASSERT_TRUE(Files::Write(save, stale("3")));
  std::string loaded;
  const auto load = [&] {
    return SaveQueue::Load(
        save,
        [&](std::string_view bytes) {
          const seal::Opened opened = seal::OpenJson(bytes);
          if (!opened.damage) loaded = opened.bytes;
          return opened.damage;
        },
        seal::ResealJson);
  };
  EXPECT_EQ(load(), SaveQueue::Loaded::Current);
  EXPECT_EQ(loaded, R"({"a":3})");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("save.bin does not match its digest")) << errors[0];
  ASSERT_TRUE(SaveQueue::Flush());
  EXPECT_EQ(Files::Read(save).bytes, seal::SealJson(R"({"a":3})"));

  loaded.clear();
  EXPECT_EQ(load(), SaveQueue::Loaded::Current);
  EXPECT_EQ(loaded, R"({"a":3})");
  EXPECT_EQ(Files::List(dataFolder()).size(),
            3u);  // The file, its previous version, and one set aside.
}

// A start that keeps a file as it reads, killed at each of its file steps: the next start still
// holds what the first one kept, and the damaged bytes are set aside once.
TEST_F(StorageTest, AKillWhileAFileIsKeptAsItReadsLosesNothing) {
  const std::string stale = seal::SealJson(R"({"a":1})").replace(5, 1, "3");
  const Path aside = dataFolder() / "save.bin.damaged";
  std::string loaded;
  const auto start = [&] {
    SaveQueue::Open(dataFolder());
    loaded.clear();
    const SaveQueue::Loaded outcome = SaveQueue::Load(
        save,
        [&](std::string_view bytes) {
          const seal::Opened opened = seal::OpenJson(bytes);
          if (!opened.damage) loaded = opened.bytes;
          return opened.damage;
        },
        seal::ResealJson);
    EXPECT_EQ(outcome, SaveQueue::Loaded::Current);
    return SaveQueue::Flush();
  };
  for (int killAt = 1;; ++killAt) {
    SCOPED_TRACE(Format("killed at step {0}", killAt));
    Files::InjectFaults({});
    ASSERT_TRUE(Files::Remove(dataFolder()));
    ASSERT_TRUE(Files::Write(Files::PreviousOf(save), stale) && Files::Write(save, stale));
    int steps = 0;
    Files::InjectFaults([&](Step, const Path&) { return ++steps >= killAt; });
    const bool stored = start();
    EXPECT_EQ(stored, steps < killAt);
    SaveQueue::Abandon();
    Files::InjectFaults({});
    EXPECT_TRUE(start());
    EXPECT_EQ(loaded, R"({"a":3})");
    EXPECT_EQ(Files::Read(save).bytes, seal::SealJson(R"({"a":3})"));
    EXPECT_EQ(Files::Read(aside).bytes, stale);
    EXPECT_FALSE(Files::Exists(dataFolder() / "save.bin.damaged2"));
    TakeErrors();
    if (steps < killAt) break;
  }
}

// The setting aside of a damaged file is saved as any file is: while it fails, no later save
// reaches the disk, so that the files never drift apart; once it passes, all of them land.
// The log tells that a file is set aside only once its copy is on the disk.
TEST_F(StorageTest, ADamagedFileThatCannotBeSetAsideHoldsBackTheLaterSaves) {
  const Path other = dataFolder() / "other.bin";
  const Path aside = dataFolder() / "save.bin.damaged";
  std::vector<std::string> warnings;
  const int listener = Log::AddListener([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  const auto valid = [](std::string_view bytes) -> std::optional<std::string> {
    if (bytes.starts_with("good")) return std::nullopt;
    return "it is not good";
  };
  for (const bool lasting : {false, true}) {
    SCOPED_TRACE(lasting ? "lasting" : "passing");
    ASSERT_TRUE(Files::Remove(dataFolder()));
    ASSERT_TRUE(Files::Write(Files::PreviousOf(save), "good 1") && Files::Write(save, "bad 2") &&
                Files::Write(other, "old"));
    int failures = 0;
    Files::InjectFaults([&](Step step, const Path& path) {
      return step == Step::Rename && path == aside && (lasting || failures++ == 0);
    });
    EXPECT_EQ(SaveQueue::Load(save, valid), SaveQueue::Loaded::Previous);
    ExpectError(
        "save.bin is damaged (it is not good); its previous version is used, and it will be set "
        "aside");
    SaveQueue::Write(other, "won");
    RunFrames();
    ExpectError("Could not write");
    EXPECT_FALSE(SaveQueue::healthy());
    EXPECT_EQ(Files::Read(save).bytes, "bad 2");
    EXPECT_EQ(Files::Read(other).bytes, "old");
    EXPECT_FALSE(Files::Exists(aside));
    EXPECT_THAT(warnings, testing::IsEmpty());

    EXPECT_EQ(SaveQueue::Flush(), !lasting);
    if (!lasting) {
      EXPECT_THAT(warnings, testing::ElementsAre("save.bin is set aside as save.bin.damaged"));
    }
    warnings.clear();
    if (lasting) {
      // The run ends on the failure, and the next start completes the change from its journal.
      SaveQueue::Abandon();
      Files::InjectFaults({});
      SaveQueue::Open(dataFolder());
    }
    EXPECT_EQ(Files::Read(other).bytes, "won");
    EXPECT_EQ(Files::Read(save).bytes, "good 1");
    EXPECT_EQ(Files::Read(Files::PreviousOf(save)).bytes, "good 1");
    EXPECT_EQ(Files::Read(aside).bytes, "bad 2");
    Files::InjectFaults({});
  }
  Log::RemoveListener(listener);
}

// A save that fails says whether retrying can soon mend it, and where, until a save lands again.
TEST_F(StorageTest, AFailedSaveTellsWhetherItsFaultLasts) {
  const std::pair<std::errc, WriteFault> faults[] = {
      {std::errc::permission_denied, WriteFault::NoPermission},
      {std::errc::operation_not_permitted, WriteFault::NoPermission},
      {std::errc::read_only_file_system, WriteFault::ReadOnly},
      {std::errc::no_space_on_device, WriteFault::Full},
      {std::errc::file_too_large, WriteFault::Full},
      {std::errc::io_error, WriteFault::Passing},
  };
  for (const auto& [reason, fault] : faults) {
    SCOPED_TRACE(std::make_error_code(reason).message());
    Files::InjectFaults([](Step step, const Path&) { return step == Step::Rename; }, reason);
    SaveQueue::Write(save, "won");
    RunFrames(2);
    ExpectError(std::make_error_code(reason).message());
    EXPECT_EQ(SaveQueue::status().fault, fault);
    EXPECT_EQ(SaveQueue::status().folder, dataFolder());
    EXPECT_EQ(IsLasting(fault), fault != WriteFault::Passing);

    Files::InjectFaults({});
    EXPECT_TRUE(SaveQueue::Flush());
    EXPECT_EQ(SaveQueue::status().fault, WriteFault::None);
    EXPECT_TRUE(SaveQueue::status().folder.empty());
  }
  EXPECT_EQ(WriteFaultOf({EDQUOT, std::generic_category()}), WriteFault::Full);
}

// A folder that has been saved in keeps previous versions; a file missing from it with its own is
// lost, which a new player's first start is not. The preferences say so.
TEST_F(StorageTest, AFileMissingWithItsPreviousVersionIsLostOnlyWhereSavesWere) {
  ASSERT_TRUE(Files::Write(Files::PreviousOf(save), "old"));
  SaveQueue::Open(dataFolder());
  EXPECT_EQ(Prefs::GetInt("coins"), 0);
  ExpectError("prefs.json is lost, with its previous version; the settings start afresh");
  const auto load = [&] {
    return SaveQueue::Load(prefs, [](std::string_view) { return std::nullopt; });
  };
  EXPECT_EQ(load(), SaveQueue::Loaded::Lost);

  ASSERT_TRUE(Files::Remove(Files::PreviousOf(save)));
  SaveQueue::Open(dataFolder());
  EXPECT_EQ(load(), SaveQueue::Loaded::Missing);
  SaveQueue::Abandon();
}

TEST_F(StorageTest, AnUnreadableSaveIsLeftAlone) {
  ASSERT_TRUE(Files::CreateFolder(save));
  EXPECT_THROW(SaveQueue::Load(save, [](std::string_view) { return std::nullopt; }),
               UnreadableSave);
  EXPECT_TRUE(Files::IsFolder(save));
}

// The working folder changes from one start to the next, so it would start a new profile each time.
TEST_F(StorageTest, WithoutAHomeTheAccountsHomeFromTheSystemServes) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* data = std::getenv("XDG_DATA_HOME");
  const std::string dataHome = data ? data : "";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  Paths::SetPersistent({});
  const Path folder = Paths::Persistent();
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  if (data) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  Paths::SetPersistent(dataFolder());
  EXPECT_EQ(folder, Path(getpwuid(getuid())->pw_dir) / ".local/share/marksfield");
}

TEST_F(StorageTest, AFolderHasOneLockHolder) {
  {
    const FolderLock first(dataFolder());
    EXPECT_FALSE(first.refused());
    EXPECT_TRUE(FolderLock(dataFolder()).refused());
  }
  EXPECT_FALSE(FolderLock(dataFolder()).refused());
}

}  // namespace
