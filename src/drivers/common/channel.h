#pragma once

#include <optional>

#include "drivers/common/reply.h"
#include "transport/framing/frame_protocol.h"
#include "transport/ports/port.h"

namespace sdtapi {

inline constexpr int kDefaultTimeoutMs = 5000;

// Carries commands to a reader over one framing. Each series adds the header of its answers.
class Channel {
 public:
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  ByteOrder order() const { return order_; }

  // Discards stale input, sends the request and takes an answer of up to `room` bytes.
  Reply Exchange(ByteView request, size_t room, int timeout_ms);

  // The two halves of an exchange. Receive discards nothing: the answer may be there already.
  Result Send(ByteView request, int timeout_ms);
  Reply Receive(int timeout_ms = kDefaultTimeoutMs);

 protected:
  Channel(Port& port, FrameProtocol& frame, ByteOrder order, int& last_status)
      : port_(port), frame_(frame), order_(order), last_status_(last_status) {}
  ~Channel() = default;

 private:
  // Fills in what changes each time a request is sent.
  virtual void Stamp(ByteSpan /*request*/) {}

  // Reads the header and returns the status; fails `answer` when the header is wrong. An answer
  // is `solicited` when it belongs to the request stamped last.
  virtual uint16_t ReadHeader(ByteReader& answer, bool solicited) = 0;

  // The framing's result; the answer is in `buffer`.
  int Transceive(Buffer& buffer, ByteView request, size_t room, int timeout_ms);

  Port& port_;
  FrameProtocol& frame_;
  ByteOrder order_;
  int& last_status_;
};

}  // namespace sdtapi
