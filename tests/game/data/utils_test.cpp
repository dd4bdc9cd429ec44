/*
 * Tests the countdown text, the clock that follows a server, object ids and gzip compression. The
 * clock cases run in sequence on one virtual clock, so an answer starts from the time the one
 * before it left.
 */
#include "game/data/util/utils.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/system/files.h"
#include "engine/system/wall_clock.h"
#include "game/data/util/compression.h"
#include "support/engine_test.h"

namespace {

using DataUtilsTest = EngineTest;

TEST_F(DataUtilsTest, CountdownsDropTheirSecondsOnlyFromAnHourOn) {
  // Zero gives an empty text even when seconds are wanted. Below an hour the seconds are shown
  // regardless of the flag; 3600 without them is "01:00". Hours are not cut at two digits: 363725
  // is 101 hours, 2 minutes and 5 seconds.
  const std::tuple<int, bool, const char*> cases[] = {{0, true, ""},
                                                      {7, false, "00:00:07"},
                                                      {125, false, "00:02:05"},
                                                      {3600, false, "01:00"},
                                                      {363725, true, "101:02:05"}};
  for (const auto& [seconds, hasSecond, text] : cases) {
    EXPECT_EQ(pellam::Utils::ParseTimeSeconds(seconds, hasSecond), text);
  }
}

TEST_F(DataUtilsTest, TheClockFollowsAServerThatIsFarEnoughOff) {
  WallClock::SetVirtual(59.9, TimeSpan::Hours(2));
  // 63 is about 3 seconds from 59.9, too near to move the clock, which shows whole seconds rounded
  // down. The second answer names no zone and is read as UTC despite the local two hours. The
  // third is midnight UTC, and an unreadable one leaves the time alone.
  const std::pair<const char*, int> answers[] = {{"1970-01-01T00:01:03Z", 59},
                                                 {"1970-01-01T00:02:00.250", 120},
                                                 {"1970-01-02T01:00:00+01:00", 86400},
                                                 {"Not Found", 86400}};
  for (const auto& [answer, timestamp] : answers) {
    pellam::Utils::SyncTime(answer);
    EXPECT_EQ(pellam::Utils::timestamp(), timestamp) << answer;
  }
  ExpectError("Cant parse serverTimeISO8601: Not Found");
  EXPECT_EQ(pellam::Utils::timestampDay(), 1);
  EXPECT_EQ(pellam::Utils::mTimestamp(WallClock::Now()), 86400);
  // The id begins with the timestamp in eight hex digits: 86400 is 0x15180.
  EXPECT_THAT(pellam::Utils::NewObjectId(), testing::MatchesRegex("00015180[0-9a-f]{16}"));
}

TEST_F(DataUtilsTest, CompressedDataIsAGzipFile) {
  const auto path = dataFolder() / "record.gz";
  for (const std::string& data : {std::string(), std::string(5000, 'a')}) {
    const std::string packed = Compression::CompressData(data, CompressionLevel::Optimal);
    EXPECT_THAT(packed, testing::StartsWith("\x1f\x8b"));
    ASSERT_TRUE(Files::Write(path, packed));
    gzFile file = gzopen(path.c_str(), "rb");
    // One byte more than expected, so surplus output would show, and the buffer is not empty even
    // for empty data.
    std::string read(data.size() + 1, '\0');
    read.resize(gzread(file, read.data(), read.size()));
    // gzclose also reports a stream that ended too early, which the length of the data alone might
    // not show.
    EXPECT_EQ(gzclose(file), Z_OK);
    EXPECT_EQ(read, data);
  }
}

}  // namespace
