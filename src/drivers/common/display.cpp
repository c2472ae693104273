#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::ShowTextAlt(Handle handle, uint8_t line, uint8_t column, const char* text) {
  return ShowText(handle, line, column, text);
}

Result CommonDevice::ShowTextWrappedAlt(Handle handle, uint8_t position, const char* text) {
  return ShowTextWrapped(handle, position, text);
}

}  // namespace sdtapi
