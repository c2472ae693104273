#pragma once

#include "drivers/common/request.h"

namespace sdtapi {

// Request: command word, sequence byte, parameters. Answer: status word, the same sequence byte,
// data. Numbers are big-endian.
class R70Channel final : public Channel {
 public:
  R70Channel(Port& port, FrameProtocol& frame, int& last_status);

  Request Command(uint16_t word, size_t room);

 private:
  void Stamp(ByteSpan request) override;
  uint16_t ReadHeader(ByteReader& answer, bool solicited) override;

  uint8_t sequence_ = 0;  // of the request sent last
};

}  // namespace sdtapi
