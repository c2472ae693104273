#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace sdtapi {

// An integer of any type, on its way to a range check. Taking one as a parameter keeps a caller's
// negative or oversized value from being wrapped by an implicit conversion first.
class Number {
 public:
  template <std::integral T>
  constexpr Number(T value) : value_(static_cast<uint64_t>(value)) {
    if constexpr (std::is_signed_v<T>) negative_ = value < 0;
  }

  // Whether it lies in 0..limit.
  constexpr bool IsWithin(uint64_t limit) const { return !negative_ && value_ <= limit; }

  // Meaningful once IsWithin has held.
  constexpr uint64_t value() const { return value_; }
  constexpr std::size_t size() const { return static_cast<std::size_t>(value_); }

 private:
  uint64_t value_;
  bool negative_ = false;
};

}  // namespace sdtapi
