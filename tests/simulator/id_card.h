#pragma once

#include "support/test_bytes.h"

namespace sdtapi::test {

struct IdCard {
  bool operator==(const IdCard&) const = default;

  // Cuts the blocks to the lengths that a read has reported.
  void CutTo(size_t text_length, size_t photo_length, size_t fingerprint_length,
             size_t address_length) {
    text.resize(text_length);
    photo.resize(photo_length);
    fingerprint.resize(fingerprint_length);
    address.resize(address_length);
  }

  Bytes text;
  Bytes photo;
  Bytes fingerprint;  // empty on an older card
  Bytes address;      // empty when none was appended
};

// The card of nobody. Every block differs from one `person`, 0 to 999, to the next.
IdCard invented_card(int person = 0);

}  // namespace sdtapi::test
