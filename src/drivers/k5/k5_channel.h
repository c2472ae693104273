#pragma once

#include "drivers/common/request.h"

namespace sdtapi {

// Request: command byte, parameters. Answer: status byte, data. Numbers are little-endian.
class K5Channel final : public Channel {
 public:
  K5Channel(Port& port, FrameProtocol& frame, int& last_status)
      : Channel(port, frame, ByteOrder::kLittleEndian, last_status) {}

  Request Command(uint8_t code, size_t room) {
    Request request(*this, room);
    request.U8(code);
    return request;
  }

 private:
  uint16_t ReadHeader(ByteReader& answer, bool) override { return answer.U8(); }
};

}  // namespace sdtapi
