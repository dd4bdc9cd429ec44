/*
 * Tests how the player's record is kept in the encrypted usr.bin. Finish plays a level through the
 * proxy, Pause saves and flushes to disk, and a new PlayerProxy stands for the next start. The
 * record opens only with the salt in salt.bin, and both files have a `.prev` copy; the damage
 * tests alter them and check which copy serves, what is set aside as `.damaged` and which line is
 * logged. SaveQueue is shared and answers for files not yet written, so it is flushed before files
 * are changed by hand.
 */
#include <gmock/gmock.h>

#include "engine/system/crypto.h"
#include "engine/system/digest_seal.h"
#include "engine/system/files.h"
#include "engine/system/save_queue.h"
#include "game/data/local/crypto.h"
#include "game/data/local/player_proxy.h"
#include "shared_secret.h"
#include "support/engine_test.h"

namespace {

using namespace Orv::Data;

class LocalUserTest : public EngineTest {
 protected:
  // The members are built before this body runs, so the proxy has already looked for the file, and
  // its error is there to be taken.
  LocalUserTest() { ExpectError("Could not find file usr.bin"); }

  void Finish(int level, ShootPhase phase, GameType type = GameType::TargetPractice) {
    proxy.create(0, 1, 0, 0, level, Hand::RightHand, GameMode::Play, type, false, 0);
    // Only Fail counts as a loss; every other phase is passed on as a win.
    const WinOrLose outcome = phase == ShootPhase::Fail ? WinOrLose::Lose : WinOrLose::Win;
    proxy.SetShootParam({.winLose = outcome, .phase = phase});
    proxy.changeParam(type);
  }

  void Pause() {
    // The callback refers to this local variable, so it has to have run by the time asyncSave
    // returns, which the next check demands. The flush then brings the save to disk.
    bool saved = false;
    proxy.asyncSave([&saved] { saved = true; });
    EXPECT_TRUE(saved);
    SaveQueue::Flush();
  }

  std::filesystem::path file = dataFolder() / "usr.bin";
  // The order matters: the proxy is constructed from the store, and reads its record while being
  // constructed.
  LocalIOManager store{dataFolder()};
  PlayerProxy proxy{store};
};

TEST_F(LocalUserTest, WinsRaiseTheLevelAndMedalsAndTheFileOpensWithOpenssl) {
  // The best medal stays: after Silver, Crown and Copper the file holds 5 for level 2, which reads
  // back as Crown. The lost level 3 neither raises the level nor gets an entry.
  Finish(2, ShootPhase::Silver);
  Finish(2, ShootPhase::Crown);
  Finish(2, ShootPhase::Copper);
  Finish(3, ShootPhase::Fail);
  EXPECT_EQ(proxy.shootParam().phase, ShootPhase::None);
  // A win in actual combat adds an entry with medal 0 and leaves the level at 2, although 900 is
  // far higher.
  Finish(900, ShootPhase::Silver, GameType::ActualCombat);
  proxy.SetMuteType(1);
  Pause();

  const auto printed = dataFolder() / "usr.json";
  const auto command =
      Format("scripts/open-usr '{0}' {1} >'{2}'", dataFolder(), SharedSecret, printed);
  // Opened by a script outside the game's code, so the check does not rest on the same code that
  // wrote the file.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Files::Read(printed).bytes,
            seal::SealJson(R"({"user":{"mute":1,"level":2,"levelPractice":0,)"
                           R"("levelMedal":[{"ID":2,"Medal":5},{"ID":900,"Medal":0}]}})"));
  EXPECT_EQ(PlayerProxy(store).getMedal(2), ShootPhase::Crown);
}

// A level that no campaign has is brought to the nearest that it has, and the file with it, so that
// the next start neither says so again nor goes on from the old value.
TEST_F(LocalUserTest, ALevelOutOfRangeIsBroughtInAndSavedSo) {
  // The range is 0 to 500: -1 becomes 0, 501 and INT_MAX become 500, and 500 itself passes without
  // an error.
  for (const auto& [stored, used] : {std::pair{-1, 0}, {501, 500}, {INT_MAX, 500}, {500, 500}}) {
    proxy.SetMaxlevel(stored);
    Pause();
    EXPECT_EQ(PlayerProxy(store).maxlevel(), used) << stored;
    if (stored != used) ExpectError(Format("usr.bin holds level {0}", stored));
    // Reading the bad value has queued the corrected one; once it is flushed, the next start finds
    // 500 in the file and logs nothing.
    SaveQueue::Flush();
    EXPECT_EQ(PlayerProxy(store).maxlevel(), used) << stored;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << stored;
  }
}

