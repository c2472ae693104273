#pragma once

#include <optional>

#include "foundation/bytes.h"
#include "foundation/os/clock.h"

namespace sdtapi {

// A device that is read and written like a file.
class ByteStream {
 public:
  ByteStream() = default;
  ByteStream(const ByteStream&) = delete;
  ByteStream& operator=(const ByteStream&) = delete;
  virtual ~ByteStream() = default;

  // One transfer: the number of bytes moved within the time-out, which may be 0, or nothing when
  // the device failed. The system has let go of the bytes by the time it returns.
  virtual std::optional<size_t> Read(ByteSpan out, int timeout_ms) = 0;
  virtual std::optional<size_t> Write(ByteView bytes, int timeout_ms) = 0;

  // As many transfers as it takes, and at least one. True when all bytes were moved.
  bool ReadAll(ByteSpan out, const Deadline& deadline) {
    return MoveAll(&ByteStream::Read, out, deadline);
  }
  bool WriteAll(ByteView bytes, const Deadline& deadline) {
    return MoveAll(&ByteStream::Write, bytes, deadline);
  }

 private:
  template <typename Span>
  bool MoveAll(std::optional<size_t> (ByteStream::*transfer)(Span, int), Span rest,
               const Deadline& deadline) {
    while (!rest.empty()) {
      const std::optional<size_t> moved = (this->*transfer)(rest, deadline.remaining_ms());
      if (!moved) return false;
      rest = rest.subspan(*moved);
      if (deadline.expired()) break;
    }
    return rest.empty();
  }
};

}  // namespace sdtapi
