#pragma once

#include "transport/framing/frame_protocol.h"
#include "transport/framing/line.h"

namespace sdtapi {

// The course of an exchange, common to all framings. It does not own the port and never purges it.
class PortFrame : public FrameProtocol {
 public:
  int Transceive(uint8_t* buffer, int length, int max_answer, int timeout_ms) final;

 protected:
  // A request whose answer comes back garbled is sent up to `attempts` times in all.
  explicit PortFrame(Port* port, int attempts = 1) : port_(*port), attempts_(attempts) {}

 private:
  virtual bool Send(const Line& line, ByteView payload) = 0;

  // Leaves `out` as it was when the answer is garbled, for the request may still be in it.
  virtual Answer Receive(const Line& line, ByteSpan out) = 0;

  Port& port_;
  int attempts_;
};

}  // namespace sdtapi
