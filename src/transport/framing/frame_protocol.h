#pragma once

#include <cstdint>

namespace sdtapi {

// Wraps a command in the frame that a reader's line expects, and unwraps the answer.
class FrameProtocol {
 public:
  FrameProtocol() = default;
  FrameProtocol(const FrameProtocol&) = delete;
  FrameProtocol& operator=(const FrameProtocol&) = delete;
  virtual ~FrameProtocol() = default;

  // Sends the first `length` bytes of `buffer` and overwrites them with the answer, of at most
  // `max_answer` bytes. Returns the answer's length, or -1. A length of 0 only receives, a
  // `max_answer` of 0 only sends. Each read and write of the port gets the whole time-out.
  virtual int Transceive(uint8_t* buffer, int length, int max_answer, int timeout_ms) = 0;
};

}  // namespace sdtapi
