/*
 * Checks the conversions, trimming, splitting and number reading, with the edge cases of each
 * beside the usual ones.
 */
#include "foundation/text.h"

#include <gtest/gtest.h>

namespace sdtapi::test {
namespace {

using namespace std::string_literals;
using Pieces = std::vector<std::string>;

TEST(Text, ConvertsBetweenEncodingsUpToTheFirstNul) {
  // The s suffix keeps the NUL and the text behind it in the argument; a plain literal would be
  // cut before the call.
  EXPECT_EQ(multibyte_to_ucs2("a\xC4\xE3\0cd"s), u"a你");
  EXPECT_EQ(ucs2_to_multibyte(u"a你\0b"s), "a\xC4\xE3");
  EXPECT_EQ(ucs2_to_utf8(u"a你\0b"s), "a你");
  EXPECT_EQ(multibyte_to_ucs2(""), u"");
  EXPECT_EQ(ucs2_to_multibyte(u""), "");
}

TEST(Text, MalformedInputDoesNotLoseTheRest) {
  // The space ends the hex escape, which would otherwise take in the b.
  EXPECT_TRUE(multibyte_to_ucs2("a\xFF b").ends_with(u'b'));
  EXPECT_TRUE(ucs2_to_utf8(u"a\xD800 b").ends_with(" b"));
}

TEST(Text, TrimsOnlySpaces) {
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(trim("\ta "), "\ta");
  EXPECT_TRUE(trim_ucs2(u"   ").empty());
}

TEST(Text, SplitKeepsEmptyPieces) {
  EXPECT_EQ(split("x::z:", ":"), (Pieces{"x", "", "z", ""}));
  // An empty text is one empty piece, not none.
  EXPECT_EQ(split("", ":"), Pieces{""});
}

TEST(Text, ReadsALeadingNumber) {
  EXPECT_EQ(string_to_int(" +64x"), 64);
  EXPECT_EQ(string_to_int("-5"), -5);
  // A number too large for int gives 0, not the nearest limit.
  for (const char* text : {"", "x1", "99999999999"}) EXPECT_EQ(string_to_int(text), 0) << text;
}

}  // namespace
}  // namespace sdtapi::test
