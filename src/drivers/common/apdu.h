// The layout of a command APDU (ISO/IEC 7816-4), whichever way it reaches the card.
#pragma once

#include "foundation/byte_writer.h"

namespace sdtapi {

// The offset of the length byte, which follows CLA, INS, P1 and P2.
inline constexpr size_t kP3Offset = 4;

// A command that has both data and an Le loses the Le; any other stays as it is.
inline Data without_le(Data apdu) {
  const ByteView bytes = apdu.view();
  const bool has_both = bytes.size() > kP3Offset && bytes.size() == bytes[kP3Offset] + 6U;
  return has_both ? bytes.first(bytes.size() - 1) : apdu;
}

}  // namespace sdtapi
