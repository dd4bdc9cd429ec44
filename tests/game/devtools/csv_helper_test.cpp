#include "game/devtools/csv_helper.h"

#include "engine/system/files.h"
#include "game/devtools/room_buid.h"
#include "support/engine_test.h"

namespace {

using tarsk::CSVHelper;
using tarsk::RoomBuid;

class CsvHelperTest : public EngineTest {
 protected:
  static RoomBuid Room(int id) {
    RoomBuid room;
    room.id = id;
    room.templateNum = 3;
    room.complexName = "简单";
    room.roomID = 7;
    room.monsterIDs = {4, 5};
    room.prefabNames = {"Zombie", "Crate"};
    room.prefabPos = std::vector<Vec3>{{1, 2, 3}, {4.5f, 0, -1.25f}};
    room.prefabScales = std::vector<Vec3>{{1, 1, 1}};
    room.prefabRotations = std::vector<Vec3>{};
    room.block = "two rooms";
    return room;
  }
};

TEST_F(CsvHelperTest, ATableComesBackUnchangedThroughItsFileInGb2312) {
  tarsk::CSVTable<RoomBuid> rooms;
  rooms.emplace(2, Room(2));
  rooms.emplace(1, Room(1));
  const std::optional<std::string> text = CSVHelper::GetCSVContent(rooms);
  ASSERT_TRUE(text);
  EXPECT_EQ(Split(*text, '\n')[2],
            "2,3,简单,7,4|5,Zombie|Crate,|1.00&2.00&3.00|4.50&0.00&-1.25,|1.00&1.00&1.00,|,two "
            "rooms,")
      << "every line but the last ends in a comma";
  CSVHelper::WriteCSV("Rooms", text, "GB2312");
  const FileContent file = Files::Read(dataFolder() / "Data/CSVs/Rooms.csv");
  ASSERT_TRUE(file);
  EXPECT_EQ(file.bytes.find("简单"), std::string::npos) << "written as GB2312, not UTF-8";

  EXPECT_EQ(CSVHelper::ReadCSV("Rooms"), *text);
  const tarsk::CSVTable<RoomBuid> read =
      CSVHelper::GetTableData<RoomBuid>(CSVHelper::ReadCSV("Rooms"));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.begin()->first, 2) << "in the order written";
  EXPECT_EQ(read.at(1), Room(1));
  EXPECT_EQ(read.at(2), Room(2));
  EXPECT_EQ(CSVHelper::GetDataCount("Rooms"), 2);

  // A shorter table replaces the whole file.
  rooms.erase(2);
  CSVHelper::WriteCSV("Rooms", CSVHelper::GetCSVContent(rooms), "GB2312");
  EXPECT_EQ(CSVHelper::GetTableData<RoomBuid>(CSVHelper::ReadCSV("Rooms")).size(), 1u);
}

TEST_F(CsvHelperTest, FieldsReadAndWriteAsTheirKindsSay) {
  EXPECT_EQ(CSVHelper::GetInt(""), 0);
  EXPECT_EQ(CSVHelper::GetFloat("1.5"), 1.5f);
  EXPECT_EQ(CSVHelper::SetFloat(1.5f), "1.5");
  EXPECT_EQ(CSVHelper::SetArrayToFloat({1.5f}), "1.50");
  EXPECT_TRUE(CSVHelper::GetBool("TRUE"));
  EXPECT_FALSE(CSVHelper::GetBool(""));
  EXPECT_EQ(CSVHelper::SetBool(true), "True");
  EXPECT_EQ(CSVHelper::SetVecter3({1, 2, 3}), "|1.00&2.00&3.00");
  EXPECT_EQ(CSVHelper::GetVecter3("|1.00&2.00&3.00"), Vec3(1, 2, 3));
  EXPECT_EQ(CSVHelper::SetArrayToString({"a", "", "b"}), "a|b");
  EXPECT_EQ(CSVHelper::GetStringArray("a|b").size(), 2u);
  EXPECT_EQ(CSVHelper::SetArrayToInt({}), "");
  EXPECT_TRUE(CSVHelper::GetIntArray("").empty());
  EXPECT_EQ(CSVHelper::SetArrayToVecter3(std::vector<Vec3>{}), "|");
  EXPECT_EQ(CSVHelper::GetVecter3Array("|"), std::vector<Vec3>{});
  EXPECT_EQ(CSVHelper::GetVecter3Array(""), std::nullopt);
  EXPECT_EQ(CSVHelper::GetTypeName("Single[]"), "float[]");
  EXPECT_EQ(CSVHelper::GetTypeName("Vector3"), "Vector3");
  for (const std::string_view bad : {"1,5", "x", "1.2.3"}) {
    EXPECT_THROW(CSVHelper::GetFloat(bad), tarsk::CsvError) << bad;
  }
  EXPECT_THROW(CSVHelper::GetBool("yes"), tarsk::CsvError);
  EXPECT_THROW(CSVHelper::GetVecter3("|1&2"), tarsk::CsvError);
  EXPECT_THROW(CSVHelper::GetIntArray("1||2"), tarsk::CsvError);
}

