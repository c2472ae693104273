#include "simulator/id_card.h"

#include <string>

namespace sdtapi::test {
namespace {

Bytes field(std::u16string text, size_t width) {
  text.resize(width, u' ');
  Bytes encoded;
  for (const char16_t unit : text) {
    encoded.push_back(static_cast<uint8_t>(unit));
    encoded.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return encoded;
}

Bytes noise(Bytes block, uint32_t seed) {
  while (block.size() < 1024) {
    seed = seed * 1664525 + 1013904223;
    block.push_back(static_cast<uint8_t>(seed >> 24));
  }
  return block;
}

}  // namespace

IdCard invented_card(int person) {
  const std::string digits = std::to_string(1000 + person).substr(1);
  const std::u16string serial(digits.begin(), digits.end());

  // No region has the code 000000.
  const Bytes text = field(u"王示例", 15) + field(u"2", 1) + field(u"01", 2) +
                     field(u"19900307", 8) + field(u"示例省示例市虚构路1号", 35) +
                     field(u"00000019900307" + serial + u"X", 18) + field(u"示例市公安局", 15) +
                     field(u"20200101", 8) + field(u"20400101", 8) + field(u"", 18);
  return {text, noise(bytes("'WLf' 00"), 2 * person), noise(bytes("'C'"), 2 * person + 1),
          field(u"示例省示例市新居街" + serial + u"号", 35)};
}

}  // namespace sdtapi::test
