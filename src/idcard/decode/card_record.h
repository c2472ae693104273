#pragma once

#include <algorithm>
#include <array>

#include "foundation/bytes.h"

namespace sdtapi {

// Up to `kLongest` bytes of personal data, followed by a zero byte and wiped on release. They never
// move, because callers keep pointers to them.
template <size_t kLongest>
class RecordField {
 public:
  RecordField() = default;
  RecordField(const RecordField&) = default;
  RecordField& operator=(const RecordField&) = default;
  ~RecordField() { wipe(bytes_); }

  [[nodiscard]] bool Assign(ByteView bytes) {
    if (bytes.size() > kLongest) return false;
    std::fill(std::ranges::copy(bytes, bytes_.begin()).out, bytes_.end(), uint8_t{0});
    size_ = bytes.size();
    return true;
  }

  ByteView view() const { return {bytes_.data(), size_}; }
  const char* c_str() const { return text_of(view()).data(); }
  int length() const { return static_cast<int>(size_); }

 private:
  std::array<uint8_t, kLongest + 1> bytes_{};
  size_t size_ = 0;
};

// One resident's card, as a reader that reads whole cards delivered it. Texts are GB18030.
struct IdCardRecord {
  // The parts of Store.
  static constexpr int kTexts = 1;
  static constexpr int kPhoto = 2;
  static constexpr int kFingerprint = 4;
  static constexpr int kRawReply = 8;

  // Takes `parts` from a reader's card data, which is 3 bytes, the 16-bit lengths of the text block
  // and of the photo, and then those two; fingerprint and raw reply are the data as a whole.
  //
  // The record never mixes two people: new texts drop everything that it held, and when a part is
  // cut short or too long for its field, the result is false and nothing has changed.
  bool Store(int parts, ByteView data);

  RecordField<63> name;
  RecordField<31> gender;  // as a name
  RecordField<31> nation;  // as a name
  RecordField<31> birth_date;
  RecordField<127> address;
  RecordField<63> id_number;
  RecordField<63> authority;
  RecordField<31> valid_from;
  RecordField<31> valid_to;
  RecordField<63> validity;  // the two before, joined
  RecordField<4096> photo;
  RecordField<4096> fingerprint;
  RecordField<8192> raw_reply;
};

}  // namespace sdtapi
