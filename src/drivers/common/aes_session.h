#pragma once

#include "foundation/aes.h"
#include "foundation/byte_writer.h"
#include "foundation/secret.h"

namespace sdtapi {

// What host and card share after an AES authentication. The counters and the transaction
// identifier enter every MAC and every chain, so that no message is valid twice.
struct AesSession {
  // Of `code`, `counter`, the transaction identifier and `payload`.
  Packet Mac(uint8_t code, uint16_t counter, Data payload) const;

  // The initialisation vectors for data from the card and to the card.
  AesBlock ReadIv() const;
  AesBlock WriteIv() const;

  uint16_t reads = 0;
  uint16_t writes = 0;
  Secret<4> transaction_id{};
  Secret<kAesBlockSize> cipher_key;
  Secret<kAesBlockSize> mac_key;
};

}  // namespace sdtapi
