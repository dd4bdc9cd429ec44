/*
 * Tests the reader of the combined table file with files built word by word. WithHeader puts a
 * header with digests before a body; a file that does not match its header gives no tables and an
 * error, while a malformed record under a valid header throws TableError.
 */
#include <gmock/gmock.h>

#include "game/data/tables/data_manager.h"
#include "game/data/tables/table_file.h"
#include "support/engine_test.h"

namespace {

using pellam::TableError;
using pellam::table_file::WithHeader;
using TablesTest = EngineTest;

constexpr int kRoute = 0xA001A;
constexpr int kKey = 0x10000;
constexpr int kPoint = 0x60002;

// Copies the ints in the machine's own byte order.
std::string Words(std::initializer_list<int> words) {
  return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(int)};
}

TEST_F(TablesTest, ReadsTheLayoutAndSkipsUnknownTags) {
  EXPECT_EQ(WithHeader(""), Words({2}) + "TT" + Words({4, 32}) +
                                "d41d8cd98f00b204e9800998ecf8427e" + Words({32}) +
                                "d41d8cd98f00b204e9800998ecf8427e");
  // The route's length of 31 is seven words and the three bytes of "abc". The unknown tags are
  // skipped as single words, the second key replaces the first, so the ID is 5, and the two bytes
  // left at the end are ignored.
  const auto tables = DataManager::Stream2Config(WithHeader(
      Words({0xA0026, kRoute, 31, kKey, 4, 0x50001, kKey, 5, kPoint, 3}) + "abc" + "xy"));

  EXPECT_THAT(tables->GetRouteByID(5)->pointList, testing::ElementsAre("abc"));
  EXPECT_FALSE(tables->GetRouteByID(4));
  // A missing row gives an empty handle, which throws when it is dereferenced.
  EXPECT_THROW(*tables->GetRouteByID(4), TableError);
}

TEST_F(TablesTest, RefusesAChangedHeaderOrBody) {
  // Flips one bit in turn in the letters, the number after them, the first digest, the second
  // digest and the body, which begins at 82.
  for (const size_t offset : {4, 6, 14, 50, 90}) {
    std::string file = WithHeader(Words({kRoute, 8, kKey, 5}));
    file[offset] ^= 1;
    EXPECT_FALSE(DataManager::Stream2Config(file)) << offset;
    ExpectError("combine file crack!");
  }
}

TEST_F(TablesTest, RefusesMalformedRecords) {
  // In order: no length, a negative one, one past the end of the file, a key whose value lies
  // outside its record, a text of negative length, a text running out of its record, and the same
  // key twice.
  for (const std::string& body : {
           Words({kRoute}),
           Words({kRoute, -8, kKey, 5}),
           Words({kRoute, 12, kKey, 5}),
           Words({kRoute, 4, kKey, 5}),
           Words({kRoute, 8, kPoint, -1}),
           Words({kRoute, 8, kPoint, 4, 0}),
           Words({kRoute, 8, kKey, 5, kRoute, 8, kKey, 5}),
       }) {
    EXPECT_THROW(DataManager::Stream2Config(WithHeader(body)), TableError);
  }
}

}  // namespace
