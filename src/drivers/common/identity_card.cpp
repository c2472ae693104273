// The decoding operations: they check a caller's pointers and leave the work to idcard/.
#include <algorithm>
#include <array>

#include "drivers/common/common_device.h"
#include "foundation/no_throw.h"
#include "idcard/decode/photo.h"
#include "idcard/decode/text_block.h"
#include "idcard/tables/code_tables.h"

namespace sdtapi {
namespace {

struct CodeTable {
  std::u16string_view (*name_of)(std::u16string_view code);
  size_t deciding_characters;  // a code is read no further
};

// In the order of kGenderTable, kNationTable and kCountryTable.
constexpr std::array<CodeTable, 3> kCodeTables{
    {{gender_text, 1}, {nation_text, 3}, {country_text, 4}}};

// In the order of kFormGb18030, kFormUcs2 and kFormUtf8.
constexpr std::array kForms{TextForm::kGb18030, TextForm::kUcs2, TextForm::kUtf8};

bool is_form(Number form) { return form.IsWithin(kForms.size() - 1); }

template <size_t kFields>
Result decode_text(const std::array<size_t, kFields>& layout, int form, Data block,
                   const std::array<void*, kFields>& outputs) {
  if (!is_form(form) || block.size() < kTextBlockSize || std::ranges::count(outputs, nullptr) > 0) {
    return kFailed;
  }
  return no_throw(kFailed, [&] {
    std::vector<std::string> texts;
    for (const std::u16string& field : split_text_block(block.view(), layout)) {
      texts.push_back(encode_field(field, kForms[form]) + terminator(kForms[form]));
    }
    for (size_t i = 0; i < kFields; ++i) {
      hand_out(bytes_of(texts[i]), static_cast<uint8_t*>(outputs[i]));
    }
    return kOk;
  });
}

Data block_of(const uint16_t* block, int length) {
  return {reinterpret_cast<const uint8_t*>(block), std::min<int>(length, kTextBlockSize)};
}

// A caller's code of 8-bit or 16-bit units. Every known code is ASCII, so widening is enough.
template <typename Unit>
std::u16string read_code(const void* code, size_t limit) {
  std::u16string text;
  for (const auto* unit = static_cast<const Unit*>(code); text.size() < limit && *unit != 0;
       ++unit) {
    text += *unit;
  }
  return text;
}

Result hand_out_photo(ByteView wlt, bool as_base64, char* out, int* size) {
  if (!out || !size || *size < 0) return kFailed;
  return no_throw(kFailed, [&] {
    Buffer bitmap;
    const PhotoResult result = load_photo_bitmap(wlt, bitmap);
    if (result != PhotoResult::kDone) return static_cast<Result>(result);
    if (!as_base64) return hand_out(bitmap.view(), Sink(out).Unterminated().AtMost(*size), size);
    const std::string text = base64_encode(bitmap.view());
    return std::ssize(text) < *size ? hand_out(bytes_of(text), out, size) : kFailed;
  });
}

}  // namespace

Result CommonDevice::ReadIdCardUidAlt(Handle handle, uint8_t* out) {
  return ReadIdCardUid(handle, out);
}

Result CommonDevice::ReadIdCardUidHex(Handle handle, char* hex) {
  return ViaHex(&ReaderDevice::ReadIdCardUid, handle, HexOut(hex, kIdCardUidSize));
}

Result CommonDevice::DecodeIdCardText(Handle, int form, int length, const uint16_t* block,
                                      void* name, void* gender, void* nation, void* birth_date,
                                      void* address, void* id_number, void* authority,
                                      void* valid_from, void* valid_to, void* rest) {
  return decode_text(kResidentLayout, form, block_of(block, length),
                     {name, gender, nation, birth_date, address, id_number, authority, valid_from,
                      valid_to, rest});
}

Result CommonDevice::DecodeForeignerCardText(Handle, int form, int length, const uint16_t* block,
                                             void* english_name, void* gender, void* card_number,
                                             void* country, void* chinese_name, void* valid_from,
                                             void* valid_to, void* birth_date, void* version,
                                             void* authority, void* card_type, void* rest) {
  return decode_text(kForeignerLayout, form, block_of(block, length),
                     {english_name, gender, card_number, country, chinese_name, valid_from,
                      valid_to, birth_date, version, authority, card_type, rest});
}

Result CommonDevice::DecodeIdCardTextExtended(Handle, int form, int length, const uint16_t* block,
                                              void* name, void* gender, void* nation,
                                              void* birth_date, void* address, void* id_number,
                                              void* authority, void* valid_from, void* valid_to,
                                              void* pass_number, void* issue_count, void* reserved,
                                              void* card_type, void* rest) {
  return decode_text(kExtendedLayout, form, block_of(block, length),
                     {name, gender, nation, birth_date, address, id_number, authority, valid_from,
                      valid_to, pass_number, issue_count, reserved, card_type, rest});
}

Result CommonDevice::DecodeWltPhoto(Handle, int type, int length, const uint8_t* wlt, int* size,
                                    char* buffer) {
  const Data photo(wlt, std::max(length, 0));
  if (!photo.ok()) return kFailed;
  switch (type) {
    case kPhotoAsFile:
      return SavePhoto(photo.view(), buffer);
    case kPhotoAsBytes:
    case kPhotoAsBase64:
      return hand_out_photo(photo.view(), type == kPhotoAsBase64, buffer, size);
    default:
      return kFailed;
  }
}

Result CommonDevice::SavePhoto(ByteView wlt, const char* path) {
  if (!path) return kFailed;
  return no_throw(kFailed, [&] { return static_cast<Result>(save_photo_bitmap(wlt, path)); });
}

Result CommonDevice::LookupIdCardCode(Handle, uint32_t request, const void* code, void* name) {
  const uint32_t table_bits = request & 0x0F;
  const uint32_t form_bits = request >> 4 & 0x0F;
  if (table_bits >= kCodeTables.size() || !is_form(form_bits) || !code) return kFailed;
  const CodeTable& table = kCodeTables[table_bits];
  const TextForm form = kForms[form_bits];
  return no_throw(kFailed, [&] {
    const auto read = form == TextForm::kUcs2 ? read_code<char16_t> : read_code<uint8_t>;
    const std::u16string_view found = table.name_of(read(code, table.deciding_characters));
    return hand_out(bytes_of(encode_field(found, form) + terminator(form)),
                    static_cast<uint8_t*>(name));
  });
}

}  // namespace sdtapi
