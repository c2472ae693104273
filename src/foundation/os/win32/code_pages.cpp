#include "foundation/os/code_pages.h"

#include <windows.h>

namespace sdtapi {
namespace {

constexpr UINT kGb18030 = 54936;
constexpr size_t kMostBytesPerUnit = 4;

std::u16string widen(UINT code_page, std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()),
                                  wide.data(), static_cast<int>(wide.size())));
  return {wide.begin(), wide.end()};
}

std::string narrow(UINT code_page, std::u16string_view text) {
  const std::wstring wide(text.begin(), text.end());
  std::string bytes(kMostBytesPerUnit * wide.size(), '\0');
  bytes.resize(WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()),
                                   bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr));
  return bytes;
}

}  // namespace

std::u16string os_multibyte_to_ucs2(std::string_view text) {
  std::u16string converted = widen(kGb18030, text);
  return converted.empty() ? widen(CP_ACP, text) : converted;
}

std::string os_ucs2_to_multibyte(std::u16string_view text) {
  std::string converted = narrow(kGb18030, text);
  return converted.empty() ? narrow(CP_ACP, text) : converted;
}

std::string os_ucs2_to_utf8(std::u16string_view text) { return narrow(CP_UTF8, text); }

}  // namespace sdtapi
