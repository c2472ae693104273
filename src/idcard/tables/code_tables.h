// The names behind the codes that identity cards hold. A code must match exactly: it is neither
// trimmed nor folded to upper case.
#pragma once

#include <string_view>

namespace sdtapi {

// 男 for a code that begins with "1", 女 for any other.
std::u16string_view gender_text(std::u16string_view code);

// The two digits of GB 3304. 无 for an unknown code.
std::u16string_view nation_text(std::u16string_view code);

// The three letters of ISO 3166-1. 无 for an unknown code.
std::u16string_view country_text(std::u16string_view code);

}  // namespace sdtapi
