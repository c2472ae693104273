#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "drivers/result.h"
#include "foundation/number.h"

namespace sdtapi {

// A memory that is moved in several commands.
struct Memory {
  uint64_t size = UINT64_MAX;  // address + length must not pass it
  size_t piece = 192;
};

// Calls `transfer(address, bytes)` for each piece of `data`, in rising order, and stops at the
// first failure; the pieces before it stay done. A range outside the memory gives kFailed at once.
template <typename Byte, typename Transfer>
Result in_pieces(const Memory& memory, Number address, Number length, Byte* data,
                 Transfer transfer) {
  if (!address.IsWithin(memory.size) || !length.IsWithin(memory.size - address.value()) ||
      !length.IsWithin(data ? PTRDIFF_MAX : 0)) {
    return kFailed;
  }
  for (size_t done = 0; done < length.size(); done += memory.piece) {
    const std::span<Byte> piece(data + done, std::min(memory.piece, length.size() - done));
    if (const Result result = transfer(address.value() + done, piece); result != kOk) return result;
  }
  return kOk;
}

}  // namespace sdtapi
