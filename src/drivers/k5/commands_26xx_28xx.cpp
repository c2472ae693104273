#include "drivers/k5/k5_device.h"
#include "foundation/os/clock.h"

namespace sdtapi {

Result K5Device::RunCmd2702Op00(Handle, uint8_t value) {
  return LongCommand(0xDA).U8(0x00, value).Run().result();
}

Result K5Device::ReadCmd2702Op01(Handle, uint32_t* out_length, uint8_t* out) {
  constexpr size_t kFullPiece = 200;
  constexpr size_t kRoom = 0x10000;

  sleep_ms(200);
  Packet collected(kRoom);
  // When the data is a whole number of pieces, a refused request for one more is its end.
  for (bool more = true; more && collected.ok();) {
    sleep_ms(10);
    const Reply piece = LongCommand(0xDA).U8(0x01).Run();
    if (piece.result() == kRefused) break;
    if (piece.result() != kOk) return kFailed;
    collected.Bytes(piece.Peek());
    more = piece.remaining() == kFullPiece;
  }
  return hand_out(collected.Require(collected.size() > 0), out, out_length);
}

Result K5Device::RunCmd2702Op02(Handle) { return LongCommand(0xDA).U8(0x02).Run().result(); }

Result K5Device::SetCmd2703(Handle, uint8_t value) {
  return LongCommand(0xDA).U8(value != 0 ? 0x04 : 0x03).Run().result();
}

}  // namespace sdtapi
