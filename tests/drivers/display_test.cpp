#include <gtest/gtest.h>

#include "config/product.h"
#include "foundation/log_settings.h"
#include "support/operation_table.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

std::string hex_of(std::string_view text) { return hex(Bytes(text.begin(), text.end())); }

// clang-format off

TEST(Display, R70Text) {
  check_rows(kR70, {
      CALL(ShowTextAtPosition(0, 1, 2, 3, "AB")).Sends("0801 01 02 03 'AB'"),
      CALL(ShowTextAtPosition(0, 1, 2, 3, "")),
      CALL(ShowTextAtPosition(0, 1, 2, 3, nullptr)).Returns(kFailed),
      CALL(ShowTextAlt(0, 1, 2, "AB")).Sends("0801 01 02 00 'AB'"),
      CALL(ShowTextWrapped(0, 0x1A, "ABCDEFGHIJ")).Sends("0801 01 0A 00 'ABCDEF'").Sends("0801 02 00 00 'GHIJ'"),
      CALL(ShowTextWrappedAlt(0, 0xFF, "AB")).Sends("0801 0F 0F 00 'A'").Sends("0801 00 00 00 'B'"),
      CALL(ShowTextWrapped(0, 0x1F, "AB")).Sends("0801 01 0F 00 'A'").Status(1).Returns(kRefused),
      CALL(ClearScreenAlt(0, 2)).Sends("0800 02"),
      CALL(ShowWelcomeScreen(0)).Sends("0800 04").Sends("0801 01 01 00" + hex_of(product::kWelcomeWebAddress))
          .Sends("0801 02 02 00" + hex_of(product::kWelcomeMakerName)),
      CALL(ShowWelcomeScreen(0)).Sends("0800 04").Status(1).Returns(kRefused),
      CALL(ShowDisplayText0803(0, 1, 2, std::string(3000, 'A').c_str())).Sends("0803 01 02 0BB8 41*3000").Room(8192),
      CALL(DisplayText(0, 1, 2, 3, 4, "AB")).Sends("0810 01 02 03 04 414200"),
      CALL(DisplayText(0, 1, 2, 3, 5, u"A\u4E00")).Sends("0810 01 02 03 05 4100 004E 0000"),
      CALL(DisplayTextWithGlyphs(0, 1, 2, 3, 6, u"A", nullptr, 0)).Sends("0810 01 02 03 06 4100 0000"),
      CALL(DisplayText(0, 1, 2, 3, 7, nullptr)).Sends("0810 01 02 03 07"),
      CALL(DisplayText(0, 1, 2, 3, 0, std::string(2041, 'A').c_str())).Returns(kFailed),
  });
}

TEST(Display, R70Drawing) {
  check_rows(kR70, {
      CALL(RunDisplay0806(0)).Sends("0806"),
      CALL(LoadDisplayImage0807(0, 1, 2, 3, 4, 5, in("00001388 AB*5000")))
          .Sends("0807 0001 0002 0003 0004 00000005 FFFFFFFF AB*5000").Within(1800000).Room(5019),
      CALL(LoadDisplayData0809(0, 7, in("00000002 A1A2"))).Sends("0809 07 FFFFFFFF A1A2").Within(1800000).Room(10),
      CALL(LoadDisplayData0809(0, 7, in("FFFFFFFA"))).Returns(kFailed),
      CALL(LoadDisplayData0809(0, 7, in("7FFFFFFF"))).Returns(kFailed),
      CALL(RunDisplay0808(0, 1, 2, 3, 4, 5)).Sends("0808 0001 0002 0003 0004 00000005"),
      CALL(RunDisplay080A(0, 1, 2, 3, 4, 5)).Sends("080A 01 0002 0003 0004 0005"),
      CALL(GetDisplay080B(0, 7, out[0])).Sends("080B 01 07").Gets("01 AABB").Gives("AABB"),
      CALL(GetDisplay080B(0, 7, out[0])).Sends("080B 01 07").Returns(kFailed),
      CALL(SetDisplay080B(0, 7, in("02 A1A2"))).Sends("080B 00 07 02 A1A2"),
      CALL(DrawDisplayText080C(0, 1, in("A1A2A3"), in("B1B2B3"), 2, 3, 4, 5, 6, "AB"))
          .Sends("080C 01 A1A2A3 B1B2B3 0002 0003 00000004 05 06 'AB'"),
      CALL(RunDisplay080D(0, in("A1A2A3"), 1, 2, 3, 4)).Sends("080D A1A2A3 0001 0002 0003 0004"),
      CALL(DrawDisplayData080E(0, 1, 2, 3, 4, 5, in("A1A2"), 2)).Sends("080E 01 0002 0003 0004 0005 A1A2"),
  });
}

