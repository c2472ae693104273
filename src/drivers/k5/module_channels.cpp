#include "drivers/k5/k5_device.h"

namespace sdtapi {

Reply K5Device::ModuleChannel(uint8_t wait, Data request) {
  return LongCommand(0xDB).U8(wait).Bytes(request).Wait(wait, 1000).Run();
}

}  // namespace sdtapi
