#include "foundation/text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "foundation/os/code_pages.h"

namespace sdtapi {
namespace {

template <typename Char>
std::basic_string_view<Char> trim_spaces(std::basic_string_view<Char> text) {
  while (text.starts_with(Char{' '})) text.remove_prefix(1);
  while (text.ends_with(Char{' '})) text.remove_suffix(1);
  return text;
}

}  // namespace

std::u16string multibyte_to_ucs2(std::string_view text) {
  return os_multibyte_to_ucs2(up_to_nul(text));
}

std::string ucs2_to_multibyte(std::u16string_view text) {
  return os_ucs2_to_multibyte(up_to_nul(text));
}

std::string ucs2_to_utf8(std::u16string_view text) { return os_ucs2_to_utf8(up_to_nul(text)); }

std::string_view text_within(const char* text, size_t limit) {
  if (!text) return {};
  size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return {text, length};
}

std::string_view trim(std::string_view text) { return trim_spaces(text); }
std::u16string_view trim_ucs2(std::u16string_view text) { return trim_spaces(text); }

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(delimiter);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + delimiter.size());
  }
}

std::string_view from_number_on(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  return text.substr(text.starts_with('+') ? 1 : 0);
}

int string_to_int(std::string_view text) {
  text = from_number_on(text);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string print(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = vprint(format, arguments);
  va_end(arguments);
  return text;
}

std::string vprint(const char* format, va_list arguments) {
  va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(std::max(length, 0), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

std::string map_get(const std::map<std::string, std::string>& map, const std::string& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? std::string() : entry->second;
}

}  // namespace sdtapi