// Without its salt the record cannot be opened, and the line says why.
TEST_F(LocalUserTest, ARecordWhoseSaltIsLostNamesTheSalt) {
  Finish(4, ShootPhase::Gold);
  Pause();
  Finish(5, ShootPhase::Gold);
  Pause();
  // Both copies have to go, since either one would open the record.
  for (const char* name : {"salt.bin", "salt.bin.prev"})
    ASSERT_TRUE(Files::Remove(dataFolder() / name));
  SaveQueue::Open(dataFolder());
  const LocalIOManager again{dataFolder()};
  EXPECT_EQ(PlayerProxy(again).maxlevel(), 0);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("usr.bin is damaged, and will be set aside: salt.bin, "
                                   "which opened it, is lost"));
  SaveQueue::Abandon();
}

// A salt whose copies are both damaged reads as well as a sound one, and opens nothing: the line
// names the salt, and not the record, which a damaged record and its previous version still do.
TEST_F(LocalUserTest, ARecordThatNoCopyOfTheSaltOpensNamesTheSalt) {
  // Saved twice, so that usr.bin has a previous version beside it.
  Finish(4, ShootPhase::Gold);
  Pause();
  Finish(5, ShootPhase::Gold);
  Pause();
  const auto path = [this](const char* name) { return dataFolder() / name; };
  const char* names[] = {"salt.bin", "salt.bin.prev", "usr.bin", "usr.bin.prev"};
  std::map<std::string, std::string> sound;
  for (const char* name : names) sound[name] = Files::Read(path(name)).bytes;
  // Changes one bit and keeps the length, so the salt still passes the check of its size.
  const auto flipped = [&sound](const char* name, size_t at) {
    std::string bytes = sound[name];
    bytes[at] ^= 1;
    return bytes;
  };
  // In the record's first block of cipher text, clear of the digest at its end.
  const auto garbled = [&sound](const char* name) {
    // The byte is changed beneath the Base64, so the text still decodes and the damage shows only
    // later.
    std::string envelope = *crypto::FromBase64(sound[name]);
    envelope[30] ^= 1;
    return crypto::ToBase64(envelope);
  };
  const std::string saltLine =
      "usr.bin is damaged, and will be set aside: salt.bin and its copy open neither it nor its "
      "previous "
      "version: the salt is damaged, or they were made on another device";
  const std::string digest = "usr.bin is damaged, and will be set aside: its digest does not match";
  // The first three cases damage both copies of the salt, by a changed bit or a wrong size, and
  // leave the record sound. The last one leaves the salt sound and damages both versions of the
  // record.
  const struct {
    std::map<std::string, std::string> damage;
    std::string line;
  } cases[] = {
      {{{"salt.bin", flipped("salt.bin", 3)}, {"salt.bin.prev", flipped("salt.bin.prev", 3)}},
       saltLine},
      {{{"salt.bin", flipped("salt.bin", 0)}, {"salt.bin.prev", flipped("salt.bin.prev", 13)}},
       saltLine},
      {{{"salt.bin", "0123456789"}, {"salt.bin.prev", flipped("salt.bin.prev", 7)}}, saltLine},
      {{{"usr.bin", garbled("usr.bin")}, {"usr.bin.prev", garbled("usr.bin.prev")}}, digest},
  };
  for (const auto& [damage, line] : cases) {
    // A write still queued from the case before would otherwise land on top of the files placed
    // below.
    SaveQueue::Flush();
    for (const char* name : names) {
      // All four files are rewritten, damaged or sound, and earlier `.damaged` files removed, so
      // no case depends on the one before.
      ASSERT_TRUE(Files::Write(path(name), damage.contains(name) ? damage.at(name) : sound[name]));
      ASSERT_TRUE(Files::Remove(Files::Path(path(name).string() + ".damaged")));
    }
    SaveQueue::Open(dataFolder());
    const LocalIOManager again{dataFolder()};
    EXPECT_EQ(PlayerProxy(again).maxlevel(), 0) << line;
    EXPECT_THAT(TakeErrors(), testing::Contains(line));
  }
  SaveQueue::Abandon();
}

TEST_F(LocalUserTest, OnlyTheFirstStartMissesTheFile) {
  // A start without a file queues a new one, and the flush writes it.
  SaveQueue::Flush();
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_EQ(PlayerProxy(store).maxlevel(), 0);
}

TEST_F(LocalUserTest, AFailedWriteKeepsTheOldFileAndIsMadeUpForAtPause) {
  Finish(1, ShootPhase::Copper);
  Pause();
  const std::string before = Files::Read(file).bytes;
  // Only the write step fails, and the old file must come through it byte for byte.
  Files::InjectFaults([](Files::Step step, auto&) { return step == Files::Step::Write; });
  Finish(1, ShootPhase::Gold);
  Pause();
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("usr.bin")));
  EXPECT_EQ(Files::Read(file).bytes, before);
  // Until it is written, the queue answers for the file.
  EXPECT_EQ(PlayerProxy(store).getMedal(1), ShootPhase::Gold);

  Files::InjectFaults({});
  // Nothing new is played before this pause: it is the Gold medal whose write failed that is still
  // waiting.
  Pause();
  EXPECT_EQ(PlayerProxy(store).getMedal(1), ShootPhase::Gold);
}

