// Byte order, hex text, check bytes and base64.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sdtapi {

using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

enum class ByteOrder { kBigEndian, kLittleEndian };

constexpr bool host_is_big_endian() { return std::endian::native == std::endian::big; }
constexpr bool host_is_little_endian() { return !host_is_big_endian(); }

constexpr uint16_t swap16(uint16_t value) { return std::rotl(value, 8); }
constexpr uint32_t swap32(uint32_t value) {
  return uint32_t{swap16(static_cast<uint16_t>(value))} << 16 |
         swap16(static_cast<uint16_t>(value >> 16));
}

// Turns a value whose bytes lie in the host's order into one whose bytes lie in `order`, or back.
constexpr uint16_t in_order(ByteOrder order, uint16_t value) {
  return (order == ByteOrder::kLittleEndian) == host_is_little_endian() ? value : swap16(value);
}
constexpr uint32_t in_order(ByteOrder order, uint32_t value) {
  return (order == ByteOrder::kLittleEndian) == host_is_little_endian() ? value : swap32(value);
}

inline ByteView bytes_of(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view text_of(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Converts pairs of hex digits of either case until a pair is malformed or `out` is full. Returns
// the number of bytes written, or -1 for a text of odd length.
int hex_to_bytes(std::string_view text, ByteSpan out);

// Writes two upper-case digits per byte and no terminator. Returns the number of characters.
size_t bytes_to_hex(ByteView bytes, char* out);

uint8_t xor_check(ByteView bytes);

// XORs `mask`, which is at least as long, over `bytes`.
void xor_with(ByteSpan bytes, ByteView mask);

std::string base64_encode(ByteView bytes);

// Zeroes memory in a way that the compiler does not drop as a dead store.
void wipe(ByteSpan bytes);

}  // namespace sdtapi
