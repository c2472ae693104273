/*
 * Checks and writes the fields of a frame. Each Put method claims its room first and fills only
 * what it got, so after a failure the claims are empty and nothing more is written.
 */
#include "foundation/byte_writer.h"

#include <algorithm>
#include <climits>

#include "foundation/text.h"

namespace sdtapi {

// A null pointer is accepted only with length 0.
Data::Data(const uint8_t* bytes, Number length) : ok_(length.IsWithin(bytes ? INT_MAX : 0)) {
  if (ok_) view_ = {bytes, length.size()};
}

Data::Data(const char* text) : ok_(text != nullptr) {
  if (ok_) view_ = bytes_of(text);
}

ByteSpan ByteWriter::Claim(Number count) {
  Require(ok() && count.IsWithin(buffer_.size() - size_));
  if (spoiled_) return {};
  const ByteSpan claimed = buffer_.span().subspan(size_, count.size());
  size_ += claimed.size();
  return claimed;
}

void ByteWriter::PutNumber(Number number, size_t width) {
  // The largest value for the width: 1 byte gives UINT64_MAX >> 56, or 255. A width of 0 would
  // shift by 64, which is undefined.
  Require(number.IsWithin(UINT64_MAX >> (64 - 8 * width)));
  const ByteSpan field = Claim(width);
  uint64_t value = number.value();
  for (uint8_t& byte : field) {
    byte = static_cast<uint8_t>(value);
    value >>= 8;
  }
  // The loop stores the low byte first: 0x1234 in two bytes is 34 12 until reversed.
  if (order_ == ByteOrder::kBigEndian) std::ranges::reverse(field);
}

void ByteWriter::PutBytes(Data data) {
  Require(data.ok());
  const ByteSpan field = Claim(data.size());
  std::copy_n(data.view().begin(), field.size(), field.begin());
}

void ByteWriter::PutMasked(Data data, Data mask) {
  Require(data.ok() && mask.ok() && data.size() == mask.size());
  const ByteSpan field = Claim(data.size());
  std::copy_n(data.view().begin(), field.size(), field.begin());
  xor_with(field, mask.view());
}

void ByteWriter::PutHex(const char* text, Number count) {
  const ByteSpan field = Claim(count);
  const int converted = hex_to_bytes(text_within(text, 2 * field.size()), field);
  Require(converted == std::ssize(field));
}

void ByteWriter::PutFill(uint8_t byte, Number count) { std::ranges::fill(Claim(count), byte); }

void ByteWriter::PutXorCheck(size_t from) {
  Require(from <= size_);
  // A spoiled frame has an empty view, from which subspan(from) could reach out of range.
  if (ok()) PutNumber(xor_check(view().subspan(from)), 1);
}

}  // namespace sdtapi
