#include "transport/ports/link_pump.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/released_memory.h"
#include "support/test_bytes.h"
#include "support/test_links.h"

namespace sdtapi::test {
namespace {

// Silent, and takes all that it is given, unless told otherwise.
struct ScriptedLink final : Link {
  std::optional<size_t> Receive(ByteSpan out, int timeout_ms, const Event* interrupt) override {
    ++receives;
    if (broken) return std::nullopt;
    if (!arriving.empty()) {
      const size_t count = std::min(arriving.size(), out.size());
      std::copy_n(arriving.begin(), count, out.begin());
      arriving.clear();
      return count;
    }
    if (!floods) {
      interrupt->Wait(timeout_ms);
      return 0;
    }
    for (uint8_t& byte : out) byte = static_cast<uint8_t>(flooded++ % 251);
    return out.size();
  }

  std::optional<size_t> Write(ByteView data, int timeout_ms) override {
    EXPECT_EQ(timeout_ms, 5000);
    if (gate) gate->Wait(kPatienceMs);
    offered.push_back(data.size());
    data = data.first(std::min(data.size(), most_per_write));
    sent.insert(sent.end(), data.begin(), data.end());
    return data.size();
  }

  std::atomic<bool> broken = false;
  std::atomic<bool> floods = false;
  std::atomic<int> receives = 0;
  size_t flooded = 0;
  Bytes arriving;  // received once, before anything else
  const Event* gate = nullptr;
  size_t most_per_write = SIZE_MAX;
  std::vector<size_t> offered;
  Bytes sent;
};

class LinkPumpTest : public testing::Test {
 protected:
  ScriptedLink link_;
  Event gate_;
  LinkPump pump_;
};

TEST_F(LinkPumpTest, SendsInPiecesAndFinishesAShortSend) {
  link_.most_per_write = 2000;
  ASSERT_TRUE(pump_.Start(link_));
  EXPECT_TRUE(pump_.Write(bytes(ramp(5000)), kPatienceMs));
  pump_.Stop();
  EXPECT_EQ(link_.offered, (std::vector<size_t>{2048, 48, 2048, 48, 904}));
  EXPECT_EQ(hex(link_.sent), ramp(5000));
}

TEST_F(LinkPumpTest, StillSendsAWriteThatTimedOut) {
  link_.gate = &gate_;
  ASSERT_TRUE(pump_.Start(link_));
  EXPECT_TRUE(pump_.Write(bytes("01"), kPatienceMs));
  EXPECT_FALSE(pump_.Write(bytes("02"), kBrieflyMs));
  gate_.Set();
  EXPECT_TRUE(pump_.Write(bytes("03"), kPatienceMs));
  pump_.Stop();
  EXPECT_EQ(hex(link_.sent), "010203");
}

TEST_F(LinkPumpTest, SendsNoMoreAfterASendThatMovedNothing) {
  link_.most_per_write = 0;
  ASSERT_TRUE(pump_.Start(link_));
  EXPECT_TRUE(pump_.Write(bytes("01"), kPatienceMs));
  EXPECT_FALSE(pump_.Write(bytes("02"), kBrieflyMs));
  pump_.Stop();
  EXPECT_EQ(link_.offered.size(), 1);
}

TEST_F(LinkPumpTest, SleepsOnASilentLink) {
  ASSERT_TRUE(pump_.Start(link_));
  Bytes byte(1);
  EXPECT_FALSE(pump_.Read(byte, 200));
  EXPECT_LE(link_.receives, 1);
}

TEST_F(LinkPumpTest, RestsOnABrokenLinkAndNoticesItsRecovery) {
  link_.broken = true;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(pump_.Start(link_));
  ASSERT_TRUE(eventually([&] { return link_.receives >= 3; }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

  link_.floods = true;
  link_.broken = false;
  Bytes received(2);
  EXPECT_TRUE(pump_.Read(received, kPatienceMs));
}

TEST_F(LinkPumpTest, HoldsBackAFloodAndLosesNothing) {
  link_.floods = true;
  ASSERT_TRUE(pump_.Start(link_));
  ASSERT_TRUE(eventually([&] { return pump_.Available() >= LinkPump::kMostUnread; }));
  EXPECT_TRUE(pump_.Write(bytes("01"), kPatienceMs));
  EXPECT_TRUE(pump_.Write(bytes("02"), kPatienceMs));
  EXPECT_EQ(pump_.Available(), LinkPump::kMostUnread);

  Bytes received(LinkPump::kMostUnread + 5000);
  ASSERT_TRUE(pump_.Read(received, kPatienceMs));
  size_t position = 0;
  EXPECT_TRUE(
      std::ranges::all_of(received, [&](uint8_t byte) { return byte == position++ % 251; }));
}

#ifdef __SANITIZE_ADDRESS__

TEST_F(LinkPumpTest, WipesWhatPassedThroughBeforeGivingTheMemoryBack) {
  constexpr std::string_view kKey = "\x4B\x9E\x27\xD1\x06\xB8\x5C\xE3";
  constexpr std::string_view kPinBlock = "\x08\x97\x53\x18\x64\xFF\xFF\xFF";
  link_.arriving.assign(kPinBlock.begin(), kPinBlock.end());
  Bytes received(kPinBlock.size());
  const ReleasedCopies copies({kKey, kPinBlock});
  ASSERT_TRUE(copies.ok());

  ASSERT_TRUE(pump_.Start(link_));
  EXPECT_TRUE(pump_.Write(bytes_of(kKey), kPatienceMs));
  EXPECT_TRUE(pump_.Read(received, kPatienceMs));
  pump_.Stop();
  EXPECT_EQ(copies.count(), 0) << "sent and received";

  // The thread ends on a send that moves nothing, with the piece still in its buffer.
  link_.most_per_write = 0;
  ASSERT_TRUE(pump_.Start(link_));
  EXPECT_TRUE(pump_.Write(bytes_of(kKey), kPatienceMs));
  pump_.Stop();
  EXPECT_EQ(copies.count(), 0) << "not sent";
}

#endif

}  // namespace
}  // namespace sdtapi::test
