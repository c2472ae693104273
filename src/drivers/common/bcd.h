// Two decimal digits as the two nibbles of a byte: 59 is 0x59.
#pragma once

#include <cstdint>

namespace sdtapi {

// Meaningful for 0 to 99.
constexpr uint8_t to_bcd(int value) { return static_cast<uint8_t>(value + value / 10 * 6); }

constexpr uint8_t from_bcd(uint8_t bcd) {
  return static_cast<uint8_t>((bcd >> 4) * 10 + (bcd & 0x0F));
}

}  // namespace sdtapi
