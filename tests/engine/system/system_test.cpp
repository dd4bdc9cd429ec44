/*
 * Checks the system layer: JSON records, hashing and ciphers, dates, the virtual clock, locales
 * and text encodings. Most cases call a function with a literal and compare the exact result, so a
 * changed format or rounding shows at once. The clock test alone takes the engine fixture, because
 * it has to run frames to move time on.
 */
#include "engine/system/crypto.h"
#include "engine/system/device.h"
#include "engine/system/json.h"
#include "engine/system/text_encoding.h"
#include "engine/system/wall_clock.h"
#include "support/engine_test.h"

namespace {

using SystemTest = EngineTest;

struct Medal {
  int id = 0;
  float share = 0.5f;

  // Serves both reading and writing. The order of the calls is the order of the keys in the
  // output.
  void Fields(auto& field) {
    field("ID", id);
    field("share", share);
  }
};

struct Record {
  std::string name = "none";
  bool mute = false;
  std::vector<Medal> medals;

  void Fields(auto& field) {
    field("name", name);
    field("mute", mute);
    field("medals", medals);
  }
};

TEST(JsonRecords, KeepFieldOrderAndDefaults) {
  // The name has the wrong type, mute is absent and x is unknown: the first two keep their
  // defaults, and x is dropped without failing the whole record.
  const auto record = FromJson<Record>(R"({"medals":[{"ID":3},{"share":0.1}],"name":5,"x":1})");
  ASSERT_TRUE(record);
  EXPECT_EQ(ToJson(*record),
            R"({"name":"none","mute":false,"medals":[{"ID":3,"share":0.5},{"ID":0,"share":0.1}]})");
  for (const char* text : {"", "{", "[]", "{} x"}) EXPECT_FALSE(FromJson<Record>(text)) << text;
  // The brackets balance, so depth alone is the reason for refusal.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(crypto::ToHex(crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(crypto::ToHex(crypto::DeriveKey("password", "salt", 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  const std::string cipher =
      crypto::EncryptAes(std::string(16, 0), std::string(32, 0), std::string(16, 0));
  // Compares just the first block, so whatever padding follows it does not matter here.
  EXPECT_EQ(crypto::ToHex(cipher.substr(0, 16)), "dc95c078a2408989ad48a21492842087");
  EXPECT_EQ(crypto::ToBase64("foob"), "Zm9vYg==");
  // A line break inside the text is skipped, not treated as damage.
  EXPECT_EQ(crypto::FromBase64("Zm9v\nYg=="), "foob");
}

TEST(Crypto, RefusesDamagedInput) {
  const std::string key = crypto::RandomBytes(crypto::kAesKeyBytes);
  const std::string vector = crypto::RandomBytes(crypto::kAesBlockBytes);
  const std::string cipher = crypto::EncryptAes("venison", key, vector);
  EXPECT_EQ(crypto::DecryptAes(cipher, key, vector), "venison");
  // One byte short, the cipher is no longer a whole number of blocks.
  EXPECT_FALSE(crypto::DecryptAes(cipher.substr(1), key, vector));
  EXPECT_FALSE(crypto::DecryptAes(cipher, key, "short"));
  // In turn: missing padding, data after padding, too much padding, and a character outside the
  // alphabet.
  for (const char* text : {"Zm9", "Zm=v", "Z===", "Zm9*"}) EXPECT_FALSE(crypto::FromBase64(text));
}

TEST(Dates, PrintAndCount) {
  const DateTime moment(2024, 3, 1, 0, 5, 9);
  EXPECT_EQ(moment.unixSeconds(), 1709251509);
  EXPECT_EQ(moment.AddDays(-1).ToString("yy:MM:dd"), "24:02:29");
  // Lowercase hh counts twelve hours, so five past midnight prints as 12_05.
  EXPECT_EQ(Format("{0:yyyy_MM_dd_hh_mm}", moment), "2024_03_01_12_05");
  EXPECT_EQ(moment.date().ToString(), "03/01/2024 00:00:00");
  EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString("yyyyMMddHHmmss"), "19691231235959");
  // 3725.9 seconds are 1 h 2 min 5.9 s: mm leaves out the full hour, and the fraction is cut, not
  // rounded.
  EXPECT_EQ(TimeSpan::Seconds(3725.9).ToString("mm:ss"), "02:05");
}

TEST_F(SystemTest, TheVirtualClockFollowsFramesShiftsAndItsZone) {
  const DateTime start(2026, 1, 1, 21, 59, 59);
  // The start is in UTC and the zone two hours ahead, so local time is 23:59:59 and one more
  // second changes the day.
  WallClock::SetVirtual(start.unixSeconds(), TimeSpan::Hours(2));
  EXPECT_EQ(WallClock::Today(), DateTime(2026, 1, 1));
  RunSeconds(1);
  EXPECT_EQ(WallClock::Today(), DateTime(2026, 1, 2));
  EXPECT_EQ(WallClock::ToUtc(WallClock::Today()), start.AddSeconds(1));
  WallClock::Shift(60);
  Frame::Reset();
  // The second that was run and the 60 shifted both still count after the reset.
  EXPECT_EQ(WallClock::UtcNow(), start.AddSeconds(61));
}

TEST(Device, ReadsLocalesAndFacts) {
  const std::pair<const char*, Language> cases[] = {
      {"zh_CN.UTF-8", Language::ChineseSimplified},
      {"zh-TW", Language::ChineseTraditional},
      {"nb_NO", Language::Norwegian},
      {"xx", Language::Unknown},
      {"", Language::Unknown},
      {"C.UTF-8", Language::English},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(Device::LanguageOf(locale), language) << locale;
    Device::SetLocale(locale);
    EXPECT_EQ(Device::language(), language) << locale;
  }
  EXPECT_FALSE(Contains(Device::facts().system, "-"));
  EXPECT_GT(Device::facts().memoryMegabytes, 0);
  EXPECT_GT(Device::facts().processorMegahertz, 0);
}

}  // namespace

namespace {

TEST(TextEncodingTest, ChineseGoesToGb2312AndBackAndWhatItCannotHoldIsRefused) {
  // Each Chinese character takes two bytes and each ASCII letter one, six in all.
  const std::string gb = TextEncoding::FromUtf8("房间ID", "GB2312");
  EXPECT_EQ(gb, "\xB7\xBF\xBC\xE4ID");
  EXPECT_EQ(TextEncoding::ToUtf8(gb, "GB2312"), "房间ID");
  EXPECT_THROW(TextEncoding::FromUtf8("🦌", "GB2312"), std::runtime_error);
  // A lead byte without its second half.
  EXPECT_THROW(TextEncoding::ToUtf8("\xB7", "GB2312"), std::runtime_error);
  EXPECT_THROW(TextEncoding::FromUtf8("a", "NO-SUCH-ENCODING"), std::runtime_error);
}

}  // namespace

namespace {

TEST(JsonTest, AnObjectOfManyKeysComesBackInOrder) {
  // Read and written without a search for each key, which took seconds for as many as these.
  std::string text = "{";
  for (int i = 0; i < 20000; ++i) {
    // Keys fall while values rise, from key19999 with 0 to key0 with 19999, so sorting by key
    // would change the order and show.
    text += (i ? ",\"key" : "\"key") + std::to_string(19999 - i) + "\":" + std::to_string(i);
  }
  text += "}";
  const std::optional<Json> read = Json::Parse(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Dump(), text);
  EXPECT_EQ(read->members().front().key, "key19999");
  EXPECT_EQ((*read)["key0"].AsInt(), 19999);
}

}  // namespace
