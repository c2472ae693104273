#pragma once

#include "transport/framing/port_frame.h"

namespace sdtapi {

// No framing. The answer is whatever arrives until the line falls silent for 500 ms, so a reader
// that says nothing gives 0, not -1.
class RawFrame final : public PortFrame {
 public:
  explicit RawFrame(Port* port) : PortFrame(port) {}

 private:
  bool Send(const Line& line, ByteView payload) override { return line.Write(payload); }
  Answer Receive(const Line& line, ByteSpan out) override;
};

}  // namespace sdtapi
