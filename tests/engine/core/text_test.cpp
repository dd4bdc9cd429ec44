/*
 * Checks printing, splitting, parsing, decoding and the ordered map against literal results, where
 * a broken pattern throws and a parser refuses bad text with an empty result.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Texts = std::vector<std::string>;

TEST(Format, PrintsNumbersAsThePlayerReadsThem) {
  // Halves round away from zero on the decimal digits: 0.25 gives 0.3, and 1.005f gives 1.01
  // although that float lies just below 1.005. D counts digits without the sign, and INT64_MIN has
  // no positive counterpart in its type to print from.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}/{0} {{{2}}}", 1, "a", true), "a/1 {True}"},
      {Format("{0:D2}:{1:d2} {2:D3} {3:D2}", 7, 123, -5, 0), "07:123 -005 00"},
      {Format("{0:N0} {1:N0} {2:N0}", 1234567, -1000, 999.5f), "1,234,567 -1,000 1,000"},
      {Format("{0:F1} {1:f2} {2:F0} {3:F1}", 0.25f, 1.005f, 0.5f, -0.04f), "0.3 1.01 1 0.0"},
      {Format("{0:F2} {1:F1} {2:P0}", 9.999f, 0.001f, 0.256f), "10.00 0.0 26%"},
      {Format("{0} {1} {2} {3}", 0.1f, 100.0f, 1.0f / 3, -0.0f), "0.1 100 0.3333333 0"},
      {Format("{0} {1} {2}", 1.5e7f, 0.0001f, 0.00001f), "1.5E+07 0.0001 1E-05"},
      {Format("{0:00} {1:0.##} {2:#,##0.0}", 5, 1.5f, 1234), "05 1.5 1,234.0"},
      {Format("[{0,3}|{0,-3}] {1:X2}", 1, 10), "[  1|1  ] 0A"},
      {Format("{0:N0}", INT64_MIN), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesBrokenPatterns) {
  // The argument is a float, so D2, which wants a whole number, is refused just as a missing index
  // or a huge width is.
  for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{0:Q}", "{0:D2}", "{0,99999999}"}) {
    EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
  }
}

TEST(Strings, SplitKeepsEmptyPieces) {
  EXPECT_EQ(Split(",a,,b,", ','), (Texts{"", "a", "", "b", ""}));
  EXPECT_EQ(Split("", ','), Texts{""});
  EXPECT_EQ(Replace("aXXbXX", "XX", "X"), "aXbX");
  EXPECT_EQ(Replace("ab", "", "X"), "ab");
  EXPECT_EQ(Trim(" \t\n"), "");
}

TEST(Strings, ParseWholeValuesOnly) {
  EXPECT_EQ(ParseInt(" +21 "), 21);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
  for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"})
    EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, Utf8SurvivesMalformedBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé鹿🦌")), "aé鹿🦌");
  EXPECT_EQ(Utf8Substring("aé鹿🦌", 1, 2), "é鹿");
  // C0 and 80 cannot begin a character and give one mark each; E9 announces two more bytes that do
  // not come.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE9"), U"\uFFFD\uFFFDz\uFFFD");
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesDeeply) {
  OrderedMap<int, std::string> map{{9, "a"}, {1, "b"}, {5, "c"}};
  OrderedMap<int, std::string> copy;
  copy = map;
  map.erase(9);
  // Assigning to a key that is present keeps its place, while 9, erased and added again, goes to
  // the end.
  map[1] = "changed";
  map[9] = "last";
  EXPECT_EQ(map.keys(), (std::vector{1, 5, 9}));
  EXPECT_EQ(copy.values(), (Texts{"a", "b", "c"}));
  EXPECT_EQ(copy.at(1), "b");
}

}  // namespace
}  // namespace engine
