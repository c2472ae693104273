/*
 * Checks the ISO 15693 operations on two reader models, by the bytes each call sends and by what a
 * response turns into. On the r70 they travel as card frames inside command 042E, which `carried`
 * wraps; on the k5 they are the reader's own commands 91 to 9D. Table rows script the exchanges
 * one after another. The last test replaces the script with a simulated card whose memory shows
 * whether a write landed, and repeats the write with faults placed at its exchanges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "support/exchange_faults.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

constexpr const char* kUid = "01020304050607E0";

// One frame through an r70 reader, and the card's response.
Row carried(Row row, const std::string& frame, const std::string& response) {
  // Puts a two-byte count, high byte first, before the bytes of the text: "02 26" becomes 0002
  // 0226, and an empty text becomes 0000. The size is that of the parsed bytes, so spaces and
  // repeats such as "00*257" are counted correctly.
  const auto counted = [](const std::string& text) {
    const size_t size = bytes(text).size();
    return hex(Bytes{static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)} + bytes(text));
  };
  // 1388 is 5000 in hex, and the time allowed is 10000. The TransceiveIso15693 row of R70Requests
  // shows the same margin of 5000: it passes 300, sends 012C and allows 5300.
  return row.Sends("042E 1388" + counted(frame)).Within(10000).Gets(counted(response));
}

// clang-format off

TEST(VicinityCards, R70Requests) {
  // Select and StayQuiet carry the UID even with flags 0x02; other operations need bit 0x20, and
  // ReadBlocks leaves it out again for 0x32. One block is read with command 20 and no count, three
  // with command 23 and the count. A write sends exactly four bytes: a fifth is dropped, while
  // three bytes or two blocks fail with nothing sent. `kUid + 1` skips a digit, which leaves an
  // odd number of them.
  const std::string uid = kUid;
  check_rows(kR70, {
      CALL(TransceiveIso15693(0, 300, in("022B"), 2, out[0], out[1])).Sends("042E 012C 0002 022B")
          .Within(5300).Gets("0002 010F").NoLess().Gives("010F", 2),
      carried(CALL(StayQuietIso15693Hex(0, 0x02, kUid)), "02 02" + uid, ""),
      carried(CALL(SelectIso15693Hex(0, 0x02, kUid)), "02 25" + uid, "00"),
      carried(CALL(ResetToReadyIso15693Hex(0, 0x22, kUid)), "22 26" + uid, "00"),
      carried(CALL(ResetToReadyIso15693(0, 0x12, nullptr)), "12 26", "00"),
      carried(CALL(ReadBlocksIso15693Hex(0, 0x22, 5, 1, kUid, out[0], out[1])), "22 20" + uid + "05", "00 A1A2")
          .NoLess().Gives(2, "A1A2"),
      carried(CALL(ReadBlocksIso15693Hex(0, 0x32, 5, 3, kUid, out[0], out[1])), "32 23 05 03", "00 A1").Gives(1, "A1"),
      carried(CALL(WriteBlockIso15693Hex(0, 0x22, 5, 1, kUid, 5, "A1A2A3A4A5")), "22 21" + uid + "05 A1A2A3A4", "00"),
      carried(CALL(WriteBlockIso15693Hex(0, 0x02, 6, 1, kUid, 4, "B1B2B3B4")), "02 21 06 B1B2B3B4", "00"),
      carried(CALL(WriteBlockIso15693(0, 0x02, 5, 1, nullptr, 0, in("A1A2A3A4"))), "02 21 05 A1A2A3A4", "00"),
      carried(CALL(LockBlockIso15693Hex(0, 0x02, 5, kUid)), "02 22 05", "00"),
      carried(CALL(WriteAfiIso15693Hex(0, 0x22, 7, kUid)), "22 27" + uid + "07", "00"),
      carried(CALL(LockAfiIso15693Hex(0, 0x02, 7, kUid)), "02 28", "00"),
      carried(CALL(WriteDsfidIso15693Hex(0, 0x02, 7, kUid)), "02 29 07", "00"),
      carried(CALL(LockDsfidIso15693Hex(0, 0x22, 7, kUid)), "22 2A" + uid, "00"),
      carried(CALL(GetSystemInfoIso15693Hex(0, 0x02, kUid, out[0], out[1])), "02 2B", "00 0F").Gives(1, "0F"),
      carried(CALL(GetBlockSecurityIso15693Hex(0, 0x32, 5, 2, kUid, out[0], out[1])), "32 2C" + uid + "05 02", "00 0100")
          .Gives(2, "0100"),

      CALL(ReadBlocksIso15693Hex(0, 0x22, 5, 0, kUid, out[0], out[1])).Returns(kFailed),
      CALL(GetBlockSecurityIso15693Hex(0, 0x22, 5, 0, kUid, out[0], out[1])).Returns(kFailed),
      CALL(WriteBlockIso15693Hex(0, 0x22, 5, 2, kUid, 4, "A1A2A3A4")).Returns(kFailed),
      CALL(WriteBlockIso15693Hex(0, 0x22, 5, 1, kUid, 3, "A1A2A3")).Returns(kFailed),
      CALL(SelectIso15693Hex(0, 0x22, kUid + 1)).Returns(kFailed),
  });
}

// A first response byte of 00 means success and is stripped from the data. 01, an empty response
// or surplus bytes fail the call. Bit 0x80 in the flags stays on this side: 0x82 is sent as 02,
// yet it makes LockAfi accept the 01 11 response that fails with 0x02. A refusal by the reader
// itself is still reported as kRefused.
TEST(VicinityCards, R70JudgesTheResponse) {
  check_rows(kR70, {
      carried(CALL(ReadBlocksIso15693(0, 2, 5, 1, nullptr, out[0], out[1])), "02 20 05", "01 10").Returns(kFailed),
      carried(CALL(GetBlockSecurityIso15693(0, 2, 5, 1, nullptr, out[0], out[1])), "02 2C 05 01", "01 10").Returns(kFailed),
      carried(CALL(GetSystemInfoIso15693(0, 2, nullptr, out[0], out[1])), "02 2B", "01 10").Returns(kFailed),
      carried(CALL(GetSystemInfoIso15693(0, 2, nullptr, out[0], out[1])), "02 2B", "").Returns(kFailed),
      carried(CALL(GetSystemInfoIso15693(0, 2, nullptr, out[0], out[1])), "02 2B", "00*257").Returns(kFailed),
      carried(CALL(ResetToReadyIso15693(0, 2, nullptr)), "02 26", "00 00").Returns(kFailed),
      carried(CALL(LockAfiIso15693(0, 0x02, 0, nullptr)), "02 28", "01 11").Returns(kFailed),
      carried(CALL(LockAfiIso15693(0, 0x82, 0, nullptr)), "02 28", "01 11"),
      carried(CALL(LockAfiIso15693(0, 0x82, 0, nullptr)), "02 28", "").Status(1).Returns(kRefused),
  });
}

// Bit 0x20 selects a single exchange; without it, empty frames follow the request to collect more
// answers. The argument 7 enters the frame only with bit 0x10, as in 0x36, and 9 is not sent at
// all. An answer holds nine bytes after its 00, so ten fail the call.
TEST(VicinityCards, R70Inventory) {
  // The request itself gets an empty response here, so the data in both rows built on it comes
  // from the empty frames that follow.
  const Row sixteen = carried(CALL(InventoryIso15693(0, 0x06, 7, 9, out[0], out[1])), "06 01 00", "");
  Row full = sixteen;
  // Sixteen rounds, with `first` at 0, 9, and so on up to 135. Each adds an empty frame answered
  // by nine bytes that continue the ramp, which makes 16 * 9 = 144 bytes in all.
  for (uint8_t first = 0; first < 144; first += 9) full = carried(full, "", "00" + ramp(9, first));
  check_rows(kR70, {
      full.Gives(144, ramp(144)),
      carried(carried(sixteen, "", "00" + ramp(9)), "", "00").Returns(kFailed).Gives(9, ramp(9)),
      carried(CALL(InventoryIso15693Hex(0, 0x36, 7, 9, out[0], out[1])), "36 01 07 00", "00" + ramp(9)).Gives(9, ramp(9)),
      carried(CALL(InventoryIso15693Hex(0, 0x26, 7, 9, out[0], out[1])), "26 01 00", "00" + ramp(10)).Returns(kFailed),
  });
}

// Here the UID goes last and is sent even with flags 0x02, and the flags byte goes out whole, 0x82
// included. The inventory sends both 7 and 9. Responses start with a one-byte count, so "01 A1"
// gives one byte. The length of the write data is not sent as a field of its own.
TEST(VicinityCards, K5Commands) {
  const std::string uid = kUid;
  check_rows(kK5, {
      CALL(InventoryIso15693Hex(0, 0x36, 7, 9, out[0], out[1])).Sends("91 36 07 09").Gets("09" + ramp(9))
          .NoLess().Gives(9, ramp(9)),
      CALL(StayQuietIso15693Hex(0, 2, kUid)).Sends("92 02" + uid),
      CALL(SelectIso15693Hex(0, 2, kUid)).Sends("93 02" + uid),
      CALL(ResetToReadyIso15693Hex(0, 2, kUid)).Sends("94 02" + uid),
      CALL(ReadBlocksIso15693Hex(0, 2, 5, 3, kUid, out[0], out[1])).Sends("95 02 05 03" + uid).Gets("01 A1").Gives(1, "A1"),
      CALL(WriteBlockIso15693Hex(0, 0x82, 5, 3, kUid, 2, "A1A2")).Sends("96 82 05 03 A1A2" + uid),
      CALL(LockBlockIso15693Hex(0, 2, 5, kUid)).Sends("97 02 05" + uid),
      CALL(WriteAfiIso15693Hex(0, 2, 5, kUid)).Sends("98 02 05" + uid),
      CALL(LockAfiIso15693Hex(0, 2, 5, kUid)).Sends("99 02 05" + uid),
      CALL(WriteDsfidIso15693Hex(0, 2, 5, kUid)).Sends("9A 02 05" + uid),
      CALL(LockDsfidIso15693Hex(0, 2, 5, kUid)).Sends("9B 02 05" + uid),
      CALL(GetSystemInfoIso15693Hex(0, 2, kUid, out[0], out[1])).Sends("9C 02" + uid).Gets("01 0F").Gives(1, "0F"),
      CALL(GetBlockSecurityIso15693Hex(0, 2, 5, 3, kUid, out[0], out[1])).Sends("9D 02 05 03" + uid).Gets("01 00").Gives(1, "00"),
  });
}

TEST(VicinityCards, K5ReadsBackAnUnconfirmedWrite) {
  const std::string uid = kUid;
  // Leaves the row open after the status, so that a case can go on with the read-back or end
  // there.
  const auto write = [&](uint16_t status) {
    return CALL(WriteBlockIso15693Hex(0, 0x42, 5, 1, kUid, 4, "A1A2A3A4")).Sends("96 42 05 01 A1A2A3A4" + uid).Status(status);
  };
  // One block with eight bytes of data: the read-back asks for one block, and its flags change
  // from 0x42 to 0x22.
  const Row eight_bytes = CALL(WriteBlockIso15693Hex(0, 0x42, 5, 1, kUid, 8, "A1A2A3A4B1B2B3B4"))
      .Sends("96 42 05 01 A1A2A3A4 B1B2B3B4" + uid).Status(0x7D).Sends("95 22 05 01" + uid);
  // Only status 0x7D leads to a read-back; 0x7C is a plain refusal, and so is 0x7D for a write of
  // a single byte. The data read must be at least as long as the data written, otherwise the call
  // fails. Then only the written length is compared: eight bytes that begin with the four written
  // ones pass, and one differing byte gives 1.
  check_rows(kK5, {
      Row(eight_bytes).Gets("08 A1A2A3A4 B1B2B300").Returns(1),
      Row(eight_bytes).Gets("04 A1A2A3A4").Returns(kFailed),
      CALL(WriteBlockIso15693Hex(0, 0x42, 5, 2, kUid, 8, "A1A2A3A4B1B2B3B4"))
          .Sends("96 42 05 02 A1A2A3A4 B1B2B3B4" + uid).Status(0x7D).Sends("95 22 05 02" + uid)
          .Gets("08 A1A2A3A4 B1B2B3B4"),
      write(0x7D).Sends("95 22 05 01" + uid).Gets("08 A1A2A3A4 B1B2B3B4"),
      write(0x7D).Sends("95 22 05 01" + uid).Gets("04 A1A2A300").Returns(1),
      write(0x7D).Sends("95 22 05 01" + uid).Gets("03 A1A2A3").Returns(kFailed),
      write(0x7C).Returns(kRefused),
      CALL(WriteBlockIso15693Hex(0, 0x42, 5, 1, kUid, 1, "A1")).Sends("96 42 05 01 A1" + uid).Status(0x7D).Returns(kRefused),
  });
}

// clang-format on

// A card of 4-byte blocks behind a k5 reader, which answers 0x7D to a write that the card has not
// confirmed. Only the first `blocks_landing` blocks of a write reach the card; the card confirms a
// write when all do, unless `confirms` is false.
struct VicinityCard {
  static constexpr size_t kBlockSize = 4;

  // Each exchange passes through `faults`, so Serve can describe a card that works and a test can
  // disturb it from outside.
  std::optional<Response> operator()(const Exchange& exchange) {
    return faults.Carry([&] { return Serve(exchange.request); });
  }

  // A request is the command, flags, first block and block count, then the data of a write, then
  // the eight UID bytes. Any command but 0x95 is taken as a write.
  Response Serve(const Bytes& request) {
    // Block 5 starts at byte 20.
    const auto first = memory.begin() + request.at(2) * kBlockSize;
    if (request.at(0) == 0x95) {
      const size_t size = request.at(3) * kBlockSize;
      return {.data = Bytes{static_cast<uint8_t>(size)} + Bytes(first, first + size)};
    }
    // Cuts off the four leading bytes and the UID: a one-block write of 16 bytes leaves four bytes
    // of data.
    const Bytes data(request.begin() + 4, request.end() - 8);
    // With the default SIZE_MAX the product wraps to SIZE_MAX - 3, which still exceeds any data,
    // so the whole write lands.
    const size_t landing = std::min(data.size(), blocks_landing * kBlockSize);
    // The memory changes before the status is chosen, so 0x7D can be the answer to a write that
    // landed completely.
    std::copy_n(data.begin(), landing, first);
    return {.status = static_cast<uint16_t>(confirms && landing == data.size() ? 0 : 0x7D)};
  }

  size_t blocks_landing = SIZE_MAX;
  bool confirms = true;
  // Sixteen blocks of zeros, a value absent from the test data, so a block that did not land can't
  // pass for a written one.
  Bytes memory = Bytes(64, 0);
  ExchangeFaults faults;
};

TEST(VicinityCards, K5ReadsBackEveryBlockOfAnUnconfirmedWrite) {
  const Bytes all = bytes("A1A2A3A4 B1B2B3B4 C1C2C3C4");
  const Bytes uid = bytes(kUid);
  for (const uint8_t blocks : Bytes{1, 2, 3}) {
    const Bytes data(all.begin(), all.begin() + blocks * VicinityCard::kBlockSize);
    // Runs from no block landing up to all of them, so for three blocks it covers 0, 1, 2 and 3.
    for (size_t landing = 0; landing <= blocks; ++landing) {
      search_faults(
          [&](const FaultSet& faults) {
            // A new card for each fault set; memory left from an earlier run would make a lost
            // write look complete.
            VicinityCard card;
            card.blocks_landing = landing;
            card.confirms = false;
            card.faults.at = faults;
            SCOPED_TRACE(testing::Message() << int{blocks} << " blocks, " << landing << " landing, "
                                            << card.faults.Describe());
            // std::ref makes the reader work on this very card, whose memory and exchange count
            // are read afterwards.
            TestReader reader(kK5, std::ref(card));
            const Result result = reader->WriteBlockIso15693(
                0, 0x22, 5, blocks, uid.data(), static_cast<uint8_t>(data.size()), data.data());

            const auto first = card.memory.begin() + 5 * VicinityCard::kBlockSize;
            // Taken from the card's memory and not from the result, which is the thing being
            // judged.
            const bool written = std::equal(data.begin(), data.end(), first);
            // Holds under any faults. The reverse is not demanded, since a fault can hide a write
            // that did land.
            EXPECT_TRUE(result != kOk || written) << "gives 0 for a write that did not land";
            if (faults.empty()) {
              // With no fault the result is exact: three blocks with two landing must give 1,
              // because the third reads back as zeros.
              EXPECT_EQ(result, written ? kOk : 1);
            }
            return card.faults.exchanges;
          },
          2);
    }
  }
}

}  // namespace
}  // namespace sdtapi::test
