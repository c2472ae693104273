/*
 * Checks how the 256-byte text of a card is cut into fields for the resident, foreigner and
 * extended layouts. The blocks are built once as 128 two-byte units and handed to the decode
 * calls, whose outputs are compared byte for byte. The rows cover the cuts, the three character
 * forms, the trimming of spaces and the refusal of bad arguments.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/card_text.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

using Block = std::array<uint16_t, 128>;

Block as_block(const CardText& text) {
  Block block{};
  // Copies 256 bytes whatever the source holds, so text_block must return at least that many.
  std::memcpy(block.data(), text_block(text).data(), sizeof block);
  return block;
}

const Block kResident = as_block(resident_text());

// Every field is full and unlike its neighbours, so that a boundary that is off by one shows.
const Block kLettered =
    as_block({{128,
               u"aaaaaaaaaaaaaaabccddddddddeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeEfffffffffffffffFFF"
               u"ggggggggggggggghhhhhhhhiiiiiiiijjjjjjjjJklmnopqrs"}});

// The explicit length 5 keeps the NUL and the C behind it, which a plain literal would lose.
const Block kOddSpaces = as_block({{15, {u"AB \0C", 5}}, {1, u"\t"}, {2, u"\u3000"}, {110, u""}});

#define TEN_OUTPUTS out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8], out[9]

// clang-format off

TEST(TextBlock, EachLayoutCutsAtItsOwnPlaces) {
  for (const char* model : {kR70, kK5}) {
    // The capital E shows how the layouts differ: it closes a resident field of 35 characters, but
    // stands alone in the foreigner layout, whose first field takes 15 + 3 + 8 + 34 = 60. A size
    // of 1000 is accepted, yet kLettered has only 256 bytes, so nothing may be read beyond those.
    check_rows(model, {
        CALL(DecodeIdCardText(0, 0, 1000, kLettered.data(), TEN_OUTPUTS))
            .Gives("61*15 00", "'b' 00", "'cc' 00", "64*8 00", "65*34 'E' 00", "66*15 'FFF' 00",
                   "67*15 00", "68*8 00", "69*8 00", "6A*8 'Jklmnopqrs' 00"),
        CALL(DecodeForeignerCardText(0, 0, 256, kLettered.data(), TEN_OUTPUTS, out[10], out[11]))
            .Gives("61*15 'bcc' 64*8 65*34 00", "'E' 00", "66*15 00", "'FFF' 00", "67*15 00",
                   "68*8 00", "69*8 00", "6A*8 00", "'Jk' 00", "'lmno' 00", "'p' 00", "'qrs' 00"),
        CALL(DecodeIdCardTextExtended(0, 0, 256, kLettered.data(), TEN_OUTPUTS, out[10], out[11],
                                      out[12], out[13]))
            .Gives("61*15 00", "'b' 00", "'cc' 00", "64*8 00", "65*34 'E' 00", "66*15 'FFF' 00",
                   "67*15 00", "68*8 00", "69*8 00", "6A*8 'J' 00", "'kl' 00", "'mno' 00", "'p' 00",
                   "'qrs' 00"),
    });
  }
}

TEST(TextBlock, GivesEachFormWithoutTheSpacesAtTheEnds) {
  // Only the plain space is trimmed: the tab and U+3000 stay, as does the space inside "中国 1". In
  // UTF-8 the NUL ends the odd name, and the space before it then goes, which leaves "AB"; UCS-2
  // keeps all five units, as its NUL is no end there.
  check_rows(kR70, {
      CALL(DecodeIdCardText(0, kFormGb18030, 256, kResident.data(), TEN_OUTPUTS))
          .Gives("BABA C3FB 00", "'1' 00", "'02' 00", "'19900102' 00", "D6D0 B9FA ' 1' 00",
                 "'00000019900102003X' 00", "C6E4 CBFB 00", "'20200304' 00", "B3A4 C6DA 00", "00"),
      CALL(DecodeIdCardText(0, kFormUtf8, 256, kResident.data(), TEN_OUTPUTS))
          .Gives("'汉名' 00", "'1' 00", "'02' 00", "'19900102' 00", "'中国 1' 00",
                 "'00000019900102003X' 00", "'其他' 00", "'20200304' 00", "'长期' 00", "00"),
      CALL(DecodeIdCardText(0, kFormUtf8, 256, kOddSpaces.data(), TEN_OUTPUTS))
          .Gives("'AB' 00", "09 00", "E38080 00", "00", "00", "00", "00", "00", "00", "00"),
      CALL(DecodeIdCardText(0, kFormUcs2, 256, kOddSpaces.data(), TEN_OUTPUTS))
          .Gives("4100 4200 2000 0000 4300 0000", "0900 0000", "0030 0000", "0000", "0000", "0000",
                 "0000", "0000", "0000", "0000"),
  });
}

TEST(TextBlock, BadArgumentsLeaveEveryOutputAlone) {
  // The size must be at least 256, and -256 must not pass as a large unsigned number. In the last
  // row only the twelfth output is null, and that alone refuses the call.
  check_rows(kR70, {
      CALL(DecodeIdCardText(0, 3, 256, kResident.data(), TEN_OUTPUTS)).Returns(kFailed),
      CALL(DecodeIdCardText(0, -1, 256, kResident.data(), TEN_OUTPUTS)).Returns(kFailed),
      CALL(DecodeIdCardText(0, 0, 255, kResident.data(), TEN_OUTPUTS)).Returns(kFailed),
      CALL(DecodeIdCardText(0, 0, -256, kResident.data(), TEN_OUTPUTS)).Returns(kFailed),
      CALL(DecodeIdCardText(0, 0, 256, nullptr, TEN_OUTPUTS)).Returns(kFailed),
      CALL(DecodeForeignerCardText(0, 0, 256, kResident.data(), TEN_OUTPUTS, out[10], nullptr))
          .Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
