/*
 * Feeds CSV text to CsvTables and checks both outcomes. Good sources are serialized, given a
 * header and read back by the game's own loader, while a bad one must leave a fault that names its
 * place. Faults are gathered in a list, which the tests inspect after adding the sources.
 */
#include <gmock/gmock.h>

#include "engine/system/files.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/table_file.h"
#include "support/engine_test.h"
#include "tools/table_compiler/csv_tables.h"

namespace {

using table_compiler::CsvTables;
using testing::ElementsAre;
using testing::HasSubstr;
using TableCompilerTest = EngineTest;

TEST_F(TableCompilerTest, RowsFromSeveralFilesReachTheGameInOrder) {
  const auto write = [&](const char* file, const char* text) {
    ASSERT_TRUE(Files::Write(dataFolder() / file, text));
  };
  write("Route/b.csv", "ID\n2\n");
  // Semicolons part the items of a list, while commas inside quotes belong to an item. The space
  // before -3 is dropped.
  write("Route/a.csv", "useTimeList,ID,pointList\r\n# note\r\n\r\n2; -3,7,\"1,2,3; 4,5,6\"\r\n");
  write("Route.csv", "ID,type\n9,1");
  // Row 1 ends after its ID, so FindPath falls back to 1, while row 2 states 0. Within quotes a
  // line break and a # are plain text.
  write("TargetData.csv", "ID,FindPath,MoveSpeed,Name\n1\n2,0,0.25,\"two\n# lines\"\n");
  CsvTables sources;
  sources.AddFolder(dataFolder());
  ASSERT_THAT(sources.faults, ElementsAre());

  using namespace pellam::table_file;
  const auto tables = DataManager::Stream2Config(WithHeader(Serialize(sources.tables)));
  ASSERT_TRUE(tables);
  std::vector<int> order;
  for (const auto& route : tables->Route) order.push_back(route.ID);
  // Route.csv comes before the folder's files, which follow by name and not by ID.
  EXPECT_THAT(order, ElementsAre(9, 7, 2));
  EXPECT_THAT(tables->GetRouteByID(7)->pointList, ElementsAre("1,2,3", "4,5,6"));
  EXPECT_THAT(tables->GetRouteByID(7)->useTimeList, ElementsAre(2, -3));
  EXPECT_EQ(tables->GetTargetDataByID(1)->FindPath, 1);
  EXPECT_EQ(tables->GetTargetDataByID(2)->FindPath, 0);
  EXPECT_EQ(tables->GetTargetDataByID(2)->MoveSpeed, 0.25f);
  EXPECT_EQ(tables->GetTargetDataByID(2)->Name, "two\n# lines");
}

TEST_F(TableCompilerTest, EachFaultNamesItsFileLineAndColumn) {
  const std::pair<const char*, const char*> cases[] = {
      {"ID,type\n# note\n1,fast", "Route.csv:3: column type: \"fast\" is not a whole number"},
      {"ID,useTimeList\n1,2;;3", "Route.csv:2: column useTimeList"},
      {"ID\n4\n4", "Route.csv:3: column ID: Route already has a row 4"},
      {"ID,speed\n1,2", "Route.csv:1: column speed: Route has no such column"},
      {"ID,type,type", "Route.csv:1: column type: it is there twice"},
      {"type\n1", "Route.csv:1: column ID"},
      {"ID,type\n,1", "Route.csv:2: column ID"},
      {"ID,pointList\n1,0,0,0", "Route.csv:2: column 3"},
      {"ID,pointList\n1,\"0,0,0\n2", "Route.csv:2: column 2: a quote"},
  };
  for (const auto& [text, fault] : cases) {
    CsvTables sources;
    sources.AddText(*pellam::FindTableSchema("Route"), text, "Route.csv");
    // Exactly one fault is allowed, so a mistake must not set off others.
    EXPECT_THAT(sources.faults, ElementsAre(HasSubstr(fault)));
  }
}

}  // namespace
