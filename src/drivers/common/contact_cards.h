// What both series need of ISO/IEC 7816-3.
#pragma once

#include "drivers/common/apdu.h"
#include "foundation/byte_writer.h"

namespace sdtapi {

// A contact card may compute for long, generating a key for instance.
inline constexpr int kContactTimeoutMs = 60000;

// Whether the first protocol that an answer to reset offers is T=1.
bool declares_t1(ByteView atr);

// T=0 always sends P3, so a bare header gains one. Class 0xFF is no command of the card's.
Packet with_p3(Data apdu);

}  // namespace sdtapi
