#pragma once

#include <array>

#include "foundation/bytes.h"

namespace sdtapi {

// Bytes that begin as zeros and end as zeros: keys, what they are derived from, and card data.
template <size_t kSize>
class Secret : public std::array<uint8_t, kSize> {
 public:
  Secret() : std::array<uint8_t, kSize>{} {}
  Secret(const std::array<uint8_t, kSize>& bytes) : std::array<uint8_t, kSize>(bytes) {}
  Secret(const Secret&) = default;
  Secret& operator=(const Secret&) = default;
  ~Secret() { wipe(*this); }
};

// Compares in a time that does not tell where the first difference lies.
inline bool secrets_equal(ByteView a, ByteView b) {
  if (a.size() != b.size()) return false;
  volatile unsigned differences = 0;
  for (size_t i = 0; i < a.size(); ++i) differences = differences | (a[i] ^ b[i]);
  return differences == 0;
}

}  // namespace sdtapi
