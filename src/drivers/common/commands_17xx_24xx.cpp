#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::RunCmd1700Alt(Handle handle, uint8_t value) {
  return RunCmd1700(handle, value);
}

}  // namespace sdtapi
