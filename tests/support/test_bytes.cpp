/*
 * Turns the compact notation of the tests into bytes, and bytes back into upper-case hex.
 */
#include "support/test_bytes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace sdtapi::test {

Bytes bytes(std::string_view hex) {
  Bytes all;
  while (!hex.empty()) {
    const bool quoted = hex.front() == '\'';
    // A quoted group keeps its opening quote but not the closing one, so removing one character
    // more drops that quote, or the space after a hex group. A space left after a quote gives an
    // empty group, which adds nothing.
    const std::string_view group = hex.substr(0, quoted ? hex.find('\'', 1) : hex.find(' '));
    hex.remove_prefix(std::min(group.size() + 1, hex.size()));
    if (quoted) {
      all.insert(all.end(), group.begin() + 1, group.end());
      continue;
    }

    const std::string digits(group.substr(0, group.find('*')));
    if (digits.size() % 2 != 0 ||
        digits.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
      throw std::invalid_argument("not hex: " + digits);
    }
    const bool repeated = digits.size() < group.size();
    const int times = repeated ? std::stoi(std::string(group.substr(digits.size() + 1))) : 1;
    // The index runs over all repetitions and wraps within the digits: "0102*2" reads offsets 0,
    // 2, 0, 2 and gives 01 02 01 02.
    for (size_t i = 0; i < times * digits.size(); i += 2) {
      all.push_back(
          static_cast<uint8_t>(std::stoi(digits.substr(i % digits.size(), 2), nullptr, 16)));
    }
  }
  return all;
}

std::string hex(std::span<const uint8_t> data) {
  std::string text;
  for (const uint8_t byte : data) {
    for (const int nibble : {byte / 16, byte % 16}) text += "0123456789ABCDEF"[nibble];
  }
  return text;
}

std::string ramp(size_t count, uint8_t first) {
  Bytes data(count);
  // Wraps after FF: three bytes from 0xFE are FE FF 00.
  std::iota(data.begin(), data.end(), first);
  return hex(data);
}

Bytes operator+(Bytes front, const Bytes& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

}  // namespace sdtapi::test
