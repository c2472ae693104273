/*
 * Converts between bytes and text, and supplies the XOR and wiping helpers that the ciphers,
 * buffers and frame code build on.
 */
#include "foundation/bytes.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <numeric>

namespace sdtapi {

int hex_to_bytes(std::string_view text, ByteSpan out) {
  if (text.size() % 2 != 0) return -1;
  int count = 0;
  for (uint8_t& byte : out.first(std::min(out.size(), text.size() / 2))) {
    const char* pair = &text[2 * count];
    uint8_t value = 0;
    // Parsing stops at the first character that is no hex digit: "4G" ends one short of pair + 2,
    // so the byte is not stored.
    if (std::from_chars(pair, pair + 2, value, 16).ptr != pair + 2) break;
    byte = value;
    ++count;
  }
  return count;
}

size_t bytes_to_hex(ByteView bytes, char* out) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (const uint8_t byte : bytes) {
    *out++ = kDigits[byte >> 4];
    *out++ = kDigits[byte & 0x0F];
  }
  return 2 * bytes.size();
}

uint8_t xor_check(ByteView bytes) {
  return std::accumulate(bytes.begin(), bytes.end(), uint8_t{0}, std::bit_xor<>());
}

// The length comes from `bytes` alone, so a longer mask is fine; aes_cmac8 passes the whole
// remaining message.
void xor_with(ByteSpan bytes, ByteView mask) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= mask[i];
}

std::string base64_encode(ByteView bytes) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t present = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < present ? bytes[start + i] : 0);
    for (size_t i = 0; i < 4; ++i) {
      // Missing bytes count as zero bits: the single byte 0x4D makes the group 0x4D0000, giving
      // "TQ" and two "=".
      text += i <= present ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
    }
  }
  return text;
}

void wipe(ByteSpan bytes) {
  // The pointer is volatile, so the compiler cannot assume that it still points to memset.
  void* (*const volatile unremovable_memset)(void*, int, size_t) = std::memset;
  if (!bytes.empty()) unremovable_memset(bytes.data(), 0, bytes.size());
}

}  // namespace sdtapi
