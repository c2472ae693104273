// The layout of the zoned contact memory cards.
#pragma once

#include <cstdint>

#include "drivers/common/pieces.h"

namespace sdtapi {

// A two-zone card is moved in one command. r70 leaves every address to the card; k5 keeps to its
// 256.
inline constexpr Memory kTwoZoneCard{.piece = UINT8_MAX};

// Of the eight-zone and three-zone cards.
inline constexpr size_t kZoneCodeSize = 3;
inline constexpr size_t kZoneKeySize = 8;

// Where a card keeps one of its codes. The attempt counter, if there is one, follows it.
struct ZoneCode {
  int type = 0;
  uint16_t address = 0;
  uint8_t size = 0;
  uint8_t counter_size = 0;

  bool exists() const { return size > 0; }
};

ZoneCode two_zone_code(int type);
ZoneCode four_zone_code(int type);

}  // namespace sdtapi
