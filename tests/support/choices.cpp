#include "support/choices.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace sdtapi::test {

uint8_t Choices::Byte() {
  if (input_.empty()) return 0;
  const uint8_t byte = input_.front();
  input_ = input_.subspan(1);
  return byte;
}

uint16_t Choices::Word() {
  const int high = Byte();
  return static_cast<uint16_t>(high << 8 | Byte());
}

int64_t Choices::Number() {
  constexpr std::array<int64_t, 16> kEdges{-1,      INT32_MIN, INT32_MAX, 250,    254,   255,
                                           256,     2041,      2048,      8188,   32767, 65535,
                                           0x10000, 102393,    102400,    0x20000};
  const uint8_t kind = Byte();
  if (kind < 128) return kind % 4;
  if (kind < 176) return kind - 128;
  if (kind < 216) return Byte();
  if (kind < 232) return Word() % 2100;
  if (kind < 240) return Word();
  return kEdges[kind % kEdges.size()];
}

Bytes Choices::Block(size_t count) {
  const size_t wanted = count == 0 ? 0 : 1 + Below(std::min<size_t>(count, 300));
  const size_t given = std::min(wanted, input_.size());
  Bytes block(count, given == 0 ? 0 : input_[given - 1]);
  std::copy_n(input_.begin(), given, block.begin());
  input_ = input_.subspan(given);
  return block;
}

std::string Choices::Text() {
  constexpr std::array<std::string_view, 4> kAlphabets{"0123456789ABCDEF", "0123456789",
                                                       "0123456789abcdefG .:-\xC4", ""};
  constexpr std::array<std::string_view, 4> kWords{"", "raw", "k5l", "COM1:9600"};
  const std::string_view alphabet = kAlphabets[Below(kAlphabets.size())];
  if (alphabet.empty()) return std::string(kWords[Below(kWords.size())]);
  const auto length = static_cast<size_t>(std::clamp<int64_t>(Number(), 0, 20000));
  std::string text;
  for (const uint8_t byte : Block(length < 4 ? 16 * length : length)) {
    text += alphabet[byte % alphabet.size()];
  }
  return text;
}

Bytes arbitrary_input(uint32_t seed, size_t size) {
  std::minstd_rand random(seed * 2654435761U | 1);
  Bytes input(size);
  for (uint8_t& byte : input) byte = static_cast<uint8_t>(random() >> 8);
  return input;
}

}  // namespace sdtapi::test
