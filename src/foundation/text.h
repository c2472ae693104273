// Text in three encodings: multibyte (GB18030, or the ANSI code page where Windows lacks that),
// UCS-2 and UTF-8.
#pragma once

#include <cstdarg>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sdtapi {

// Each conversion stops at the first NUL and gives the empty text when it cannot be done.
std::u16string multibyte_to_ucs2(std::string_view text);
std::string ucs2_to_multibyte(std::u16string_view text);
std::string ucs2_to_utf8(std::u16string_view text);

template <typename Char>
constexpr std::basic_string_view<Char> up_to_nul(std::basic_string_view<Char> text) {
  return text.substr(0, text.find(Char{}));
}

// A caller's text, read no further than its terminator or `limit` characters. Null reads as empty.
std::string_view text_within(const char* text, size_t limit);

// The text without the spaces, and no other white space, at both its ends.
std::string_view trim(std::string_view text);
std::u16string_view trim_ucs2(std::u16string_view text);

// ASCII letters only, whatever locale the host program has set.
constexpr char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Keeps empty pieces, so there is always one more piece than delimiters.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

inline std::string int_to_string(int value) { return std::to_string(value); }

// The text without the white space and plus sign that may stand before a number.
std::string_view from_number_on(std::string_view text);

// The decimal number that the text begins with; 0 when there is none or it does not fit.
int string_to_int(std::string_view text);

// The printf formats.
[[gnu::format(printf, 1, 2)]] std::string print(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vprint(const char* format, va_list arguments);

// The value of `key`, or the empty text.
std::string map_get(const std::map<std::string, std::string>& map, const std::string& key);

}  // namespace sdtapi
