#include <array>

#include "drivers/k5/k5_device.h"

namespace sdtapi {

// These readers have no command for it, so the host talks to the card as to any of Type B.
Result K5Device::ReadIdCardUid(Handle handle, uint8_t* out) {
  constexpr std::array<uint8_t, 3> kRequest{0x05, 0x00, 0x00};
  constexpr std::array<uint8_t, 9> kAttrib{0x1D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 0x08};
  constexpr std::array<uint8_t, 5> kGetUid{0x00, 0x36, 0x00, 0x00, 0x08};

  Result result = ResetRfField(handle, kFieldResetTime);
  if (result == kOk) result = SetCardType(handle, 'B');
  if (result == kOk) result = CarryCardFrame(kRequest, 3).result();
  if (result == kOk) result = CarryCardFrame(kAttrib, 5).result();
  if (result != kOk) return result;

  // The UID and two status bytes of any value, or the UID and a status that begins with 90.
  Reply reply = CarryCardFrame(kGetUid, 7);
  const Fixed uid(kIdCardUidSize, out);
  return reply.remaining() == kIdCardUidSize + 2 ? reply.Into(uid) : reply.Into(uid, Match8(0x90));
}

}  // namespace sdtapi
