// The printed data of an identity card: 128 UCS-2 characters, low byte first, in fields of fixed
// width that are filled up with spaces. A layout lists those widths.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/bytes.h"

namespace sdtapi {

inline constexpr size_t kTextBlockSize = 256;

inline constexpr std::array<size_t, 10> kResidentLayout{
    15,  // name
    1,   // gender code
    2,   // nation code
    8,   // date of birth
    35,  // address
    18,  // identity number
    15,  // issuing authority
    8,   // start of validity
    8,   // end of validity
    18,  // rest
};

// The foreigner's permanent-residence card.
inline constexpr std::array<size_t, 12> kForeignerLayout{
    60,  // English name
    1,   // gender code
    15,  // card number
    3,   // country or region code
    15,  // Chinese name
    8,   // start of validity
    8,   // end of validity
    8,   // date of birth
    2,   // version
    4,   // authority code
    1,   // card type
    3,   // rest
};

inline constexpr std::array<size_t, 14> kExtendedLayout{
    15,  // name
    1,   // gender code
    2,   // nation code
    8,   // date of birth
    35,  // address
    18,  // identity number
    15,  // issuing authority
    8,   // start of validity
    8,   // end of validity
    9,   // pass number
    2,   // issue count
    3,   // reserved
    1,   // card type
    3,   // rest
};

// The fields at their full width; none when the block does not cover them all.
std::vector<std::u16string> split_text_block(ByteView block, std::span<const size_t> layout);

enum class TextForm { kGb18030, kUcs2, kUtf8 };

// The bytes of a field in that form, without the spaces at its ends. The 8-bit forms end at a
// U+0000; in UCS-2 that is a character like any other.
std::string encode_field(std::u16string_view field, TextForm form);

// The bytes that end a text of that form.
std::string terminator(TextForm form);

}  // namespace sdtapi
