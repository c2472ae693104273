/*
 * Checks the lookup of gender, nation and country names by card code, through the call on the
 * drivers and through nation_text and country_text directly. Fixed rows pin the forms and the
 * default for a code that misses. Sweeps over the two-digit and three-letter codes then count the
 * names and, where a list of ISO 3166-1 is given, compare the country codes with it.
 */
#include "idcard/tables/code_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "foundation/text.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(CodeTables, NamesComeInEachForm) {
  // The low hex digit of the second argument picks the table (0 gender, 1 nation, 2 country), the
  // next one the form of code and name (0 GB18030, 1 UCS-2, 2 UTF-8): 0x12 takes u"CHN" and gives
  // 中国 as 2D4E FD56. A 3 in either digit is refused, but 0x101 still works as nation in GB18030.
  for (const char* model : {kR70, kK5}) {
    check_rows(model, {
        CALL(LookupIdCardCode(0, 0x00, "1", out[0])).Gives("C4D0 00"),
        CALL(LookupIdCardCode(0, 0x10, u"2", out[0])).Gives("7359 0000"),
        CALL(LookupIdCardCode(0, 0x101, "01", out[0])).Gives("BABA 00"),
        CALL(LookupIdCardCode(0, 0x11, u"58", out[0])).Gives("6997 B65B BA4E 0000"),
        CALL(LookupIdCardCode(0, 0x21, "98", out[0])).Gives("'外国血统中国籍人士' 00"),
        CALL(LookupIdCardCode(0, 0x02, "CHN", out[0])).Gives("D6D0 B9FA 00"),
        CALL(LookupIdCardCode(0, 0x12, u"CHN", out[0])).Gives("2D4E FD56 0000"),
        CALL(LookupIdCardCode(0, 0x22, "COD", out[0])).Gives("'刚果（金）' 00"),
        CALL(LookupIdCardCode(0, 0x03, "01", out[0])).Returns(kFailed),
        CALL(LookupIdCardCode(0, 0x31, "01", out[0])).Returns(kFailed),
        CALL(LookupIdCardCode(0, 0x01, nullptr, out[0])).Returns(kFailed),
        CALL(LookupIdCardCode(0, 0x01, "01", nullptr)).Returns(kFailed),
    });
  }
}

TEST(CodeTables, OnlyAnExactCodeMatches) {
  // A miss gives 女 for gender and 无 for the other two tables. U+0143 has the low byte 43 of "C",
  // so a comparison of low bytes alone would find CHN; "CHNA" would pass one that stops after
  // three characters.
  check_rows(kR70, {
      CALL(LookupIdCardCode(0, 0x20, in("31"), out[0])).Gives("'男' 00"),  // with no terminator
      CALL(LookupIdCardCode(0, 0x20, " 1", out[0])).Gives("'女' 00"),
      CALL(LookupIdCardCode(0, 0x20, "", out[0])).Gives("'女' 00"),
      CALL(LookupIdCardCode(0, 0x21, "1", out[0])).Gives("'无' 00"),
      CALL(LookupIdCardCode(0, 0x21, "01 ", out[0])).Gives("'无' 00"),
      CALL(LookupIdCardCode(0, 0x22, "chn", out[0])).Gives("'无' 00"),
      CALL(LookupIdCardCode(0, 0x22, "CHNA", out[0])).Gives("'无' 00"),
      CALL(LookupIdCardCode(0, 0x12, u"ＣＨＮ", out[0])).Gives("E065 0000"),
      CALL(LookupIdCardCode(0, 0x12, u"\u0143HN", out[0])).Gives("E065 0000"),
  });
}

// clang-format on

// Two bytes for each character is what the documented rooms rest on.
void expect_names(const std::set<std::u16string_view>& names, size_t count, size_t longest) {
  // The set merges equal names, so the count is that of distinct names, the default 无 included.
  EXPECT_EQ(names.size(), count);
  for (const std::u16string_view name : names) {
    EXPECT_LE(name.size(), longest) << ucs2_to_utf8(name);
    EXPECT_EQ(ucs2_to_multibyte(name).size(), 2 * name.size()) << ucs2_to_utf8(name);
  }
}

std::vector<std::u16string> three_letter_codes() {
  const std::u16string_view letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::u16string> codes;
  for (const char16_t a : letters) {
    for (const char16_t b : letters) {
      for (const char16_t c : letters) codes.push_back({a, b, c});
    }
  }
  return codes;
}

TEST(CodeTables, EveryNameIsReachedAndFitsItsRoom) {
  const std::u16string_view digits = u"0123456789";
  std::set<std::u16string_view> nations;
  std::set<std::u16string_view> countries;
  for (const char16_t a : digits) {
    // The set keeps views after the temporary code string has gone, so the names must not depend
    // on its storage.
    for (const char16_t b : digits) nations.insert(nation_text(std::u16string{a, b}));
  }
  for (const std::u16string& code : three_letter_codes()) countries.insert(country_text(code));
  expect_names(nations, 60 + 1, 9);  // 57 and 97 share their name
  expect_names(countries, 249 + 1, 12);
}

#ifdef ISO_3166_CODES
// The codes, every one and no other, are the alpha-3 codes of ISO 3166-1, as Debian's iso-codes
// lists them. The names are the cards' own short forms, which are not ISO's, and are not compared.
TEST(CodeTables, CountryCodesAreThoseOfIso3166) {
  std::ifstream file(ISO_3166_CODES);
  ASSERT_TRUE(file) << "No ISO 3166-1 list: install Debian's iso-codes";
  const std::string list{std::istreambuf_iterator<char>(file), {}};
  const std::string key = R"("alpha_3": ")";
  std::set<std::string> iso;
  for (size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
    // The key ends with the opening quote, so the code is the three characters right after it.
    iso.insert(list.substr(at + key.size(), 3));
  }
  std::set<std::string> table;
  for (const std::u16string& code : three_letter_codes()) {
    // A miss shows only as the default name, so a country in the table must never be called 无.
    if (country_text(code) != u"无") table.insert(ucs2_to_utf8(code));
  }
  const auto only_in = [](const std::set<std::string>& these, const std::set<std::string>& others) {
    std::vector<std::string> codes;
    // set_difference needs both ranges sorted, which std::set provides.
    std::ranges::set_difference(these, others, std::back_inserter(codes));
    return codes;
  };
  EXPECT_EQ(only_in(table, iso), std::vector<std::string>{}) << "codes that ISO 3166-1 lacks";
  EXPECT_EQ(only_in(iso, table), std::vector<std::string>{}) << "codes that the table lacks";
}
#endif

}  // namespace
}  // namespace sdtapi::test
