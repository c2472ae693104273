#pragma once

#include "foundation/bytes.h"
#include "foundation/number.h"

namespace sdtapi {

// A bounds-checked cursor over bytes that it does not own. The first failure sticks: from then on
// numbers read as 0 and views as empty, so one look at ok() after the last read is enough.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes, ByteOrder order = ByteOrder::kBigEndian)
      : unread_(bytes), order_(order) {}

  bool ok() const { return ok_; }
  size_t remaining() const { return unread_.size(); }

  // The unread bytes, left unread.
  ByteView Peek() const { return unread_; }

  ByteView Take(Number count);
  ByteView TakeRest() { return Take(remaining()); }

  uint8_t U8();
  uint16_t U16() { return U16(order_); }
  uint16_t U16(ByteOrder order);
  uint32_t U32() { return U32(order_); }
  uint32_t U32(ByteOrder order);

  // Fails unless `condition` holds.
  void Require(bool condition);

  // Reads bytes that must equal `expected`.
  void Expect(ByteView expected);

  // Drops all but the next `count` bytes, which must be there: steps into a nested frame.
  void Narrow(Number count) { unread_ = Take(count); }

 private:
  ByteView unread_;
  ByteOrder order_;
  bool ok_ = true;
};

}  // namespace sdtapi
