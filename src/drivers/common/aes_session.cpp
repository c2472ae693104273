#include "drivers/common/aes_session.h"

#include <algorithm>

namespace sdtapi {

Packet AesSession::Mac(uint8_t code, uint16_t counter, Data payload) const {
  Packet message;
  message.Order(ByteOrder::kLittleEndian)
      .U8(code)
      .U16(counter)
      .Bytes(transaction_id)
      .Bytes(payload);
  return Packet().Require(message.ok()).Bytes(aes_cmac8(mac_key, message.view()));
}

// Both counters three times over, then the transaction identifier.
AesBlock AesSession::ReadIv() const {
  AesBlock iv{};
  auto* next = iv.data();
  for (const uint16_t counter : {reads, writes, reads, writes, reads, writes}) {
    *next++ = static_cast<uint8_t>(counter);
    *next++ = static_cast<uint8_t>(counter >> 8);
  }
  std::ranges::copy(transaction_id, next);
  return iv;
}

// The same with the transaction identifier first.
AesBlock AesSession::WriteIv() const {
  AesBlock iv = ReadIv();
  std::rotate(iv.begin(), iv.end() - transaction_id.size(), iv.end());
  return iv;
}

}  // namespace sdtapi
