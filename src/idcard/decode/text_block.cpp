#include "idcard/decode/text_block.h"

#include "foundation/byte_reader.h"
#include "foundation/text.h"

namespace sdtapi {

std::vector<std::u16string> split_text_block(ByteView block, std::span<const size_t> layout) {
  ByteReader reader(block, ByteOrder::kLittleEndian);
  std::vector<std::u16string> fields;
  for (const size_t width : layout) {
    for (char16_t& character : fields.emplace_back(width, u'\0')) character = reader.U16();
  }
  if (!reader.ok()) fields.clear();
  return fields;
}

std::string encode_field(std::u16string_view field, TextForm form) {
  if (form == TextForm::kUcs2) {
    const std::u16string_view text = trim_ucs2(field);
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
  }
  return std::string(
      trim(form == TextForm::kUtf8 ? ucs2_to_utf8(field) : ucs2_to_multibyte(field)));
}

std::string terminator(TextForm form) {
  return form == TextForm::kUcs2 ? std::string{'\0', '\0'} : std::string{'\0'};
}

}  // namespace sdtapi
