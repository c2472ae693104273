#include "drivers/k5/k5_device.h"

namespace sdtapi {

Result K5Device::ReadBlockD010(Handle, uint8_t* out, int* out_length) {
  return Command(0xED).U8(0).Run().Into(Counted8(out, out_length));
}

Result K5Device::WriteBlockD010(Handle, const uint8_t* data, int length) {
  return Command(0xED).Counted8(data, length).Run().result();
}

Result K5Device::ExchangeShortD011(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                                   uint8_t* out) {
  return Command(0xEC).Counted8(data, length).Run().Into(Counted8(out, out_length));
}

Result K5Device::ExchangeD011(Handle, int length, const uint8_t* data, int* out_length,
                              uint8_t* out) {
  return LongCommand(0xEC).Bytes(data, length).Timeout(60000).Run().Into(Rest(out, out_length));
}

Result K5Device::ExchangeShortD012(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                                   uint8_t* out, uint8_t wait) {
  if (HoldsBrokenChain()) return kFailed;
  const Request request =
      Command(0xEB).U8(wait, length, card_block_byte_).Bytes(data, length).Wait(wait, 250);
  Reply reply = request.Run();
  const uint8_t size = reply.U8();
  return ReaderCarried(request, length,
                       reply.Into(&card_block_byte_, Fixed(size, out, out_length)));
}

Result K5Device::ExchangeD012(Handle, int length, const uint8_t* data, int* out_length,
                              uint8_t* out, uint8_t wait) {
  if (HoldsBrokenChain()) return kFailed;
  const Request request =
      LongCommand(0xEB).U8(wait, card_block_byte_).Bytes(data, length).Wait(wait, 250);
  return ReaderCarried(request, length,
                       request.Run().Into(&card_block_byte_, Rest(out, out_length)));
}

}  // namespace sdtapi
