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

  // Whether the range lies inside it, and the caller has given memory for its bytes.
  bool Holds(Number address, Number length, const uint8_t* data) const {
    return address.IsWithin(size) && length.IsWithin(size - address.value()) &&
           length.IsWithin(data ? PTRDIFF_MAX : 0);
  }
};

// What a card's EEPROM programs in one go. A write that crosses a page's end wraps to its start.
inline constexpr size_t kPageSize = 8;

// Calls `transfer(address, bytes)` for each piece of `data`, in rising order, and stops at the
// first failure; the pieces before it stay done. A range outside the memory gives kFailed at once.
template <typename Byte, typename Transfer>
Result in_pieces(const Memory& memory, Number address, Number length, Byte* data,
                 Transfer transfer) {
  if (!memory.Holds(address, length, data)) return kFailed;
  for (size_t done = 0; done < length.size(); done += memory.piece) {
    const std::span<Byte> piece(data + done, std::min(memory.piece, length.size() - done));
    if (const Result result = transfer(address.value() + done, piece); result != kOk) return result;
  }
  return kOk;
}

// Calls `write(address, bytes)` for the bytes before the first page boundary, if there are any,
// and then for all that start at it. Fails as in_pieces does.
template <typename Write>
Result in_aligned_runs(const Memory& memory, Number address, Number length, const uint8_t* data,
                       Write write) {
  if (!memory.Holds(address, length, data)) return kFailed;
  const std::span bytes(data, length.size());
  const size_t to_boundary = (kPageSize - address.size() % kPageSize) % kPageSize;
  const size_t head = std::min(to_boundary, bytes.size());
  const Result result = head > 0 ? write(address.value(), bytes.first(head)) : kOk;
  if (result != kOk || head == bytes.size()) return result;
  return write(address.value() + head, bytes.subspan(head));
}

}  // namespace sdtapi
