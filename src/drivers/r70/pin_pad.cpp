#include "config/product.h"
#include "drivers/r70/r70_device.h"

namespace sdtapi {

Reply R70Device::PadChannel(uint8_t wait, Data request) {
  return Command(0x2201).U8(wait).Counted8(request).Wait(wait, 1000).Run();
}

CommonDevice::PinPadRules R70Device::PadRules() const {
  return {.mask = product::kR70PinPadMask,
          .text_entry_prefix = "\xA1",
          .piece_pause_ms = 0,
          .codes_as_status = false};
}

}  // namespace sdtapi
