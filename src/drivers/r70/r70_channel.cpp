#include "drivers/r70/r70_channel.h"

#include "foundation/os/random.h"

namespace sdtapi {

R70Channel::R70Channel(Port& port, FrameProtocol& frame, int& last_status)
    : Channel(port, frame, ByteOrder::kBigEndian, last_status) {
  // A random start keeps a late answer to an earlier open from passing as ours. Any start works.
  if (!fill_random({&sequence_, 1})) sequence_ = 0;
}

Request R70Channel::Command(uint16_t word, size_t room) {
  Request request(*this, room);
  request.U16(word).U8(0);
  return request;
}

void R70Channel::Stamp(ByteSpan request) { request[2] = ++sequence_; }

uint16_t R70Channel::ReadHeader(ByteReader& answer, bool solicited) {
  const uint16_t status = answer.U16();
  const uint8_t echo = answer.U8();
  answer.Require(!solicited || echo == sequence_);
  return status;
}

}  // namespace sdtapi
