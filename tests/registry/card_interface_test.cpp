/*
 * Runs CardInterface against a simulated reader and checks above all whose card a read hands out.
 * While the reader is open, reads give the card that the last find kept, even after another one
 * was presented; a failed find makes them fail. While it is closed, a read opens the reader and
 * looks for a card itself, and if_open 1 closes it again afterwards. The fixture boils each read
 * down to a result and a person, so that data mixed from two cards stands out.
 */
#include "registry/card_interface.h"

#include <gtest/gtest.h>

#include <array>

#include "foundation/os/folders.h"
#include "foundation/os/thread.h"
#include "support/adapter_host.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

constexpr int kNobody = -1;
constexpr int kNoWholeCard = -2;

// A read export's result, and whose card it handed out.
using Outcome = std::pair<int, int>;

class Exports : public testing::Test {
 protected:
  ~Exports() override { cards.ClosePort(0); }

  void Present(int person) {
    reader.card = person == kNobody ? std::nullopt : std::optional(invented_card(person));
  }

  int Find(int if_open = 0) {
    return cards.StartFindIDCard(1, std::array<uint8_t, 4>().data(), if_open);
  }

  Outcome Read(int if_open = 0) {
    IdCard card{Bytes(SDT_TEXT_SIZE), Bytes(SDT_PHOTO_SIZE), Bytes(SDT_FINGERPRINT_SIZE), {}};
    // The 9s show that lengths are set on failure too: left alone, they would keep nine bytes of
    // each block, and the outcome would be kNoWholeCard, not kNobody.
    std::array<unsigned, 3> lengths{9, 9, 9};
    auto& [text, photo, fingerprint] = lengths;
    const int result = cards.ReadBaseFPMsg(1, card.text.data(), &text, card.photo.data(), &photo,
                                           card.fingerprint.data(), &fingerprint, if_open);
    card.CutTo(text, photo, fingerprint, 0);
    for (const int person : {0, 1}) {
      IdCard known = invented_card(person);
      // ReadBaseFPMsg has no output for the address, so the known card must lose its own before
      // the comparison.
      known.address.clear();
      if (card == known) return {result, person};
    }
    return {result, card == IdCard() ? kNobody : kNoWholeCard};
  }

  int Save(const char* text_path = "t") {
    return cards.ReadBaseFPMsgToFile(1, text_path, nullptr, "p", nullptr, "f", nullptr, 0);
  }

  TempFolder folder;
  AdapterHost host;
  SimulatedReader& reader = host.Plug(parameter_of("r70-u"));
  // The folder "trace" does not exist until TraceEachStep makes it, so in the other tests no log
  // file upsets the checks on files_in().
  CardInterface cards{"trace/log"};
};

TEST_F(Exports, HandOutNothingBeforeAReadAndFailAfterAFailedOne) {
  ASSERT_EQ(cards.OpenPort(1), SDT_OK);
  // An open reader without a find is no error: the read succeeds with empty blocks.
  EXPECT_EQ(Read(), Outcome(SDT_OK, kNobody));
  EXPECT_EQ(Find(), SDT_FOUND);
  Present(kNobody);
  EXPECT_EQ(Read(), Outcome(SDT_OK, 0));

  EXPECT_EQ(Find(), SDT_FAILED);
  EXPECT_EQ(Read(), Outcome(SDT_FAILED, kNobody));
  EXPECT_EQ(Save(), SDT_FAILED);
  EXPECT_TRUE(files_in().empty());

  Present(1);
  EXPECT_EQ(Find(), SDT_FOUND);
  EXPECT_EQ(Read(), Outcome(SDT_OK, 1));
}

TEST_F(Exports, KeepNoBlockOfThePreviousCard) {
  EXPECT_EQ(Find(), SDT_FOUND);
  Present(1);
  reader.card->address.clear();
  EXPECT_EQ(Find(), SDT_FOUND);
  std::array<uint8_t, SDT_ADDRESS_SIZE> address{};
  // A block that the new card lacks must come out empty, not with what the find before had left.
  unsigned length = 9;
  EXPECT_EQ(cards.ReadNewAppMsg(1, address.data(), &length, 0), SDT_OK);
  EXPECT_EQ(length, 0U);
}

