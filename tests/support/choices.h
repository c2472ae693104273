#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "support/test_bytes.h"

namespace sdtapi::test {

// A run of arbitrary bytes, read as a series of decisions. Once it is used up, all choices are 0.
class Choices {
 public:
  explicit Choices(std::span<const uint8_t> input) : input_(input) {}

  bool empty() const { return input_.empty(); }

  uint8_t Byte();
  uint16_t Word();
  size_t Below(size_t limit) { return (limit > 256 ? Word() : Byte()) % limit; }

  // Mostly small, sometimes at the edge of a type.
  int64_t Number();

  // `count` bytes: some of the input, and the last of them repeated.
  Bytes Block(size_t count);

  // Mostly hex or decimal digits. Never a path that leaves the current directory.
  std::string Text();

 private:
  std::span<const uint8_t> input_;
};

// The same input for the same seed.
Bytes arbitrary_input(uint32_t seed, size_t size);

}  // namespace sdtapi::test
