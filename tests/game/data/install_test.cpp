/*
 * Tests how the packaged tables are unpacked into the data folder and then loaded. Install runs
 * the copy and answers with the names of the callbacks that ran; LoadTables answers whether the
 * tables could be read. Package replaces the built archive with a small one made by the test. A
 * copy is made when the APP_VERSION preference differs from the running version, or after
 * RepeatAtNextStart has asked for one.
 */
#include <gmock/gmock.h>

#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "engine/system/prefs.h"
#include "game/data/install/copy_on_install.h"
#include "game/data/install/unzip_class.h"
#include "game/data/tables/data_manager.h"
#include "game/services/contrast_test.h"
#include "support/engine_test.h"
#include "tools/table_compiler/archive.h"

namespace {

using namespace Orv::Data;
using table_compiler::WriteArchive;

// Has no behaviour of its own: it is the component on which the install and loading tasks are
// started.
class InstallHost : public Component {};
REGISTER_COMPONENT(InstallHost);

class InstallTest : public EngineTest {
 protected:
  InstallTest() {
    DataCore::Instance().CreateABVersion();
    ExpectError("usr.bin");
  }

  // Answers the callbacks that ran.
  std::string Install() {
    // The callbacks may run in later frames, so they share the string rather than refer to a local
    // one. Names are appended, so two callbacks would give "finishederror", and comparing with a
    // single name also proves that no other ran.
    const auto calls = std::make_shared<std::string>();
    const auto note = [&](const char* name) {
      return Detached([](auto calls, auto name) { *calls += name; }, calls, std::string(name));
    };
    CopyOnInstall::ApplicationOn(host, DataCore::Instance(), {}, note("finished"), note("no copy"),
                                 note("error"));
    RunFrames(3);
    return *calls;
  }

  bool LoadTables() {
    const auto done = std::make_shared<bool>();
    // A failed load asks for a new install at the next start, which is how damaged tables get
    // replaced.
    host->StartTask(
        DataManager::Instance().GetTableData(Detached([](auto done) { *done = true; }, done),
                                             Detached([] { CopyOnInstall::RepeatAtNextStart(); })));
    RunFrames(3);
    return *done;
  }

  std::filesystem::path Package(const std::map<std::string, std::string>& files) {
    // From here on Install reads the test's archive, since the packaged path now points into the
    // test's own data folder. The map gives each entry's path and contents.
    Paths::SetPackaged(dataFolder() / "package");
    std::filesystem::create_directories(Paths::Packaged());
    WriteArchive(Paths::Packaged() / "ReadWritePath.zip", files);
    return Paths::Packaged() / "ReadWritePath.zip";
  }

  Ref<Component> host = Spawn("InstallHost: {}")->GetComponent<InstallHost>();
};

TEST_F(InstallTest, TheBuiltArchiveIsUnpackedOnceForEachVersion) {
  Prefs::SetString("APP_VERSION", "0.9");
  EXPECT_EQ(Install(), "finished");
  ASSERT_TRUE(LoadTables());
  EXPECT_TRUE(Tables().GetGameConfigByid(1));

  Prefs::SetString("APP_VERSION", Application::version());
  EXPECT_EQ(Install(), "no copy");
}

TEST_F(InstallTest, DamagedTablesStopTheStartAndAreInstalledAgainAtTheNext) {
  Install();
  const auto file = DataManager::DefaultPath() / "TableData.bin";
  const std::string whole = Files::Read(file).bytes;
  // Each length fails at a different stage and so with its own message: nothing at all, a piece of
  // 60 bytes, and a file that lacks just its last byte.
  const std::pair<size_t, const char*> cuts[] = {{0, "Datamanager GetTableData:"},
                                                 {60, "Out of struct bound"},
                                                 {whole.size() - 1, "combine file crack!"}};
  for (const auto& [length, error] : cuts) {
    // With the version up to date, Install would answer "no copy", as in the test above. That it
    // answers "finished" is due to the failed load alone, and the copy also restores the whole
    // file for the next cut.
    Prefs::SetString("APP_VERSION", Application::version());
    ASSERT_TRUE(Files::Write(file, whole.substr(0, length)));
    EXPECT_FALSE(LoadTables());
    ExpectError(error);
    EXPECT_EQ(Install(), "finished");
  }
  EXPECT_TRUE(LoadTables());
}

TEST_F(InstallTest, AMissingOrDamagedArchiveEndsInTheErrorCallbackAlone) {
  const auto archive = Package({{"ReadWritePath/Config/a", "some tables"}});
  const std::string whole = Files::Read(archive).bytes;
  std::string flipped = whole;
  // "Config/a" has 8 characters, so 12 past its start is 4 past its end. The name stays readable
  // and a single bit of what follows it is changed.
  flipped[whole.find("Config/a") + 12] ^= 1;
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), flipped, std::string()}) {
    ASSERT_TRUE(Files::Write(archive, damaged));
    EXPECT_EQ(Install(), "error");
    ExpectError("ReadWritePath.zip");
  }
  ASSERT_TRUE(Files::Remove(archive));
  EXPECT_EQ(Install(), "error");
  ExpectError("ReadWritePath.zip");
}