TEST_F(Exports, CountACardWithoutItsTextAsAFailedRead) {
  EXPECT_EQ(Find(1), SDT_FOUND);
  Present(1);
  reader.refuses_text = true;
  EXPECT_EQ(Read(1), Outcome(SDT_OK, 0)) << "the card that was asked for";

  EXPECT_EQ(Find(1), SDT_FAILED);
  EXPECT_EQ(Read(1), Outcome(SDT_FAILED, kNobody));
  // The same again with the reader left open, where the read relies on the find alone.
  EXPECT_EQ(Find(), SDT_FAILED);
  EXPECT_EQ(Read(), Outcome(SDT_FAILED, kNobody));
  EXPECT_EQ(Save(), SDT_FAILED);
  EXPECT_TRUE(files_in().empty());
}

TEST_F(Exports, WithTheReaderClosedFallBackOnlyOnTheCardThatWasAskedFor) {
  EXPECT_EQ(Find(1), SDT_FOUND);
  EXPECT_EQ(host.connected(), 0U);
  EXPECT_EQ(Read(1), Outcome(SDT_OK, 0));
  Present(kNobody);
  // The reader is closed, so the read looks again. It sees nobody and falls back on person 0, whom
  // Find had kept.
  EXPECT_EQ(Read(1), Outcome(SDT_OK, 0));

  Present(1);
  EXPECT_EQ(Read(1), Outcome(SDT_OK, 1));
  Present(kNobody);
  // Person 1 came from a read's own search, not from Find. Such a card is no fallback, and it has
  // also displaced person 0.
  EXPECT_EQ(Read(1), Outcome(SDT_FAILED, kNobody));
  reader.silent = true;
  EXPECT_EQ(Read(1), Outcome(SDT_OPEN_FAILED, kNobody));
}

TEST_F(Exports, AReadThatLeavesTheReaderOpenIsTheLastToLookForACard) {
  EXPECT_EQ(Read(), Outcome(SDT_OK, 0));
  Present(1);
  EXPECT_EQ(Read(), Outcome(SDT_OK, 0));
  // if_open 1 does not bring a new search either, because the reader is still open from the first
  // read.
  EXPECT_EQ(Read(1), Outcome(SDT_OK, 0));
}

TEST_F(Exports, KeepTheCardAcrossAnOpenUntilTheNextFind) {
  EXPECT_EQ(Find(), SDT_FOUND);
  Present(1);
  ASSERT_EQ(cards.OpenPort(1), SDT_OK);
  EXPECT_EQ(Read(), Outcome(SDT_OK, 0));
  EXPECT_EQ(Find(), SDT_FOUND);
  EXPECT_EQ(Read(), Outcome(SDT_OK, 1));
}

TEST_F(Exports, AFindThatCannotOpenLeavesItsOutputAndForgetsTheCard) {
  // The find writes four bytes; the fifth FF must survive it.
  Bytes reply = bytes("FF*5");
  EXPECT_EQ(cards.StartFindIDCard(1, reply.data(), 0), SDT_FOUND);
  EXPECT_EQ(hex(reply), "00000000FF");

  reply = bytes("FF*4");
  reader.silent = true;
  EXPECT_EQ(cards.StartFindIDCard(1, reply.data(), 1), SDT_OPEN_FAILED);
  EXPECT_EQ(hex(reply), "FFFFFFFF");
  EXPECT_EQ(Read(1), Outcome(SDT_OPEN_FAILED, kNobody));
}

