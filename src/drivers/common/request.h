#pragma once

#include "drivers/common/channel.h"
#include "drivers/common/reply.h"
#include "foundation/byte_writer.h"

namespace sdtapi {

// For the commands that outgrow kDefaultRoom.
inline constexpr size_t kLargeRoom = 8192;

// A reader command being put together, in the byte order of its series. When a field has spoiled
// it, running it gives kFailed and sends nothing. It can be run more than once.
class [[nodiscard]] Request : public Builder<Request> {
 public:
  // `room` bounds both the request and its answer, headers included.
  Request(Channel& channel, size_t room)
      : Builder(room, channel.order()), channel_(&channel), answer_room_(room) {}

  // The time-out, in place of the usual 5000 ms.
  Request& Timeout(Number milliseconds);

  // Adds the time that the reader is asked to spend to the usual 5000 ms.
  Request& Wait(Number units, int milliseconds_per_unit);

  Request& AnswerRoom(size_t room) {
    answer_room_ = room;
    return *this;
  }

  Reply Run() const;

  // Sends it and reads no answer.
  Result Send() const;

 private:
  Channel* channel_;
  size_t answer_room_;
  int timeout_ms_ = kDefaultTimeoutMs;
};

}  // namespace sdtapi
