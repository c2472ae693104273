// Bytes written as hex text. Independent of the library's own conversions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sdtapi::test {

using Bytes = std::vector<uint8_t>;

// Spaces only part groups. "AA*3" is AA AA AA, and 'ab' in single quotes is 61 62.
Bytes bytes(std::string_view hex);

// Upper case, without spaces.
std::string hex(std::span<const uint8_t> data);

// `count` bytes that rise from `first`, as hex text.
std::string ramp(size_t count, uint8_t first = 0);

Bytes operator+(Bytes front, const Bytes& back);

}  // namespace sdtapi::test
