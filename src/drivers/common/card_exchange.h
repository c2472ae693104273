// For flows that talk to a card through another operation of the device.
#pragma once

#include <type_traits>
#include <utility>

#include "drivers/common/reply.h"
#include "drivers/reader_device.h"
#include "foundation/byte_writer.h"

namespace sdtapi {

// An operation that takes a command to a card and brings back its answer.
template <typename Length, typename... Options>
using CardExchange = Result (ReaderDevice::*)(Handle, Length, const uint8_t*, Length*, uint8_t*,
                                              Options...);

// `room` is what the operation needs for its answer, and `options` are its last arguments.
template <typename Length, typename... Options>
Reply ask_card(ReaderDevice& device, CardExchange<Length, Options...> exchange, Data command,
               size_t room, std::type_identity_t<Options>... options) {
  Buffer answer(room);
  if (!command.ok() || !std::in_range<Length>(command.size()) || !answer.data()) {
    return Reply(kFailed);
  }
  Length length = 0;
  const Result result =
      (device.*exchange)(0, static_cast<Length>(command.size()), command.view().data(), &length,
                         answer.data(), options...);
  return {result, std::move(answer), length};
}

}  // namespace sdtapi
