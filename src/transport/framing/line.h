#pragma once

#include "foundation/byte_writer.h"
#include "foundation/bytes.h"
#include "transport/ports/port.h"

namespace sdtapi {

inline constexpr uint8_t kStx = 0x02;
inline constexpr uint8_t kEtx = 0x03;

// How the reading of an answer ended.
struct Answer {
  enum class Fault { kNone, kGarbled, kTooLong };

  static Answer Garbled() { return {Fault::kGarbled, 0}; }

  // Copies a checked payload to `out` when it fits.
  static Answer Deliver(Data payload, ByteSpan out);

  int LengthOrFailure() const { return fault == Fault::kNone ? length : -1; }

  Fault fault;
  int length;
};

// A port as a framing sees it during one exchange.
class Line {
 public:
  Line(Port& port, int timeout_ms) : port_(port), timeout_ms_(timeout_ms) {}

  Line WithTimeout(int timeout_ms) const { return {port_, timeout_ms}; }

  bool Read(ByteSpan out) const;
  bool Write(Data frame) const;

  bool WriteByte(uint8_t byte) const { return Write(ByteView(&byte, 1)); }
  bool ExpectByte(uint8_t expected) const;

  // Reads the end of a frame whose `header` announced `length` bytes: the payload, the XOR of
  // header and payload, and `end_byte`.
  Answer ReadChecked(ByteView header, size_t length, uint8_t end_byte, ByteSpan out) const;

 private:
  Port& port_;
  int timeout_ms_;
};

}  // namespace sdtapi
