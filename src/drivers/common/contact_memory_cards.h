// The sizes of the contact memory cards.
#pragma once

#include <bit>

#include "drivers/common/pieces.h"
#include "drivers/common/reply.h"

namespace sdtapi {

inline constexpr Memory kCard256{256};
inline constexpr Memory kCard1K{1024};
inline constexpr Memory kEeprom2K{2048};
inline constexpr Memory kEeprom8K{8192};

inline constexpr size_t kCode256Size = 3;
inline constexpr size_t kCode1KSize = 2;

// The bits of the counter byte that each card uses.
inline constexpr unsigned kCounter256 = 0x07;
inline constexpr unsigned kCounter1K = 0xFF;

// A card clears one bit of its counter for each wrong code.
inline Result attempts_left(Reply reply, unsigned counter_bits) {
  return reply.ResultOr(static_cast<Result>(std::popcount(reply.U8() & counter_bits)));
}

}  // namespace sdtapi