TEST_F(Exports, HandOutWholeCardsWhileAnotherThreadReads) {
  // This first find leaves a card kept and the reader open, so the reads below never search
  // themselves. kNobody and kNoWholeCard are both negative, so the check for 0 or more lets only a
  // whole card pass.
  ASSERT_EQ(Find(), SDT_FOUND);
  std::atomic<bool> done = false;
  const Thread finder([&] {
    for (int i = 0; i < 100; ++i) {
      Present(i % 2);
      Find();
    }
    done = true;
  });
  while (!done) ASSERT_GE(Read().second, 0);
}

TEST_F(Exports, SaveEachBlockAndReportAFileThatFailed) {
  // No find is needed before: with the reader closed, the save reads the card itself.
  EXPECT_EQ(Save(), SDT_OK);
  const auto saved = [](const char* path) { return hex(bytes_of(read_file(path))); };
  EXPECT_EQ(saved("t"), hex(reader.card->text));
  EXPECT_EQ(saved("p"), hex(reader.card->photo));
  EXPECT_EQ(saved("f"), hex(reader.card->fingerprint));
  EXPECT_EQ(Save("missing/t"), SDT_FAILED);
}

TEST_F(Exports, RefuseNullPointersWithoutTouchingTheReader) {
  std::array<uint8_t, SDT_PHOTO_SIZE> buffer{};
  unsigned length = 0;
  for (const int result : {cards.GetCOMBaud(1, nullptr), cards.GetSAMID(1, nullptr, 0),
                           cards.GetSAMIDToStr(1, nullptr, 0), cards.StartFindIDCard(1, nullptr, 0),
                           cards.ReadBaseMsg(1, buffer.data(), &length, nullptr, &length, 0),
                           cards.ReadNewAppMsg(1, buffer.data(), nullptr, 0), Save(nullptr)}) {
    EXPECT_EQ(result, SDT_FAILED);
  }
  // A null output is allowed here, and GetCOMBaud answers without a reader: the empty list of
  // opens covers these calls as well as the refused ones.
  EXPECT_EQ(cards.SelectIDCard(1, nullptr, 1), SDT_OK);
  EXPECT_EQ(cards.GetCOMBaud(1, &length), SDT_OK);
  EXPECT_EQ(length, 115200U);
  EXPECT_TRUE(host.opens.empty());
}

TEST_F(Exports, TraceEachStep) {
  make_dir("trace");
  // The long path shows where a trace message is cut: 13 characters of "write_binary(" and 10226
  // of the path make 10239, and the closing bracket is lost.
  cards.ReadBaseMsgToFile(7, "t", nullptr, std::string(20000, 'p').c_str(), nullptr, 0);
  reader.silent = true;
  // The failed call must trace an empty number, "(180,)", and not this byte, which has no
  // terminator behind it.
  char unfilled = 'x';
  cards.GetSAMIDToStr(7, &unfilled, 0);
  cards.SetMaxRFByte(7, 200, 1);
  // The reader is still open from the first call, so the trace shows a close before the new
  // attempt.
  cards.OpenPort(7);

  Lines expected{"SDT_ReadBaseMsgToFile: iPort=7, iIfOpen=0",
                 "SDT_StartFindIDCard: iPort=7, iIfOpen=0",
                 "SDT_OpenPort: iPort=7",
                 "180=qx_init(100,115200)",
                 std::string("qx_readdevsnr(180, ") + kReaderSerialNumber + ")",
                 "0=qx_SamAReadCardInfo(180,3)",
                 "write_binary(t)",
                 "write_binary(" + std::string(10226, 'p'),
                 "SDT_GetSAMIDToStr: iPort=7, iIfOpen=0",
                 "-1=qx_SamAReadSerialNumber(180,)",
                 "SDT_SetMaxRFByte: iPort=7, ucByte=200, iIfOpen=1",
                 "SDT_OpenPort: iPort=7",
                 "SDT_ClosePort: iPort=7",
                 "-1=qx_init(100,115200)"};
  for (std::string& line : expected) line.insert(0, "[00:00:00] ").append("; \r");
  EXPECT_EQ(lines_of("trace/log"), expected);
}

}  // namespace
}  // namespace sdtapi::test
