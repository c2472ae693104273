#include "transport/framing/line.h"

#include <algorithm>

#include "foundation/buffer.h"
#include "foundation/os/clock.h"

namespace sdtapi {

Answer Answer::Deliver(Data payload, ByteSpan out) {
  if (!payload.ok()) return Garbled();
  if (payload.size() > out.size()) return {Fault::kTooLong, 0};
  std::ranges::copy(payload.view(), out.begin());
  return {Fault::kNone, static_cast<int>(payload.size())};
}

bool Line::Read(ByteSpan out) const {
  return port_.Read(out.data(), static_cast<int>(out.size()), timeout_ms_);
}

bool Line::Write(Data frame) const {
  return frame.ok() &&
         port_.Write(frame.view().data(), static_cast<int>(frame.size()), timeout_ms_);
}

bool Line::ExpectByte(uint8_t expected) const {
  uint8_t byte = 0;
  return Read({&byte, 1}) && byte == expected;
}

Answer Line::ReadChecked(ByteView header, size_t length, uint8_t end_byte, ByteSpan out) const {
  constexpr size_t kTrailerSize = 2;

  // The reader's word never sizes the buffer: a frame too long for the caller passes through it
  // in pieces, all within one time-out, so that the line is left clean.
  Buffer buffer(std::min(length, std::max(out.size(), kDefaultRoom)) + kTrailerSize);
  if (!buffer.data()) return Answer::Garbled();
  const Deadline deadline(timeout_ms_);
  uint8_t check = xor_check(header);
  ByteSpan piece;
  int timeout_ms = timeout_ms_;
  for (size_t left = length + kTrailerSize; left > 0; left -= piece.size()) {
    piece = buffer.span().first(std::min(left, buffer.size()));
    if (!WithTimeout(timeout_ms).Read(piece)) return Answer::Garbled();
    check ^= xor_check(piece);
    timeout_ms = deadline.remaining_ms();
    if (timeout_ms == 0 && left > piece.size()) return Answer::Garbled();
  }

  // A right check byte cancels all before it, which leaves the end byte.
  if (piece.back() != end_byte || check != end_byte) return Answer::Garbled();
  if (length > out.size()) return {Answer::Fault::kTooLong, 0};
  return Answer::Deliver(buffer.view().first(length), out);
}

}  // namespace sdtapi