TEST(Display, R70SubChannelChecksItsEchoes) {
  const Row run = CALL(RunDisplay080FOp00(0, 7, 8, 9, out[0])).Sends("080F 07 00000008 00 00000009").Room(8192);
  const Row read = CALL(ReadDisplay080FOp82(0, 7, 8, out[0].Holding(9), out[1].Holding(3), out[2]))
      .Sends("080F 07 00000008 82 00000009 00000003").Room(8192);
  check_rows(kR70, {
      CALL(ExchangeDisplay080F(0, 7, 2, in("A1A2"), out[0], out[1])).Sends("080F 07 A1A2").Room(8192).Gets("07 B1").Gives(1, "B1"),
      CALL(ExchangeDisplay080F(0, 0, 0, nullptr, out[0], out[1])).Sends("080F 00").Room(8192).Returns(kFailed),
      Row(run).Gets("07 00000008 00 01020304").NoLess().Gives(0x01020304),
      Row(run).Gets("06 00000008 00 01020304").Returns(kFailed),
      Row(run).Gets("07 00000009 00 01020304").Returns(kFailed),
      Row(run).Gets("07 00000008 01 01020304").Returns(kFailed),
      CALL(RunDisplay080FOp01(0, 7, 8, 9, 10, out[0]))
          .Sends("080F 07 00000008 01 00000009 0000000A").Room(8192).Gets("07 00000008 01 00000005").Gives(5),
      CALL(WriteDisplay080FOp02(0, 7, 8, out[0].Holding(9), out[1].Holding(3000), in("AB*3000")))
          .Sends("080F 07 00000008 02 00000009 AB*3000").Room(8192).Gets("07 00000008 02 00000005 00000006").NoLess().Gives(5, 6),
      CALL(GetDisplay080FOp81(0, 7, 8, 9, out[0], out[1]))
          .Sends("080F 07 00000008 81 00000009").Room(8192).Gets("07 00000008 81 00000005 00000006").Gives(5, 6),
      Row(read).Gets("07 00000008 82 00000005 B1B2").Gives(5, 2, "B1B2"),
      Row(read).Gets("07 00000008 82 00000005 B1B2B3B4").Gives(5, 3, "B1B2B3"),
      Row(read).Gets("07 00000008 82 00000005").NoLess().Gives(5, 0),
  });
}

TEST(Display, K5Commands) {
  check_rows(kK5, {
      CALL(ShowTextAtPosition(0, 1, 2, 3, "AB")).Sends("5F 01 02 03 'AB'"),
      CALL(ShowTextAtPosition(0, 1, 2, 3, "")).Sends("5F 01 02 03"),
      CALL(ExchangeFrame8A(0, 1, 2, 2, in("A1A2"), out[0], out[1])).Sends("8A 01 02 A1A2").Gets("B1").Gives(1, "B1"),
      CALL(DisplayTextWithGlyphs(0, 3, 6, 9, 5, u"\2\1", in("A0*32 A1*32 A2*32"), 0))
          .Sends("E0 30 60 09 A2*32").Sends("E0 30 70 09 A1*32"),
      CALL(DisplayTextWithGlyphs(0, 0, 0, 9, 5, u"\1\1", in("A0*32 A1*32"), 0)).Sends("E0 00 00 09 A1*32").Status(1).Returns(kRefused),
      CALL(DisplayTextWithGlyphs(0, 3, 7, 9, 5, u"\1\1", in("A0*64"), 0)).Returns(kFailed),
      CALL(DisplayTextWithGlyphs(0, 4, 0, 9, 5, u"\1", in("A0*64"), 0)).Returns(kFailed),
      CALL(DisplayTextWithGlyphs(0, 0, 0, 9, 6, u"\1", in("A0*64"), 0)).Returns(kFailed),
      CALL(DisplayTextWithGlyphs(0, 0, 0, 9, 5, u"\1", nullptr, 0)).Returns(kFailed),
  });
}

TEST(Display, K5DrawsNothingUnlessTheFontHasEveryGlyph) {
  const TempFolder folder;
  const ScopedValue font_folder(log_folder, "fonts/");
  check_rows(kK5, {
      CALL(DisplayText(0, 9, 9, 0, 5, u"")),
      CALL(DisplayText(0, 0, 0, 0, 5, u"\1")).Returns(kFailed),
  });

  std::filesystem::create_directory("fonts");
  write_file("fonts/unicode.bin", std::string(32, 'a') + std::string(32, 'b') + std::string(31, 'c'));
  check_rows(kK5, {
      CALL(DisplayText(0, 1, 2, 9, 5, u"\1")).Sends("E0 10 20 09 62*32"),
      CALL(DisplayText(0, 1, 2, 9, 5, u"\1\2")).Returns(kFailed),
      CALL(DisplayText(0, 1, 2, 9, 5, u"\1\uFFFF\1")).Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
