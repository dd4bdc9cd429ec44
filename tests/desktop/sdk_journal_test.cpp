/*
 * Checks that the journal of SDK calls keeps whole lines and a bounded size on disk, and that
 * stored uploads stay in one folder. Each test writes through a SdkJournal in the test's data
 * folder and then reads the files back.
 */
#include "desktop/services/sdk_journal.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/system/files.h"
#include "support/engine_test.h"

namespace {

using desktop::SdkJournal;
using SdkJournalTest = EngineTest;

TEST_F(SdkJournalTest, WritesOneLineACallAndStaysBounded) {
  SdkJournal journal(dataFolder());
  // The line break must come out escaped, or one call would take two lines. The parameters keep
  // their given order, z before a.
  journal.Record("logEvent", {std::string("a\nb"), ketrova::Parameters{{"z", "1"}, {"a", "2"}}});
  EXPECT_EQ(Files::Read(dataFolder() / "sdk.jsonl").bytes,
            R"({"call":"logEvent","args":["a\nb",{"z":"1","a":"2"}]})"
            "\n");

  // With the text around it each line is just over a third of the limit, so two fit in a file and
  // a third does not.
  for (int i = 0; i < 10; ++i)
    journal.Record("uploadFile", {std::string(SdkJournal::kMaxBytes / 3, 'x')});
  EXPECT_EQ(Files::List(dataFolder()).size(), 2);
  for (const auto& file : Files::List(dataFolder()))
    EXPECT_LE(file_size(file), SdkJournal::kMaxBytes);
}

// A file size limit cuts a write short the way a full disk does.
TEST_F(SdkJournalTest, AFullDiskKeepsTheLinesWhole) {
  SdkJournal journal(dataFolder());
  journal.Record("logEvent", {std::string("first")});
  const std::string whole = Files::Read(dataFolder() / "sdk.jsonl").bytes;

  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Ten spare bytes cut the second line short. Only the soft limit is lowered, so that it can be
  // raised again.
  const rlimit full{whole.size() + 10, limit.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  journal.Record("logEvent", {std::string("second")});
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(Files::Read(dataFolder() / "sdk.jsonl").bytes, whole);

  journal.Record("logEvent", {std::string("third")});
  // Two lines and the empty piece after the last line break make three.
  EXPECT_EQ(Split(Files::Read(dataFolder() / "sdk.jsonl").bytes, '\n').size(), 3);
}

TEST_F(SdkJournalTest, UploadsStayInTheirFolder) {
  SdkJournal journal(dataFolder());
  journal.StoreUpload("../../player.bin", "data");
  EXPECT_EQ(Files::Read(dataFolder() / "uploads/player.bin").bytes, "data");

  // With player.bin this stores three more than the limit, and the count must still hold.
  for (size_t i = 0; i < SdkJournal::kMaxUploads + 2; ++i) journal.StoreUpload(ToString(i), "");
  EXPECT_EQ(Files::List(dataFolder() / "uploads").size(), SdkJournal::kMaxUploads);
}

}  // namespace
