#include "drivers/common/channel.h"

#include <algorithm>

namespace sdtapi {

Reply Channel::Exchange(ByteView request, size_t room, int timeout_ms) {
  Buffer buffer;
  const int length = Transceive(buffer, request, room, timeout_ms);
  Reply reply(length < 0 ? kFailed : kOk, std::move(buffer), length, order_);
  reply.arrived_ = length >= 0;

  const uint16_t status = ReadHeader(reply, !request.empty());
  if (reply.result() != kOk) return reply;
  last_status_ = status;
  reply.status_ = status;
  reply.result_ = status == 0 ? kOk : kRefused;
  return reply;
}

Result Channel::Send(ByteView request, int timeout_ms) {
  Buffer buffer;
  return Transceive(buffer, request, 0, timeout_ms) < 0 ? kFailed : kOk;
}

Reply Channel::Receive(int timeout_ms) { return Exchange({}, kDefaultRoom, timeout_ms); }

int Channel::Transceive(Buffer& buffer, ByteView request, size_t room, int timeout_ms) {
  buffer = Buffer(std::max(request.size(), room));
  if (!buffer.data()) return -1;
  if (!request.empty()) {
    std::ranges::copy(request, buffer.data());
    Stamp(buffer.span());
    port_.Purge();
  }
  return frame_.Transceive(buffer.data(), static_cast<int>(request.size()), static_cast<int>(room),
                           timeout_ms);
}

}  // namespace sdtapi
