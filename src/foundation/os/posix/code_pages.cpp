/*
 * Converts between GB18030, UTF-16 and UTF-8 with iconv, through one template that works on its
 * own copy of the text.
 */
#include "foundation/os/code_pages.h"

#include <iconv.h>

#include <cstdint>

namespace sdtapi {
namespace {

// Like Windows, puts a replacement character where the input is malformed.
template <typename To, typename From>
std::basic_string<To> convert(const char* to, const char* from, std::basic_string<From> text) {
  iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<intptr_t>(converter) == -1) return {};

  std::basic_string<To> converted;
  char* in = reinterpret_cast<char*>(text.data());
  size_t in_left = text.size() * sizeof(From);
  while (in_left > 0) {
    // Four elements for each input byte are more than these conversions need, so iconv stops early
    // because of the input, not for lack of room.
    std::basic_string<To> piece(4 * in_left, To{});
    char* out = reinterpret_cast<char*>(piece.data());
    size_t out_left = piece.size() * sizeof(To);
    iconv(converter, &in, &in_left, &out, &out_left);
    converted.append(piece, 0, piece.size() - out_left / sizeof(To));
    if (in_left == 0) break;
    // iconv has stopped at the bad character. Skipping one input unit for each '?' makes sure that
    // the loop ends.
    converted += To{'?'};
    in += sizeof(From);
    in_left -= sizeof(From);
  }
  iconv_close(converter);
  return converted;
}

}  // namespace

std::u16string os_multibyte_to_ucs2(std::string_view text) {
  // Naming the byte order keeps iconv from putting a byte-order mark in front.
  return convert<char16_t>("UTF-16LE", "GB18030", std::string(text));
}

std::string os_ucs2_to_multibyte(std::u16string_view text) {
  return convert<char>("GB18030", "UTF-16LE", std::u16string(text));
}

std::string os_ucs2_to_utf8(std::u16string_view text) {
  return convert<char>("UTF-8", "UTF-16LE", std::u16string(text));
}

}  // namespace sdtapi
