#include "transport/framing/port_frame.h"

namespace sdtapi {

int PortFrame::Transceive(uint8_t* buffer, int length, int max_answer, int timeout_ms) {
  if (length < 0 || max_answer < 0) return -1;
  if (!buffer) return length == 0 && max_answer == 0 ? 0 : -1;

  const Line line(port_, timeout_ms);
  for (int attempt = 1;; ++attempt) {
    if (length > 0 && !Send(line, ByteView(buffer, length))) return -1;
    if (max_answer == 0) return 0;
    const Answer answer = Receive(line, ByteSpan(buffer, max_answer));
    const bool again = answer.fault == Answer::Fault::kGarbled && length > 0 && attempt < attempts_;
    if (!again) return answer.LengthOrFailure();
  }
}

}  // namespace sdtapi
