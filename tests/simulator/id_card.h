#pragma once

#include "support/test_bytes.h"

namespace sdtapi::test {

struct IdCard {
  bool operator==(const IdCard&) const = default;

  Bytes text;
  Bytes photo;
  Bytes fingerprint;  // empty on an older card
  Bytes address;      // empty when none was appended
};

// The card of nobody. Every block differs from one `person`, 0 to 999, to the next.
IdCard invented_card(int person = 0);

}  // namespace sdtapi::test
