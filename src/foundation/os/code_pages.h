// The system's side of the conversions in foundation/text.h. The texts hold no NUL.
#pragma once

#include <string>
#include <string_view>

namespace sdtapi {

std::u16string os_multibyte_to_ucs2(std::string_view text);
std::string os_ucs2_to_multibyte(std::u16string_view text);
std::string os_ucs2_to_utf8(std::u16string_view text);

}  // namespace sdtapi