// The refusal can only tell the player what to move if it knows which file failed, and how.
TEST_F(InstallTest, AFileThatCannotBeWrittenIsNamedWithWhatStandsInItsWay) {
  using enum CopyOnInstall::Failure;
  Package({{"ReadWritePath/Config/TableData.bin", "tables"}});
  const auto tables = DataManager::DefaultPath() / "TableData.bin";
  const auto folder = [](const std::filesystem::path& path) {
    ASSERT_TRUE(Files::CreateFolder(path));
  };
  const auto file = [](const std::filesystem::path& path) { ASSERT_TRUE(Files::Write(path, "")); };
  // Each case sets up one obstacle and gives the failure and the path, relative to the data
  // folder, that must be reported. A file in place of a parent folder is named itself, not the
  // table that was to go below it.
  const struct {
    std::function<void()> obstruct;
    CopyOnInstall::Failure failure;
    std::filesystem::path named;
  } cases[] = {
      {[&] { folder(tables); }, FolderInTheWay, "ReadWritePath/Config/TableData.bin"},
      {[&] { file(tables.parent_path()); }, FileInTheWay, "ReadWritePath/Config"},
      {[&] { file(dataFolder() / "ReadWritePath"); }, FileInTheWay, "ReadWritePath"},
      {[&] {
         // Only the write of this one file fails; its folders can still be made.
         Files::InjectFaults([](Files::Step step, const std::filesystem::path& path) {
           return step == Files::Step::Write && path.filename() == "TableData.bin";
         });
       },
       Unwritable, "ReadWritePath/Config/TableData.bin"},
  };
  for (const auto& [obstruct, failure, named] : cases) {
    // Clears away the obstacle of the case before, which would otherwise block this one too.
    ASSERT_TRUE(Files::Remove(dataFolder() / "ReadWritePath"));
    obstruct();
    CopyOnInstall::RepeatAtNextStart();
    Install();
    // The failed write is tried again after a while.
    RunFrames(150);
    // One line for the first attempt and one for the retry.
    for (int each = 0; each < 2; ++each) ExpectError("Could not write");
    Files::InjectFaults({});
    EXPECT_EQ(CopyOnInstall::failure(), failure) << named;
    EXPECT_EQ(CopyOnInstall::failedPath(), named);
  }
}

TEST_F(InstallTest, TheGroupsVariantIsLaidOverTheConfiguration) {
  Package({{"ReadWritePath/Config/a", "plain"},
           {"ReadWritePath/v1/a", "one"},
           {"ReadWritePath/v2/a", "two"},
           {"ReadWritePath/v2/deeper/b", "ignored"}});
  // The group has to be set before Init. With a single one given, the random choice has only one
  // result.
  pellam::ContrastTest::OverrideMetas({{pellam::ContrastTest::OVERWRITE_V2}});
  pellam::ContrastTest::Init(pellam::ContrastTest::RandomGroupId());

  EXPECT_EQ(Install(), "finished");
  // "plain" from Config is replaced by the variant's "two". The variant's subfolder is left out,
  // so `a` is the only thing in the folder.
  EXPECT_EQ(Files::Read(DataManager::DefaultPath() / "a").bytes, "two");
  EXPECT_EQ(Files::List(DataManager::DefaultPath()).size(), 1u);
}

TEST_F(InstallTest, EntriesThatLeaveTheTargetAreRefusedAndTheRestWritten) {
  const auto outside = dataFolder() / "outside";
  // One entry climbs out with "..", one has an absolute path, and one is in order. UnZip answers
  // false because of the first two but still writes the third, without its "top" folder.
  const auto archive = Package({{"../outside", "x"}, {outside, "x"}, {"top/kept", "y"}});

  EXPECT_FALSE(Orv::Util::UnZipClass::UnZip(archive, dataFolder() / "target", "top"));
  ExpectError("outside the target");
  ExpectError("outside the target");
  EXPECT_FALSE(Files::Exists(outside));
  EXPECT_EQ(Files::Read(dataFolder() / "target/kept").bytes, "y");
}

}  // namespace
