#include "drivers/common/request.h"

#include <climits>

namespace sdtapi {

Request& Request::Timeout(Number milliseconds) {
  timeout_ms_ = static_cast<int>(milliseconds.value());
  return Require(milliseconds.IsWithin(INT_MAX));
}

Request& Request::Wait(Number units, int milliseconds_per_unit) {
  return Require(units.IsWithin(INT_MAX))
      .Timeout(kDefaultTimeoutMs + units.value() * milliseconds_per_unit);
}

Reply Request::Run() const {
  return ok() ? channel_->Exchange(view(), answer_room_, timeout_ms_) : Reply(kFailed);
}

Result Request::Send() const { return ok() ? channel_->Send(view(), timeout_ms_) : kFailed; }

}  // namespace sdtapi
