#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/fake_clock.h"
#include "support/test_bytes.h"
#include "transport/framing/k5_frames.h"
#include "transport/framing/r70_frames.h"
#include "transport/framing/raw_frame.h"

namespace sdtapi::test {
namespace {

constexpr int kTimeout = 700;

// A line on which all of the reader's bytes are already waiting.
class RecordedLine final : public Port {
 public:
  bool Read(uint8_t* buffer, int length, int timeout_ms) override {
    last_read_timeout = timeout_ms;
    if (endless) unread.resize(std::max<size_t>(unread.size(), length));
    clock.Advance(endless ? 1 : 0);
    if (length > Available()) return false;
    std::copy_n(unread.begin(), length, buffer);
    unread.erase(unread.begin(), unread.begin() + length);
    return true;
  }
  bool Write(const uint8_t* buffer, int length, int timeout_ms) override {
    EXPECT_EQ(timeout_ms, kTimeout);
    written.push_back(hex({buffer, static_cast<size_t>(length)}));
    return writable;
  }
  int Available() override { return static_cast<int>(unread.size()); }
  void Purge() override { ADD_FAILURE() << "a framing never purges"; }
  void Close() override {}
  bool IsOpen() override { return true; }
  bool Reopen() override { return true; }

  Bytes unread;
  std::vector<std::string> written;
  int last_read_timeout = 0;
  bool writable = true;
  bool endless = false;
  FakeClock clock;
};

using Make = std::unique_ptr<FrameProtocol> (*)(Port*);

template <typename Frame, auto... kArguments>
std::unique_ptr<FrameProtocol> make(Port* port) {
  return std::make_unique<Frame>(port, kArguments...);
}

// The answer as hex text, or "fails".
std::string transceive(FrameProtocol& frame, const std::string& request, int max_answer = 2048) {
  Bytes buffer = bytes(request);
  const int length = static_cast<int>(buffer.size());
  buffer.resize(std::max(length, max_answer));
  const int result = frame.Transceive(buffer.data(), length, max_answer, kTimeout);
  return result < 0 ? "fails" : hex(std::span(buffer).first(result));
}

struct Sample {
  const char* name;
  Make make;
  std::string request;
  std::vector<std::string> writes;
  std::string from_reader;
  std::string answer;
  std::vector<size_t> unchecked{};  // offsets in from_reader that no check covers
};

std::vector<size_t> range(size_t first, size_t end, std::vector<size_t> offsets = {}) {
  for (; first < end; ++first) offsets.push_back(first);
  return offsets;
}

std::vector<Sample> samples() {
  return {
      {"r70", make<R70Frame>, "0F10", {"02 00000002 0F10 1F 03"}, "02 00000002 A1B2 13 03", "A1B2"},
      {"r70r",
       make<R70rFrame>,
       "0F10",
       {"02 00000002 0F10 1F 03"},
       "02 00000002 A1B2 13 03",
       "A1B2"},
      {"rs485",
       make<Rs485Frame>,
       "0F10",
       {"02 FF FF 0002 0F10 1F 03"},
       "02 FF FF 0002 A1B2 13 03",
       "A1B2"},
      {"pcscr70",
       make<PcscR70Frame>,
       "0F10",
       {"6F 09000000 00*5 02 00000002 0F10 1F 03"},
       "80 09000000 00*5 02 00000002 A1B2 13 03",
       "A1B2",
       range(1, 10)},
      {"k5s",
       make<K5sFrame>,
       "80 10",
       {"02", "00 80 01 1010 91 1003", "10", "10"},
       "10 10 02 00 05 01 A1 A5 1003",
       "05A1"},
      {"k5u",
       make<K5uFrame>,
       "80 AB*59",
       {"82 02803B AB*28 82 AB*31 02 12"},
       "82 02051D CD*28 02 CD D7 00*29",
       "05" + hex(bytes("CD*29")),
       range(35, 64, {32})},
      {"k5l", make<K5lFrame, false>, "DA02", {"AA 0002 DA02 70 55"}, "AA 0002 A1B2 BB 55", "A1B2"},
      {"k5l in reports",
       make<K5lFrame, true>,
       "AB*40",
       {"82 AA0028 AB*28 02 AB*12 82 55"},
       "02 AA 0002 A1B2 BB 55 00*24",
       "A1B2",
       range(8, 32, {0})},
  };
}

TEST(Framings, WriteTheirFrameAndUnwrapTheAnswer) {
  for (const Sample& sample : samples()) {
    SCOPED_TRACE(sample.name);
    RecordedLine line;
    line.unread = bytes(sample.from_reader);
    const int exact_room = static_cast<int>(sample.answer.size() / 2);
    EXPECT_EQ(transceive(*sample.make(&line), sample.request, exact_room), sample.answer);
    ASSERT_EQ(line.written.size(), sample.writes.size());
    for (size_t i = 0; i < sample.writes.size(); ++i)
      EXPECT_EQ(line.written[i], hex(bytes(sample.writes[i])));
    EXPECT_EQ(line.Available(), 0);
    EXPECT_EQ(line.last_read_timeout, kTimeout);

    line.unread = bytes(sample.from_reader);
    EXPECT_EQ(transceive(*sample.make(&line), sample.request, exact_room - 1), "fails");
    EXPECT_EQ(line.Available(), 0) << "an answer that is too long is still read";
  }
}

TEST(Framings, RefuseEveryAnswerThatIsCutOrHasAWrongByte) {
  for (const Sample& sample : samples()) {
    const Bytes good = bytes(sample.from_reader);
    for (size_t at = 0; at < good.size(); ++at) {
      RecordedLine line;
      line.unread.assign(good.begin(), good.begin() + at);
      EXPECT_EQ(transceive(*sample.make(&line), sample.request), "fails")
          << sample.name << " cut at " << at;
      if (std::ranges::count(sample.unchecked, at) > 0) continue;
      line.unread = good;
      line.unread[at] ^= 0x40;
      EXPECT_EQ(transceive(*sample.make(&line), sample.request), "fails")
          << sample.name << " wrong at " << at;
    }
  }
}

TEST(Framings, SendOnlyReceiveOnlyAndBadArguments) {
  RecordedLine line;
  R70rFrame frame(&line);
  line.unread = bytes("02 00000000 02 03");
  EXPECT_EQ(transceive(frame, "01", 0), "");
  EXPECT_EQ(line.Available(), 7);
  EXPECT_EQ(transceive(frame, ""), "");
  uint8_t byte = 0;
  EXPECT_EQ(frame.Transceive(&byte, -1, 1, kTimeout), -1);
  EXPECT_EQ(frame.Transceive(&byte, 1, -1, kTimeout), -1);
  EXPECT_EQ(line.written.size(), 1U);
}

TEST(Framings, SendNothingThatTheirLengthFieldCannotCount) {
  RecordedLine line;
  for (const Make k5 : {make<K5sFrame>, make<K5uFrame>})
    EXPECT_EQ(transceive(*k5(&line), "00*257"), "fails");
  for (const Make wide : {make<Rs485Frame>, make<K5lFrame, false>, make<K5lFrame, true>}) {
    EXPECT_EQ(transceive(*wide(&line), "00*65536"), "fails");
  }
  EXPECT_TRUE(line.written.empty());
}

TEST(R70Frame, AnAnnouncedLengthCostsNeitherMemoryNorMoreThanTheTimeOut) {
  RecordedLine line;
  R70Frame frame(&line);
  line.unread = bytes("02 80000000 AA");
  EXPECT_EQ(transceive(frame, "01"), "fails");
  EXPECT_EQ(line.Available(), 1);

  line.unread = bytes("02 7FFFFFFF");
  line.endless = true;
  EXPECT_EQ(transceive(frame, "01"), "fails");
  EXPECT_EQ(line.clock.elapsed_ms(), 2 + kTimeout);
}

TEST(R70rFrame, RepeatsOnlyAfterAGarbledAnswerAndAtMostTwice) {
  struct Case {
    const char* from_reader;
    const char* answer;
    size_t writes;
  };
  for (const Case& c : {Case{"02 00000001 A1 00 03 FF 02 00000001 A1 A2 03", "A1", 3},
                        Case{"", "fails", 3}, Case{"02 00001000 00*4096 12 03", "fails", 1}}) {
    RecordedLine line;
    R70rFrame frame(&line);
    line.unread = bytes(c.from_reader);
    EXPECT_EQ(transceive(frame, "0F10"), c.answer);
    EXPECT_EQ(line.written, std::vector<std::string>(c.writes, "02000000020F101F03"));
  }
  RecordedLine line;
  line.writable = false;
  EXPECT_EQ(transceive(*make<R70rFrame>(&line), "0F10"), "fails");
  EXPECT_EQ(line.written.size(), 1U);
}

TEST(PcscR70Frame, TakesTheByteThatFollowsAFullUsbPacket) {
  for (const auto& [length, left] : {std::pair("36", 0), std::pair("35", 1)}) {
    RecordedLine line;
    line.unread = bytes(std::string("80 ") + length + " 00*8 02 00000000 02 03 FF");
    EXPECT_EQ(transceive(*make<PcscR70Frame>(&line), "01"), "");
    EXPECT_EQ(line.Available(), left);
    EXPECT_EQ(line.last_read_timeout, left == 0 ? 100 : kTimeout);
  }
}

TEST(K5sFrame, FollowsTheDoubling) {
  for (const auto& [from_reader, answer] : {
           std::pair("00 00 04 1010 1010 1010 03 17 1003", "0010101003"),  // data like the trailer
           std::pair("1010 1010 1010 00*16 1010 1003", "1000000000000000000000000000000000"),
           std::pair("00 00 02 1010 12 1003", "fails"),  // fewer bytes than its count
           std::pair("00 00 00 00*10 1003", "fails"),    // no end within the bound
       }) {
    RecordedLine line;
    line.unread = bytes(from_reader);
    EXPECT_EQ(transceive(*make<K5sFrame>(&line), ""), answer);
  }
}

TEST(K5sFrame, CountsOnlyGoodAnswers) {
  RecordedLine line;
  K5sFrame frame(&line);
  for (const auto& [answer, block] :
       {std::pair("00 00 00 00 1003", "008000801003"), std::pair("", "018000811003"),
        std::pair("", "018000811003")}) {
    line.written.clear();
    line.unread = bytes("10 10 02") + bytes(answer);
    transceive(frame, "80");
    EXPECT_EQ(line.written.at(1), block);
  }
}

TEST(K5uFrame, EndsAtAStatusReportOrAfter66Reports) {
  RecordedLine line;
  K5uFrame frame(&line);
  line.unread = bytes("82 00*31 81 60 00*30");
  EXPECT_EQ(transceive(frame, "80"), "60");
  line.unread = bytes("82*3200");
  EXPECT_EQ(transceive(frame, "80"), "fails");
  EXPECT_EQ(line.Available(), 33 * 32);
}

TEST(RawFrame, HandsOutWhatArrives) {
  RecordedLine line;
  RawFrame frame(&line);
  EXPECT_EQ(transceive(frame, "0102"), "");
  EXPECT_EQ(line.last_read_timeout, kTimeout);
  line.unread = bytes("A1A2A3");
  EXPECT_EQ(transceive(frame, "", 2), "A1A2");
  EXPECT_EQ(transceive(frame, "", 2), "A3");
  EXPECT_EQ(line.last_read_timeout, 500);
  EXPECT_EQ(line.written, std::vector<std::string>{"0102"});
}

}  // namespace
}  // namespace sdtapi::test
