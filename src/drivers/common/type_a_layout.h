// The memory of a Type A memory card: 32 sectors of 4 blocks, then 8 sectors of 16. The last block
// of each sector, its trailer, holds its keys and access conditions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sdtapi {

inline constexpr size_t kCardBlockSize = 16;
inline constexpr size_t kSectorKeySize = 6;
inline constexpr int kSmallSectors = 32;
inline constexpr int kSectorCount = 40;

// Past the last sector this is above 255, and so fits no command.
constexpr int first_block_of(int sector) {
  return sector < kSmallSectors ? sector * 4 : 128 + (sector - kSmallSectors) * 16;
}

// Meaningful below kSectorCount.
constexpr uint8_t trailer_of(int sector) {
  return static_cast<uint8_t>(first_block_of(sector + 1) - 1);
}

constexpr uint8_t sector_of(uint8_t block) {
  return static_cast<uint8_t>(block < 128 ? block / 4 : kSmallSectors + (block - 128) / 16);
}

}  // namespace sdtapi