TEST_F(CsvHelperTest, ABadLineIsDroppedAloneAndCountsItsEmptyNeighbours) {
  const std::string header = "id,templateNum,roomID,\r\nid,shape,rooms,\r\n";
  EXPECT_TRUE(CSVHelper::GetTableData<RoomBuid>("id,").empty());
  ExpectError("CSVHelper GetTableData the table is empty:2");
  EXPECT_TRUE(CSVHelper::GetTableData<RoomBuid>("id,\nid,").empty());

  const auto rooms = CSVHelper::GetTableData<RoomBuid>(
      header + "5,1,2\r\n\r\n5,9,9\r\n,4,4\r\n6,x,1\r\n7,2,3\r\n");
  ExpectError("CSVHelper GetTableData exception in line:4");
  ExpectError("CSVHelper GetTableData exception in line:6");
  ASSERT_EQ(rooms.size(), 3u);
  EXPECT_EQ(rooms.at(5).templateNum, 1) << "the first of a repeated id stays";
  EXPECT_EQ(rooms.at(0).roomID, 4) << "an empty id is 0";
  EXPECT_EQ(rooms.at(7).roomID, 3);
}

TEST_F(CsvHelperTest, WhatTheFormatCannotHoldIsRefusedAndNothingIsWritten) {
  tarsk::CSVTable<RoomBuid> rooms;
  rooms.emplace(1, Room(1));
  CSVHelper::WriteCSV("Rooms", CSVHelper::GetCSVContent(rooms), "GB2312");
  const std::string before = CSVHelper::ReadCSV("Rooms");

  const auto refuse = [&](auto change) {
    RoomBuid room = Room(1);
    change(room);
    tarsk::CSVTable<RoomBuid> changed;
    changed.emplace(1, room);
    const std::optional<std::string> text = CSVHelper::GetCSVContent(changed);
    EXPECT_FALSE(text);
    ExpectError("CSVHelper GetCSVContent cannot write record");
    CSVHelper::WriteCSV("Rooms", text, "GB2312");
    EXPECT_EQ(CSVHelper::ReadCSV("Rooms"), before);
  };
  refuse([](RoomBuid& room) { room.block = "a, b"; });
  refuse([](RoomBuid& room) { room.complexName = "two\nlines"; });
  refuse([](RoomBuid& room) { room.prefabNames = {"a|b"}; });

  for (const std::string_view name : {"../Rooms", "a/b", "..", ""}) {
    EXPECT_EQ(CSVHelper::ReadCSV(name), "") << name;
  }
  CSVHelper::WriteCSV("../Rooms", before, "GB2312");
  ExpectError("refuses the table name");
  EXPECT_FALSE(Files::Exists(dataFolder() / "Data/Rooms.csv"));
  EXPECT_THROW(CSVHelper::WriteCSV("Rooms", before, "NO-SUCH-ENCODING"), tarsk::CsvError);
  EXPECT_EQ(CSVHelper::GetDataCount("Missing"), 0);
}

TEST_F(CsvHelperTest, AFileWithoutAFinalLineBreakKeepsItsLastCharacter) {
  ASSERT_TRUE(Files::Write(dataFolder() / "plain.csv", "id,\nid,\n12"));
  EXPECT_EQ(CSVHelper::ReadString(dataFolder() / "plain.csv"), "id,\nid,\n12");
  ASSERT_TRUE(Files::Write(dataFolder() / "ended.csv", "id,\n"));
  EXPECT_EQ(CSVHelper::ReadString(dataFolder() / "ended.csv"), "id,");
  EXPECT_EQ(CSVHelper::ReadString(dataFolder() / "missing.csv"), "");
}

TEST_F(CsvHelperTest, ColumnsAreGatheredByTheirHeader) {
  const auto columns =
      CSVHelper::ReadDataToDict({"id,name,id", "ids,names,ids", "1,a,2", "", "3,b,4"}, 2);
  EXPECT_EQ(columns.at("id"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(columns.at("name"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(CSVHelper::ReadDataToDict({"id"}, 2).empty());
  ExpectError("CSVHelper ReadToDict csv lines count is error:1");
}

}  // namespace
