/*
 * Routes the numeric and comparing reads through Take, which yields exactly the bytes asked for or
 * marks the reader as failed.
 */
#include "foundation/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace sdtapi {
namespace {

template <typename T>
T load(ByteView bytes) {
  T value = 0;
  // A failed Take gives an empty view, so the value stays 0. Copying also spares the input any
  // alignment requirement.
  if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

ByteView ByteReader::Take(Number count) {
  Require(count.IsWithin(remaining()));
  if (!ok_) return {};
  const ByteView taken = unread_.first(count.size());
  unread_ = unread_.subspan(count.size());
  return taken;
}

uint8_t ByteReader::U8() { return load<uint8_t>(Take(1)); }
uint16_t ByteReader::U16(ByteOrder order) { return in_order(order, load<uint16_t>(Take(2))); }
uint32_t ByteReader::U32(ByteOrder order) { return in_order(order, load<uint32_t>(Take(4))); }

void ByteReader::Require(bool condition) {
  if (condition) return;
  ok_ = false;
  // With nothing left unread, remaining() and Peek() show the failure too.
  unread_ = {};
}

void ByteReader::Expect(ByteView expected) {
  Require(std::ranges::equal(Take(expected.size()), expected));
}

}  // namespace sdtapi
