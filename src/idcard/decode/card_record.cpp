#include "idcard/decode/card_record.h"

#include "foundation/byte_reader.h"
#include "idcard/decode/text_block.h"
#include "idcard/tables/code_tables.h"

namespace sdtapi {
namespace {

constexpr size_t kReaderPrefixSize = 3;  // of no meaning to the host
constexpr size_t kRecordedFields = 9;    // all but the rest

bool store_texts(IdCardRecord& record, ByteView block) {
  const std::vector<std::u16string> fields =
      split_text_block(block, std::span(kResidentLayout).first(kRecordedFields));
  const auto store = [](auto& field, std::u16string_view text) {
    return field.Assign(bytes_of(encode_field(text, TextForm::kGb18030)));
  };
  // clang-format off
  return !fields.empty() &&
         store(record.name, fields[0]) &&
         store(record.gender, gender_text(fields[1])) &&
         store(record.nation, nation_text(fields[2])) &&
         store(record.birth_date, fields[3]) &&
         store(record.address, fields[4]) &&
         store(record.id_number, fields[5]) &&
         store(record.authority, fields[6]) &&
         store(record.valid_from, fields[7]) &&
         store(record.valid_to, fields[8]) &&
         record.validity.Assign(
             bytes_of(std::string(record.valid_from.c_str()) + record.valid_to.c_str()));
  // clang-format on
}

}  // namespace

bool IdCardRecord::Store(int parts, ByteView data) {
  const auto wanted = [parts](int part) { return (parts & part) != 0; };
  IdCardRecord next = wanted(kTexts) ? IdCardRecord() : *this;

  ByteReader reader(data);
  reader.Take(kReaderPrefixSize);
  const size_t text_length = reader.U16();
  const size_t photo_length = reader.U16();
  const ByteView text_block = reader.Take(wanted(kTexts | kPhoto) ? text_length : 0);
  if (wanted(kTexts)) reader.Require(store_texts(next, text_block));
  if (wanted(kPhoto)) reader.Require(next.photo.Assign(reader.Take(photo_length)));
  if (wanted(kFingerprint)) reader.Require(next.fingerprint.Assign(data));
  if (wanted(kRawReply)) reader.Require(next.raw_reply.Assign(data));

  if (reader.ok()) *this = next;
  return reader.ok();
}

}  // namespace sdtapi
