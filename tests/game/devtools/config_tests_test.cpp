#include "game/devtools/config_tests.h"

#include <zip.h>

#include <cstdlib>

#include "engine/system/files.h"
#include "support/engine_test.h"

namespace {

using Orv::Test::Encryption;

// A zip archive of those entries, made in memory.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* entry = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8);
  }
  zip_close(archive);
  zip_source_open(buffer);
  std::string bytes;
  char piece[4096];
  while (const zip_int64_t count = zip_source_read(buffer, piece, sizeof piece)) {
    if (count < 0) break;
    bytes.append(piece, count);
  }
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

class ConfigTestsTest : public EngineTest {
 protected:
  ~ConfigTestsTest() override { unsetenv("MARKSFIELD_CONFIG_PASSWORD"); }

  void WriteArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string zip = ZipOf(entries);
    const std::string file =
        Encryption::EncryptData(zip, "meadowgr", std::string(16, 's'), std::string(16, 'v'));
    ASSERT_EQ(Encryption::DecryptData(file, "meadowgr"), zip) << "down to its first bytes";
    ASSERT_TRUE(Files::Write(dataFolder() / "2.res", file));
  }

  void Decrypt(std::string_view password = "") {
    Spawn("Orv::Test::DecryptConfig: {password: \"" + std::string(password) + "\"}");
    RunFrames();
  }

  std::optional<std::string> Config() const {
    const FileContent file = Files::Read(dataFolder() / "config.txt");
    return file ? std::optional(file.bytes) : std::nullopt;
  }
};

TEST_F(ConfigTestsTest, TheArchivesTablesAreWrittenAsNameAndText) {
  WriteArchive({{"tables/Level.txt", "id,score\n1,200"}, {"Weapon.csv", "\xEF\xBB\xBFid\n7"}});
  Decrypt("meadowgr");
  EXPECT_EQ(Config(), "Level\tid,score\n1,200\nWeapon\tid\n7\n");
}

TEST_F(ConfigTestsTest, AWrongPasswordOrTwoItemsOfOneNameWriteNothing) {
  WriteArchive({{"Level.txt", "1"}});
  Decrypt("wrongpwd");
  EXPECT_EQ(Config(), std::nullopt);

  WriteArchive({{"old/Level.txt", "1"}, {"Level.csv", "2"}});
  Decrypt("meadowgr");
  EXPECT_EQ(Config(), std::nullopt);
  EXPECT_EQ(Encryption::ProcessDecryption(std::string_view("too short"), "meadowgr"), std::nullopt);
}

TEST_F(ConfigTestsTest, ThePasswordComesFromTheFieldOrTheEnvironmentAndNeverFromTheGame) {
  WriteArchive({});
  Decrypt();
  EXPECT_EQ(Config(), std::nullopt);

  setenv("MARKSFIELD_CONFIG_PASSWORD", "meadowgr", 1);
  Decrypt();
  EXPECT_EQ(Config(), "") << "an archive without entries";
}

}  // namespace

namespace {

struct LevelHeader {
  static constexpr size_t kColumnCount = 3;
  static void Columns(LevelHeader& row, const std::vector<std::string>& values, size_t first) {
    using Orv::Test::StreamComposer;
    row.ID = StreamComposer::ConvertStringToTypeInstance<int>(values[first]);
    row.name = StreamComposer::ConvertStringToTypeInstance<std::string>(values[first + 1]);
    row.weight = StreamComposer::ConvertStringToTypeInstance<float>(values[first + 2]);
  }
  int ID = 0;
  std::string name;
  float weight = 0;
};
REGISTER_TABLE_HEADER("TestLevel", LevelHeader);

TEST(StreamComposerTest, WholeRowsAreMadeByTheRowTypeOfTheTablesName) {
  using Orv::Test::StreamComposer;
  const std::optional<std::any> rows =
      StreamComposer::Compose("TestLevel", "1;deer;0.5;2;boar;2;9");
  ASSERT_TRUE(rows);
  const auto& levels = std::any_cast<const std::map<int, LevelHeader>&>(*rows);
  ASSERT_EQ(levels.size(), 2u) << "the seventh value makes no row";
  EXPECT_EQ(levels.at(2).name, "boar");
  EXPECT_EQ(levels.at(1).weight, 0.5f);

  EXPECT_EQ(StreamComposer::Compose("Weapon", "1;2;3"), std::nullopt);
  try {
    StreamComposer::Compose("TestLevel", "x;deer;1");
    ADD_FAILURE() << "a word for a number";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Int32 : empty table column");
  }
  EXPECT_THROW(StreamComposer::Compose("TestLevel", "1;a;1;1;b;2"), std::runtime_error);
}

class DestroyTest : public EngineTest {};

TEST_F(DestroyTest, ACallAfterItsObjectIsGoneChangesNothingAndIsReported) {
  const Ref<SceneObject> tested = Spawn("{at: [1, 2, 3], Orv::Test::PluginDestoryObject: {}}");
  const Ref<SceneObject> manager = Spawn("Orv::Test::DestoryTestManager: {}");
  manager->GetComponent<Orv::Test::DestoryTestManager>()->pObj =
      tested->GetComponent<Orv::Test::PluginDestoryObject>();
  RunSeconds(2.9f);
  EXPECT_TRUE(tested);
  RunSeconds(0.2f);
  EXPECT_FALSE(tested);
  RunSeconds(2);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Contains(errors[0], "DestoryTestManager")) << errors[0];
}

}  // namespace
