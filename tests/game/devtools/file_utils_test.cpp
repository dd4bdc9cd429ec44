/*
 * Builds a small folder tree in the data folder and checks what the FileUtils searches append to a
 * list, then checks that two UnzipTest components create nothing beside the data folder.
 */
#include "game/devtools/file_utils.h"

#include "engine/system/files.h"
#include "support/engine_test.h"

namespace {

using FileUtilsTest = EngineTest;

// Sorts the bare file names, since the order in which a folder lists its entries is not fixed.
std::vector<std::string> NamesOf(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::string> names;
  for (const auto& path : paths) names.push_back(path.filename().string());
  std::ranges::sort(names);
  return names;
}

TEST_F(FileUtilsTest, SearchesAddWhatMatchesAfterWhatTheListHeld) {
  const std::filesystem::path root = dataFolder() / "tree";
  for (const char* file : {"a.png", "a.png.meta", "b.png", "notes.txt", "deep/more/c.txt"}) {
    ASSERT_TRUE(Files::Write(root / file, "x"));
  }
  ASSERT_TRUE(Files::CreateFolder(root / "assets"));

  // The searches append and do not clear, so an entry that was there first must stay in front.
  // That is also why the list is cleared by hand between the later calls.
  std::vector<std::filesystem::path> found = {"kept"};
  FileUtils::searchAllFiles(root, "*.txt", found);
  EXPECT_EQ(found.front(), "kept");
  EXPECT_EQ(NamesOf({found.begin() + 1, found.end()}),
            (std::vector<std::string>{"c.txt", "notes.txt"}));

  found.clear();
  // The pattern may match anywhere in a name, so "png" also finds a.png.meta, while "^a" ties the
  // match to the start.
  FileUtils::searchMatchedFiles(root, "png", found);
  EXPECT_EQ(NamesOf(found), (std::vector<std::string>{"a.png", "a.png.meta", "b.png"}));
  found.clear();
  FileUtils::searchMatchedFiles(root, "^a", found);
  EXPECT_EQ(NamesOf(found), (std::vector<std::string>{"a.png", "a.png.meta"}));
  found.clear();
  FileUtils::searchMatchedDirectory(root, "s", found);
  EXPECT_EQ(NamesOf(found), (std::vector<std::string>{"assets"}));

  found.clear();
  FileUtils::searchAllFiles(root / "missing", "*", found);
  FileUtils::searchMatchedFiles(root, "(", found);
  EXPECT_TRUE(found.empty());
}

TEST_F(FileUtilsTest, UnpackingWithoutAFolderInsideTheDataFolderDoesNothing) {
  Spawn("UnzipTest: {destination: \"../elsewhere\"}");
  Spawn("UnzipTest: {}");
  RunFrames();
  EXPECT_FALSE(Files::Exists(dataFolder() / "../elsewhere"));
}

}  // namespace
