/*
 * Tests the byte helpers: hex and Base64 conversion, building and reading packets, and the byte
 * queue. Much of it concerns failure, where a bad input must leave a defined state behind.
 */
#include "foundation/bytes.h"

#include <gtest/gtest.h>

#include "foundation/byte_queue.h"
#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "support/released_memory.h"
#include "support/test_bytes.h"

namespace sdtapi::test {
namespace {

TEST(Hex, ConvertsUntilTheFirstBadPair) {
  struct Case {
    const char* text;
    int count;
    const char* written;
  };
  // The result counts the pairs converted before a bad one or the end of `out`, so "010203" gives
  // 2. An odd number of digits gives -1 and writes nothing; the EE filler shows which bytes were
  // left alone.
  for (const Case& c :
       {Case{"0a1B", 2, "0A1B"}, Case{"0a1", -1, "EEEE"}, Case{"12G4", 1, "12EE"},
        Case{"124G", 1, "12EE"}, Case{"-1+2", 0, "EEEE"}, Case{"010203", 2, "0102"}}) {
    Bytes out = bytes("EEEE");
    EXPECT_EQ(hex_to_bytes(c.text, out), c.count) << c.text;
    EXPECT_EQ(hex(out), c.written) << c.text;
  }
}

TEST(Base64, PadsAsRfc4648Does) {
  EXPECT_EQ(base64_encode({}), "");
  EXPECT_EQ(base64_encode(bytes_of("foob")), "Zm9vYg==");
  EXPECT_EQ(base64_encode(bytes_of("fooba")), "Zm9vYmE=");
  // These 24 bits split into 62, 62, 63 and 63, the two values whose characters differ between
  // Base64 alphabets.
  EXPECT_EQ(base64_encode(bytes("FBEFFF")), "++//");
}

TEST(Packet, WritesFieldsInEitherOrder) {
  Packet packet;
  // The order applies only to fields added after it. The check covers the bytes from index 6 on:
  // 01 ^ 00 ^ 41 = 40.
  packet.U16(0x0102).Order(ByteOrder::kLittleEndian).U32(0x03040506).Counted16("A").XorCheck(6);
  EXPECT_EQ(hex(packet.view()), "01020605040301004140");
}

TEST(Packet, IsSpoiledByWhatDoesNotFit) {
  // One byte more than a one-byte count or a Packet(255) can take.
  const Bytes data(256);
  const Packet spoiled = Packet().U8(256);
  for (int index = 0;
       const Packet& packet :
       {Packet().U16(-1), Packet().U32(int64_t{1} << 32), Packet().Counted8(data),
        Packet(255).Bytes(data), Packet().Bytes(data.data(), -1), Packet().Bytes(nullptr, 1),
        Packet().Padded("abc", 2, 0), Packet().Hex("AB", 2), Packet().Hex(nullptr, 1),
        Packet().Counted8(spoiled).U8(1)}) {
    EXPECT_FALSE(packet.ok()) << index;
    EXPECT_EQ(packet.size(), 0U) << index++;
  }
  // A packet may be filled to its exact limit, and a null pointer is accepted with length 0.
  EXPECT_TRUE(Packet(256).Bytes(data).Bytes(nullptr, 0).ok());
}

TEST(ByteReader, StaysFailed) {
  const Bytes data = bytes("010203");
  ByteReader reader(data);
  EXPECT_EQ(reader.U16(), 0x0102);
  EXPECT_EQ(reader.U16(), 0);
  // One byte is still unread, but the failed U16 before it makes later reads give 0.
  EXPECT_EQ(reader.U8(), 0);
  EXPECT_FALSE(reader.ok());
}

TEST(ByteQueue, HandsOutAllOrNothingInOrder) {
  ByteQueue queue;
  queue.Push(bytes("0102030405"));
  Bytes out(3);
  EXPECT_TRUE(queue.Pop(out));
  // Two bytes are left for a request of three: `out` keeps its old contents and both bytes stay
  // queued for the next Pop.
  EXPECT_FALSE(queue.Pop(out));
  EXPECT_EQ(hex(out), "010203");
  queue.Push(bytes("0607"));
  EXPECT_TRUE(queue.Pop(out));
  EXPECT_EQ(hex(out), "040506");
  EXPECT_EQ(queue.Count(), 1);
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
}

#ifdef __SANITIZE_ADDRESS__

TEST(ByteQueue, WipesWhatItHeldBeforeGivingTheMemoryBack) {
  // Contains no zero byte, which would cut the string_view short.
  constexpr std::string_view kKey = "\x4B\x9E\x27\xD1\x06\xB8\x5C\xE3";
  const ByteView key = bytes_of(kKey);
  const ReleasedCopies copies({kKey});
  ASSERT_TRUE(copies.ok());
  {
    ByteQueue queue;
    queue.Push(key);
  }
  EXPECT_EQ(copies.count(), 0) << "destroyed";

  ByteQueue queue;
  queue.Push(key);
  queue.Clear();
  // Outgrows the old buffer, so the memory that once held the key is released while the queue
  // lives on.
  queue.Push(bytes(ramp(100)));
  EXPECT_EQ(copies.count(), 0) << "cleared, then grown";
}

#endif

}  // namespace
}  // namespace sdtapi::test
