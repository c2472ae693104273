#include "transport/framing/raw_frame.h"

namespace sdtapi {

Answer RawFrame::Receive(const Line& line, ByteSpan out) {
  constexpr int kGapMs = 500;
  const Line after_first = line.WithTimeout(kGapMs);
  size_t count = 0;
  while (count < out.size() && (count == 0 ? line : after_first).Read(out.subspan(count, 1))) {
    ++count;
  }
  return {Answer::Fault::kNone, static_cast<int>(count)};
}

}  // namespace sdtapi