TEST_F(LocalUserTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  Finish(4, ShootPhase::Gold);
  Pause();
  const std::string whole = Files::Read(file).bytes;
  const std::string salt = Files::Read(dataFolder() / "salt.bin").bytes;
  // From nothing at all to a file that is almost whole. The last case is encrypted with the right
  // secret and salt, so it decrypts and fails only as JSON.
  const std::pair<std::string, const char*> cases[] = {
      {"", "cipherText"},
      {"not base64!", "Base64"},
      {crypto::ToBase64("abc"), "Stream did not contain properly formatted byte array"},
      {crypto::ToBase64("\xff\xff\xff\x7f" + whole), "Did not read byte array properly"},
      {whole.substr(0, 20), "Did not read byte array properly"},
      {whole.substr(0, whole.size() - 8), "damaged"},
      {Crypto::EncryptStringAES("{\"user\"", SharedSecret, salt), "JSON"},
  };
  for (const auto& [bytes, error] : cases) {
    SaveQueue::Flush();
    // With a previous version at hand the game would go on from that instead of starting afresh.
    ASSERT_TRUE(Files::Remove(Files::PreviousOf(file)));
    ASSERT_TRUE(Files::Write(file, bytes));
    EXPECT_EQ(PlayerProxy(store).maxlevel(), 0);
    ExpectError(error);
    SaveQueue::Flush();
    EXPECT_EQ(Files::Read(dataFolder() / "usr.bin.damaged").bytes, bytes);
    ASSERT_TRUE(Files::Remove(dataFolder() / "usr.bin.damaged"));
  }
}

// A damaged salt would make every encrypted file look like another device's.
TEST_F(LocalUserTest, ASaltOfTheWrongSizeIsDamageAndItsCopyServes) {
  Finish(6, ShootPhase::Gold);
  Pause();
  const std::string original = Files::Read(dataFolder() / "salt.bin").bytes;
  ASSERT_TRUE(Files::Write(dataFolder() / "salt.bin", "0123456789"));
  EXPECT_EQ(PlayerProxy(LocalIOManager(dataFolder())).maxlevel(), 6);
  ExpectError(
      "salt.bin is damaged (it holds 10 bytes, not 14); its previous version is used, and it will "
      "be set aside");
  // Setting the damaged salt aside and putting the copy back in its place are queued, and happen
  // only now.
  SaveQueue::Flush();
  EXPECT_EQ(Files::Read(dataFolder() / "salt.bin.damaged").bytes, "0123456789");
  EXPECT_EQ(Files::Read(dataFolder() / "salt.bin").bytes, original);
}

// A salt with a byte changed fails to decrypt, but now and then decrypts to noise instead. Its copy
// must open the file then too, rather than the file being set aside for its previous version.
TEST_F(LocalUserTest, ASaltThatDecryptsToNoiseGivesWayToItsCopy) {
  Finish(6, ShootPhase::Gold);
  Pause();
  // The second save tells the versions apart: level 7 is in usr.bin and level 6 in its previous
  // version.
  Finish(7, ShootPhase::Gold);
  Pause();
  const std::string original = Files::Read(dataFolder() / "salt.bin").bytes;
  const std::string record = Files::Read(file).bytes;
  std::optional<std::string> noisy;
  // Tries every other value for each byte until a salt decrypts without an exception. A salt has
  // 14 bytes, so there are at most 14 × 255 = 3570 to try.
  for (size_t at = 0; at < original.size() && !noisy; ++at) {
    for (int value = 0; value < 256 && !noisy; ++value) {
      std::string changed = original;
      changed[at] = static_cast<char>(value);
      // The true salt would decrypt too, and end the search without any damage.
      if (changed == original) continue;
      try {
        // The text is thrown away; all that counts is that nothing was thrown.
        Crypto::DecryptStringAES(record, SharedSecret, changed);
        noisy = changed;
      } catch (const std::exception&) {
      }
    }
  }
  ASSERT_TRUE(noisy);
  ASSERT_TRUE(Files::Write(dataFolder() / "salt.bin", *noisy));
  // 6 would mean that the record had been given up for its previous version.
  EXPECT_EQ(PlayerProxy(LocalIOManager(dataFolder())).maxlevel(), 7);
  ExpectError("salt.bin is damaged, since only its copy opens usr.bin; the copy is used");
  EXPECT_FALSE(Files::Exists(dataFolder() / "usr.bin.damaged"));
  SaveQueue::Flush();
  EXPECT_EQ(Files::Read(dataFolder() / "salt.bin").bytes, original);
}

}  // namespace
