/*
 * Tests what player.bin holds on disk and how a damaged one is handled. The tests write the file
 * by hand or through a Player, load it again, and compare bytes, fields and reported errors. Saves
 * pass through SaveQueue, so the bytes are read after a flush, and the digest is checked and cut
 * off before they are compared. A load that fails falls back on the previous version if there is
 * one, and otherwise on a fresh profile.
 */
#include <gmock/gmock.h>

#include "engine/system/digest_seal.h"
#include "engine/system/save_queue.h"
#include "game/data/profile/player.h"
#include "game/data/save/save_format.h"
#include "support/engine_test.h"

namespace {

using pellam::Player;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return {bytes.begin(), bytes.end()};
}

class SaveFileTest : public EngineTest {
 protected:
  // What the file holds before its digest, which it must end in.
  std::string Saved() {
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this method
    // returns a string.
    EXPECT_TRUE(SaveQueue::Flush());
    const std::string bytes = Files::Read(file).bytes;
    const seal::Opened opened = seal::OpenMessage(bytes, 89);
    EXPECT_FALSE(opened.damage);
    // The digest adds 35 bytes to the message; any other difference means that something else was
    // written too.
    EXPECT_EQ(opened.bytes.size() + 35, bytes.size());
    return opened.bytes;
  }

  std::filesystem::path file = dataFolder() / "player.bin";
};

TEST_F(SaveFileTest, AFreshProfileIsWrittenAtOnceAndDecodesWithProtoc) {
  // Nothing changes this const player, so creating it must be enough to save it.
  const Player player(file);
  EXPECT_EQ(Saved(), Bytes({10, 4,  8, 0, 16, 1,  10, 4,  8, 2,  16, 23, 18,  4,  8,   1, 16,
                            2,  18, 4, 8, 23, 16, 2,  24, 5, 61, 0,  0,  128, 63, 208, 1, 1}));

  const auto printed = dataFolder() / "player.txt";
  // Needs protoc on the path and the repository's root as the working directory, since src is
  // relative. It reads the file with the digest still in it.
  const auto command = Format(
      "protoc -I src --decode=pellam.data.PlayerInfo game/data/save/PlayerInfo.proto <'{0}' >'{1}'",
      file, printed);
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_THAT(Files::Read(printed).bytes, HasSubstr("value: Own\n}\nhp: 5\n"));
  EXPECT_THAT(
      SaveToJson(player.info()).Dump(),
      HasSubstr(R"({"weaponsInUse":{"0":1,"2":23},"weapons":{"1":"Own","23":"Own"},"hp":5,)"));
}

TEST_F(SaveFileTest, UnknownFieldsOpenEnumsAndMapOrderSurviveALoadAndSave) {
  // Builds one entry of the weapons map. The 4 is the length of what follows, so id and state must
  // stay below 128, where each takes a single byte.
  const auto weapon = [](unsigned char id, unsigned char state) {
    return Bytes({18, 4, 8, id, 16, state});
  };
  const std::string unknown = Bytes({32, 9});
  // Weapon 5 comes twice: its last state wins, but it keeps its first place. State 7 and the
  // explicit 0 must come back unchanged, and the unknown field moves to the end when saved.
  ASSERT_TRUE(
      Files::Write(file, unknown + weapon(5, 1) + weapon(1, 7) + weapon(5, 2) + weapon(3, 0)));

  Player player(file);
  EXPECT_THAT(player.weapons().keys(), ElementsAre(5, 1, 3));
  player.SetHp(2);
  EXPECT_EQ(Saved(), weapon(5, 2) + weapon(1, 7) + weapon(3, 0) + Bytes({24, 2}) + unknown);
}

// Nothing that the game saves is ever empty, so an empty file is damage.
TEST_F(SaveFileTest, AnEmptyFileIsDamaged) {
  ASSERT_TRUE(Files::Write(file, ""));
  const Player player(file);
  ExpectError("player.bin is damaged, and will be set aside: it is empty");
  EXPECT_EQ(player.GetWeaponInUse(0), 1);
  EXPECT_TRUE(player.IsFirstLogin());
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  // Begins with a readable hp of 1, then an entry that promises four bytes and has one. The load
  // must give the fresh hp of 5, so nothing readable before the break is used.
  const std::string truncated = Bytes({24, 1, 10, 4, 8});
  ASSERT_TRUE(Files::Write(file, truncated));
  EXPECT_EQ(Player(file).hp(), 5);
  ExpectError("player.bin is damaged");
  EXPECT_NE(Saved(), truncated);
  EXPECT_EQ(Files::Read(dataFolder() / "player.bin.damaged").bytes, truncated);
}

// Cut where a field ends, the file still reads, but it has lost its digest, which a file whose
// previous version has one cannot lack.
TEST_F(SaveFileTest, AFileCutShortBetweenFieldsFallsBackOnItsPreviousVersion) {
  {
    Player player(file);
    player.SetHp(2);
    // Makes hp 2 a version of its own on disk, so that saving hp 3 leaves it behind as the
    // previous one.
    ASSERT_TRUE(SaveQueue::Flush());
    player.SetHp(3);
  }
  // Saved() returns the hp 3 message without its digest, and that goes back as the whole file. The
  // player is gone by now and cannot save over it.
  ASSERT_TRUE(Files::Write(file, Saved()));
  EXPECT_EQ(Player(file).hp(), 2);
  ExpectError(
      "player.bin is damaged (it has lost its digest); its previous version is used, and it will "
      "be set aside");
}

TEST_F(SaveFileTest, AMalformedNameDoesNotCostTheSave) {
  Player player(file);
  player.InitMRankData(pellam::RankData{.ConsumeTime = 40});
  // E4 opens a UTF-8 character of three bytes and the third is absent. A proto3 parser may refuse
  // such text, and with it the whole file.
  player.SetRankName("cut \xE4\xB8");
  EXPECT_EQ(Player(file).MRankData().value().ConsumeTime, 40);
}

}  // namespace
