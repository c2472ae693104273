#include <algorithm>

#include "config/product.h"
#include "drivers/k5/k5_device.h"

namespace sdtapi {

Reply K5Device::PadChannel(uint8_t wait, Data request) {
  if (Reply sent = Command(0xFB).Counted8(request).Run(); sent.result() != kOk) return sent;
  const int quarter_seconds = std::min(4 * wait, UINT8_MAX);
  return Command(0xFA).U8(quarter_seconds).Wait(wait, 1000).Run();
}

CommonDevice::PinPadRules K5Device::PadRules() const {
  return {.mask = product::kK5PinPadMask,
          .text_entry_prefix = "",
          .piece_pause_ms = 10,
          .codes_as_status = true};
}

}  // namespace sdtapi
