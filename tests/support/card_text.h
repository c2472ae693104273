// The text blocks of invented identity cards.
#pragma once

#include <string>
#include <vector>

#include "support/test_bytes.h"

namespace sdtapi::test {

struct CardField {
  size_t width;
  std::u16string text;
};
using CardText = std::vector<CardField>;

inline CardText resident_text() {
  return {{15, u"汉名"},    {1, u"1"},        {2, u"02"},
          {8, u"19900102"}, {35, u" 中国 1"}, {18, u"00000019900102003X"},
          {15, u"其他"},    {8, u"20200304"}, {8, u"长期"},
          {18, u""}};
}

// Each field filled up with spaces, low byte first.
inline Bytes text_block(const CardText& fields) {
  Bytes block;
  for (CardField field : fields) {
    field.text.resize(field.width, u' ');
    for (const char16_t unit : field.text) {
      block.push_back(static_cast<uint8_t>(unit));
      block.push_back(static_cast<uint8_t>(unit >> 8));
    }
  }
  return block;
}

inline Bytes length16(const Bytes& data) {
  return {static_cast<uint8_t>(data.size() >> 8), static_cast<uint8_t>(data.size())};
}

// What a reader gives for a whole card.
inline Bytes card_data(const Bytes& text, const Bytes& photo) {
  return bytes("A1A2A3") + length16(text) + length16(photo) + text + photo;
}

}  // namespace sdtapi::test
