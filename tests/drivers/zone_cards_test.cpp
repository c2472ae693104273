/*
 * Checks the memory card operations by the bytes they send and by their handling of ranges, zones,
 * codes and error counters. Tables of scripted exchanges cover the commands of each card type,
 * mainly on the r70. The two-zone card also runs on the k5, where a write must read, erase and
 * rewrite whole words. For that a simulated card records which cells are touched, so the later
 * tests can compare its memory after good, refused and disturbed writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "config/product.h"
#include "support/exchange_faults.h"
#include "support/operation_table.h"
#include "support/stack_copies.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(TwoZoneCard, R70Commands) {
  // A code number stands for a fixed address and length: 11 is verified at 56 with six bytes, 12
  // is changed by an ordinary write of four bytes at 9C. The error count is the number of set
  // bits: FF0F has 8 + 4 = 12.
  check_rows(kR70, {
      CALL(CheckTwoZoneCard(0)).Sends("1300"),
      CALL(PowerOffTwoZoneCard(0)).Sends("1301"),
      CALL(ResetTwoZoneCard(0)).Sends("1305"),
      CALL(ReadTwoZoneCardHex(0, 5, 2, out[0])).Sends("1302 05 02").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(ReadTwoZoneCard(0, 5, 255, out[0])).Sends("1302 05 FF").Gets("A1*255").Gives("A1*255"),
      CALL(WriteTwoZoneCardHex(0, 5, 2, "A1B2")).Sends("1303 05 02 A1B2"),
      CALL(VerifyTwoZoneCardCodeHex(0, 11, "A1A2A3A4A5A6")).Sends("1304 56 06 A1A2A3A4A5A6"),
      CALL(ChangeTwoZoneCardCodeHex(0, 12, "A1A2A3A4")).Sends("1303 9C 04 A1A2A3A4"),
      CALL(ReadTwoZoneCardErrorCount(0, 0)).Sends("1302 0C 02").Gets("FF0F").NoLess().Returns(12),
  });
}

TEST(TwoZoneCard, K5Commands) {
  // Addresses take two bytes, low byte first, so 250 is sent as FA00. A read may end exactly at
  // 256, as 250 + 6 does; 250 + 10 fails before anything is sent.
  check_rows(kK5, {
      CALL(PowerOffTwoZoneCard(0)).Sends("7C"),
      CALL(ResetTwoZoneCard(0)).Sends("9F 01"),
      CALL(ReadTwoZoneCard(0, 5, 2, out[0])).Sends("9F 02 0500 02").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(ReadTwoZoneCard(0, 250, 6, out[0])).Sends("9F 02 FA00 06").Gets("A1*6").Gives("A1*6"),
      CALL(ReadTwoZoneCard(0, 250, 10, out[0])).Returns(kFailed),
      CALL(VerifyTwoZoneCardCode(0, 0, in("A1B2"))).Sends("9F 04 0A00 02 A1B2"),
  });
}

TEST(TwoZoneCard, SendsNothingForNoBytesOrAnUnknownCode) {
  for (const char* model : {kR70, kK5}) {
    // Zero bytes count as success without an exchange, and the data pointer may then be null. A
    // null pointer with a length of 1 fails, as does a code number outside the known ones.
    check_rows(model, {
        CALL(ReadTwoZoneCard(0, 5, 0, out[0])),
        CALL(WriteTwoZoneCard(0, 5, 0, nullptr)),
        CALL(WriteTwoZoneCard(0, 5, 1, nullptr)).Returns(kFailed),
        CALL(VerifyTwoZoneCardCodeHex(0, 1, "A1B2")).Returns(kFailed),
        CALL(ChangeTwoZoneCardCode(0, 1, in("A1B2"))).Returns(kFailed),
        CALL(ReadTwoZoneCardErrorCount(0, 11)).Returns(kFailed),
    });
  }
}

TEST(TwoZoneCard, K5RewritesWholeWords) {
  // The words around the data are read, erased with FF and then written byte by byte, with old
  // values put back where no new data goes. An odd address takes in one more word: a byte at 21
  // rewrites 20 to 23. At 255 that word would lie past the end, so only 254 and 255 are rewritten.
  // A refused read ends the call before the erase, so the card is unchanged.
  check_rows(kK5, {
      CALL(WriteTwoZoneCard(0, 20, 1, in("A1"))).Sends("9F 02 1400 02").Gets("1122")
          .Sends("9F 03 1400 02 FFFF").Sends("9F 03 1400 01 A1").Sends("9F 03 1500 01 22"),
      CALL(WriteTwoZoneCard(0, 21, 1, in("A1"))).Sends("9F 02 1400 04").Gets("11223344")
          .Sends("9F 03 1400 04 FFFFFFFF").Sends("9F 03 1400 01 11").Sends("9F 03 1500 01 A1")
          .Sends("9F 03 1600 01 33").Sends("9F 03 1700 01 44"),
      CALL(WriteTwoZoneCard(0, 255, 1, in("A1"))).Sends("9F 02 FE00 02").Gets("1122")
          .Sends("9F 03 FE00 02 FFFF").Sends("9F 03 FE00 01 11").Sends("9F 03 FF00 01 A1"),
      CALL(WriteTwoZoneCard(0, 20, 1, in("A1"))).Sends("9F 02 1400 02").Status(1).Returns(kRefused),
      CALL(WriteTwoZoneCard(0, 20, 1, in("A1"))).Sends("9F 02 1400 02").Gets("1122")
          .Sends("9F 03 1400 02 FFFF").Sends("9F 03 1400 01 A1").Silence().Returns(kFailed),
      CALL(WriteTwoZoneCard(0, 0, 255, in("A1*255"))).Returns(kFailed),
      CALL(WriteTwoZoneCard(0, 1, 253, in("A1*253"))).Returns(kFailed),
  });
}

TEST(TwoZoneCard, K5ChecksByWritingAMarker) {
  // Must hold two bytes: they are sent singly to addresses B0 and B1 and then compared with a
  // two-byte read.
  const std::span marker(product::kTwoZoneMarker);
  // The erased word must first read back as FFFF. Then comes the usual rewrite, a read, an erase
  // and two single bytes, and the row stops at the last read, whose answer decides the result. The
  // check therefore changes what addresses 176 and 177 hold.
  const Row marked = CALL(CheckTwoZoneCard(0))
      .Sends("9F 02 B000 02").Gets("1122").Sends("9F 03 B000 02 FFFF")
      .Sends("9F 02 B000 02").Gets("FFFF").Sends("9F 03 B000 02 FFFF")
      .Sends("9F 03 B000 01" + hex(marker.first(1))).Sends("9F 03 B100 01" + hex(marker.last(1)))
      .Sends("9F 02 B000 02");
  // Each row extends its own copy of `marked`. Reading FFFF means the marker did not stay, which
  // is kFailed; a status from the reader is kRefused.
  check_rows(kK5, {
      Row(marked).Gets(hex(marker)),
      Row(marked).Gets("FFFF").Returns(kFailed),
      Row(marked).Status(1).Returns(kRefused),
  });
}

TEST(FourZoneCard, Commands) {
  // Address and length take four bytes each, high byte first. The card ends at 2048, so 2046 + 2
  // is the last pair that fits. 0xFFFFFFFF + 2 would wrap to 1 in 32 bits, and the range check
  // must still reject it. Codes 2, 3 and 4 lie 0x105 apart, and the counters 12, 13 and 14 each
  // sit four bytes after their code. Set bits are counted wherever they stand: 81 gives 2.
  check_rows(kR70, {
      CALL(CheckFourZoneCard(0)).Sends("1400"),
      CALL(PowerOffFourZoneCard(0)).Sends("1401"),
      CALL(ResetFourZoneCard(0)).Sends("1405"),
      CALL(ReadFourZoneCardHex(0, 2046, 2, out[0])).Sends("1402 000007FE 00000002").Gets("A1B2").Gives("A1B2"),
      CALL(ReadFourZoneCard(0, 2048, 1, out[0])).Returns(kFailed),
      CALL(WriteFourZoneCardHex(0, 5, 2, "A1B2")).Sends("1403 00000005 00000002 A1B2"),
      CALL(WriteFourZoneCard(0, 0xFFFFFFFF, 2, in("A1B2"))).Returns(kFailed),
      CALL(VerifyFourZoneCardCodeHex(0, 2, "A1B2")).Sends("1404 000004C6 00000002 A1B2"),
      CALL(VerifyFourZoneCardCode(0, 3, in("A1B2"))).Sends("1404 000005CB 00000002 A1B2"),
      CALL(VerifyFourZoneCardCode(0, 5, in("A1B2"))).Returns(kFailed),
      CALL(ChangeFourZoneCardCodeHex(0, 4, "A1B2")).Sends("1403 000006D0 00000002 A1B2"),
      CALL(ReadFourZoneCardErrorCount(0, 0)).Sends("1402 0000000C 00000001").Gets("FF").Returns(8),
      CALL(ReadFourZoneCardErrorCount(0, 1)).Sends("1402 00000017 00000001").Gets("7F").Returns(7),
      CALL(ReadFourZoneCardErrorCount(0, 11)).Sends("1402 0000001A 00000001").Gets("81").Returns(2),
      CALL(ReadFourZoneCardErrorCount(0, 12)).Sends("1402 000004CA 00000001").Gets("01").Returns(1),
      CALL(ReadFourZoneCardErrorCount(0, 13)).Sends("1402 000005CF 00000001").Gets("00").Returns(0),
      CALL(ReadFourZoneCardErrorCount(0, 14)).Sends("1402 000006D4 00000001").Status(1).Returns(kRefused),
      CALL(ReadFourZoneCardErrorCount(0, 2)).Returns(kFailed),
  });
}

TEST(FlashCard, Commands) {
  // The end of the card is 540672, or 0x84000: two bytes fit at 540670 but not at 540671. A read
  // of 2049 bytes is refused even at address 0, so the length has a limit of its own.
  check_rows(kR70, {
      CALL(CheckFlashCard(0)).Sends("1500"),
      CALL(PowerOffFlashCard(0)).Sends("1501"),
      CALL(ReadFlashCardHex(0, 540670, 2, out[0])).Sends("1502 00083FFE 00000002").Gets("A1B2").Gives("A1B2"),
      CALL(ReadFlashCard(0, 540671, 2, out[0])).Returns(kFailed),
      CALL(ReadFlashCardHex(0, 0, 2049, out[0])).Returns(kFailed),
      CALL(WriteFlashCardHex(0, 5, 2, "A1B2")).Sends("1503 00000005 00000002 A1B2"),
  });
}

TEST(EightZoneCard, Commands) {
  // Zone 8 is the highest that takes a code. The 7 passed to RunEightZoneCard1808 does not appear
  // in the command.
  check_rows(kR70, {
      CALL(CheckEightZoneCard(0)).Sends("1800"),
      CALL(PowerOffEightZoneCard(0)).Sends("1801"),
      CALL(VerifyEightZoneCardCodeHex(0, 8, 1, "A1B2C3")).Sends("1805 08 01 A1B2C3"),
      CALL(VerifyEightZoneCardCode(0, 9, 1, in("A1B2C3"))).Returns(kFailed),
      CALL(SendEightZoneCardKey1806Hex(0, "0102030405060708")).Sends("1806 0102030405060708"),
      CALL(SendEightZoneCardKey1807Hex(0, "0102030405060708")).Sends("1807 0102030405060708"),
      CALL(RunEightZoneCard1808(0, 7)).Sends("1808"),
      CALL(ReadEightZoneCard1809(0, out[0])).Sends("1809").Gets("5A").NoLess().Gives(0x5A),
  });
}

TEST(EightZoneCard, SelectsEveryZoneButTheLast) {
  // Zones below 8 are selected once with 1804 and then addressed with 00; zone 8 needs no
  // selection and uses 01. Transfers are split at 192 bytes: 256 becomes 192 + 64, and 193 bytes
  // from address 5 continue at 0xC5 = 197. Zone 3 holds 256 bytes and zone 8 holds 128, so 100 +
  // 29 fails. A refused selection stops the call before any data is sent, and an unknown zone
  // fails even for zero bytes.
  check_rows(kR70, {
      CALL(ReadEightZoneCard(0, 3, 0, 256, out[0])).Sends("1804 03").Sends("1802 00 00 C0").Gets("A1*192")
          .Sends("1802 00 C0 40").Gets("B2*64").Gives("A1*192 B2*64"),
      CALL(ReadEightZoneCardHex(0, 8, 126, 2, out[0])).Sends("1802 01 7E 02").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(WriteEightZoneCard(0, 7, 5, 193, in("A1*192 B2")))
          .Sends("1804 07").Sends("1803 00 05 C0 A1*192").Sends("1803 00 C5 01 B2"),
      CALL(WriteEightZoneCardHex(0, 8, 5, 2, "A1B2")).Sends("1803 01 05 02 A1B2"),
      CALL(WriteEightZoneCard(0, 3, 5, 1, in("A1"))).Sends("1804 03").Status(1).Returns(kRefused),
      CALL(ReadEightZoneCard(0, 3, 5, 0, out[0])),
      CALL(ReadEightZoneCard(0, 9, 5, 0, out[0])).Returns(kFailed),
      CALL(ReadEightZoneCard(0, 8, 100, 29, out[0])).Returns(kFailed),
      CALL(ReadEightZoneCard(0, 3, 255, 2, out[0])).Returns(kFailed),
      CALL(ReadEightZoneCard(0, 3, -1, 2, out[0])).Returns(kFailed),
  });
}

TEST(ThreeZoneCard, Commands) {
  // Each zone read here ends at 64: 62 + 2 fits and 63 + 2 does not. Zone 3, the last, goes
  // without the 1904 selection and is marked by 01 in the command.
  check_rows(kR70, {
      CALL(CheckThreeZoneCard(0)).Sends("1900"),
      CALL(PowerOffThreeZoneCard(0)).Sends("1901"),
      CALL(ReadThreeZoneCard(0, 2, 0, 64, out[0])).Sends("1904 02").Sends("1902 00 00 40").Gets("A1*64").Gives("A1*64"),
      CALL(ReadThreeZoneCardHex(0, 3, 62, 2, out[0])).Sends("1902 01 3E 02").Gets("A1B2").Gives("A1B2"),
      CALL(ReadThreeZoneCard(0, 3, 63, 2, out[0])).Returns(kFailed),
      CALL(VerifyThreeZoneCardCodeHex(0, 3, 1, "A1B2C3")).Sends("1905 03 01 A1B2C3"),
      CALL(VerifyThreeZoneCardCode(0, 4, 1, in("A1B2C3"))).Returns(kFailed),
      CALL(SendThreeZoneCardKey1906Hex(0, "0102030405060708")).Sends("1906 0102030405060708"),
      CALL(SendThreeZoneCardKey1907Hex(0, "0102030405060708")).Sends("1907 0102030405060708"),
      CALL(RunThreeZoneCard1908(0, 7)).Sends("1908"),
      CALL(ReadThreeZoneCard1909(0, out[0])).Sends("1909").Gets("5A").NoLess().Gives(0x5A),
  });
}

TEST(ThreeZoneCard, IsWrittenPageByPage) {
  // A write must not cross an 8-byte page: twelve bytes from address 5 become 3 up to the page
  // end, 8 at address 8 and 1 at 16. The zone is selected again before the second page but not
  // before the third, and zone 3 is never selected. Zone 4 is rejected even with nothing to write.
  check_rows(kR70, {
      CALL(WriteThreeZoneCard(0, 1, 5, 12, in("A1*3 B2*8 C3"))).Sends("1904 01").Sends("1903 00 05 03 A1*3")
          .Sends("1904 01").Sends("1903 00 08 08 B2*8").Sends("1903 00 10 01 C3"),
      CALL(WriteThreeZoneCardHex(0, 3, 7, 2, "A1B2")).Sends("1903 01 07 01 A1").Sends("1903 01 08 01 B2"),
      CALL(WriteThreeZoneCard(0, 0, 62, 3, in("A1B2C3"))).Returns(kFailed),
      CALL(WriteThreeZoneCard(0, 4, 0, 0, nullptr)).Returns(kFailed),
  });
}

// clang-format on

// A two-zone card behind a k5 reader, whose addresses wrap as the reader's do.
struct TwoZoneCard {
  std::optional<Response> operator()(const Exchange& exchange) {
    return faults.Carry([&] { return Serve(exchange.request); });
  }

  // A request is 9F, the operation, the address low byte first, the length and then the data of a
  // write. Operation 02 reads; any other one writes.
  Response Serve(const Bytes& request) {
    // The size is tested first, since the other conditions index into the request. The card has
    // 256 cells, so a nonzero high address byte is refused.
    if (request.size() < 5 || request[0] != 0x9F || request[3] != 0) return {.status = 1};
    Response response;
    for (size_t i = 0; i < request[4]; ++i) {
      // Address 255 is followed by 0, so a write that runs past the end shows up as damage to the
      // first cells.
      const size_t at = (request[2] + i) % cells.size();
      if (request[1] == 0x02) {
        response.data.push_back(cells[at]);
      } else {
        // `at` throws if the request carries fewer data bytes than its length says.
        cells[at] = request.at(5 + i);
        // Set even when the value stays the same, so a cell that was erased and then restored
        // still counts as touched.
        written[at] = true;
      }
    }
    return response;
  }

  // Neighbouring cells differ, so a byte restored to the wrong address is noticed.
  Bytes cells = bytes(ramp(256));
  std::array<bool, 256> written{};
  ExchangeFaults faults;
};

TEST(TwoZoneCard, K5RewritesOnlyTheWordsOfTheCard) {
  struct Case {
    uint8_t address;
    uint8_t length;
    size_t first_word;  // the erased and rewritten addresses; none for a write that is refused
    // One past the last rewritten address. Zero marks a refused write, which the checks below rely
    // on.
    size_t end;
  };
  // clang-format off
  const std::array<Case, 18> cases{{
      {20, 1, 20, 22}, {21, 1, 20, 24}, {0, 1, 0, 2}, {0, 250, 0, 250}, {2, 250, 2, 252},
      {255, 1, 254, 256}, {254, 2, 254, 256}, {253, 3, 252, 256}, {251, 5, 250, 256}, {250, 6, 250, 256},
      // Past the last address, or more than one erase can take.
      {255, 2, 0, 0}, {254, 3, 0, 0}, {250, 10, 0, 0}, {249, 8, 0, 0},
      {0, 251, 0, 0}, {1, 249, 0, 0}, {5, 251, 0, 0}, {0, 255, 0, 0},
  }};
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "at " << int{c.address} << ", " << int{c.length} << " bytes");
    const Bytes data(c.length, 0xA5);
    // The contents of an untouched card, against which each run is compared.
    const Bytes before = TwoZoneCard().cells;
    const auto outside_words_untouched = [&](const TwoZoneCard& card) {
      for (size_t at = 0; at < card.cells.size(); ++at) {
        // For a refused write both bounds are 0, so nothing is skipped and all 256 cells must be
        // untouched.
        if (at >= c.first_word && at < c.end) continue;
        EXPECT_FALSE(card.written[at]) << "address " << at;
        EXPECT_EQ(card.cells[at], before[at]) << "address " << at;
      }
    };

    // The first failure ends the write, so one fault at each exchange covers every sequence. The
    // long writes would only repeat what the short ones show.
    search_faults(
        [&](const FaultSet& faults) {
          TwoZoneCard card;
          card.faults.at = faults;
          SCOPED_TRACE(card.faults.Describe());
          TestReader reader(kK5, std::ref(card));
          const Result result = reader->WriteTwoZoneCard(0, c.address, c.length, data.data());
          if (c.end == 0) {
            EXPECT_EQ(result, kFailed);
            // The range is judged before the first exchange, so not even a read goes out,
            // whichever faults are set.
            EXPECT_EQ(card.faults.exchanges, 0U);
          } else if (faults.empty()) {
            EXPECT_EQ(result, kOk);
            // Expects the old contents with only the data laid over them; the neighbours erased
            // along with it must have been put back.
            Bytes wanted = before;
            std::ranges::copy(data, wanted.begin() + c.address);
            EXPECT_EQ(card.cells, wanted);
          } else {
            // Any fault must show in the result, since the card may be left with erased or
            // half-written words.
            EXPECT_NE(result, kOk);
          }
          // Checked after failures too: a broken write may damage the words it covers, but no
          // others.
          outside_words_untouched(card);
          return card.faults.exchanges;
        },
        c.length > 8 ? 0 : 1);
  }
}

#ifndef __SANITIZE_ADDRESS__

TEST(TwoZoneCard, K5LeavesNoCopyOfANewCodeOnTheStack) {
  TwoZoneCard card;
  TestReader reader(kK5, std::ref(card));
  const Bytes code = bytes("'Pw4711'");
  // The call takes no length; the code number 11 implies the six bytes that are searched for.
  const auto [result, copies] = copies_left_on_stack(
      [&] { return reader->ChangeTwoZoneCardCode(0, 11, code.data()); }, "Pw4711");
  EXPECT_EQ(copies, 0);
  // Without this, a call that gave up before handling the code would also leave no copy and pass.
  EXPECT_EQ(result, kOk);
}

#endif

}  // namespace
}  // namespace sdtapi::test
