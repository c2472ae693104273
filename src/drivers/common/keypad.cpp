#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::ReadKeypadAlt(Handle handle, uint8_t wait, uint8_t* length, char* text) {
  return ReadKeypad(handle, wait, length, text);
}

Result CommonDevice::StartKeyInputAlt(Handle handle, uint8_t mode) {
  return StartKeyInput(handle, mode);
}

Result CommonDevice::StartKeyInputWithTextAlt(Handle handle, uint8_t mode, uint8_t flag,
                                              const char* text) {
  return StartKeyInputWithText(handle, mode, flag, text);
}

Result CommonDevice::ReadKeyInputAlt(Handle handle, uint8_t* length, char* text) {
  return ReadKeyInput(handle, length, text);
}

Result CommonDevice::EndKeyInputAlt(Handle handle) { return EndKeyInput(handle); }

}  // namespace sdtapi
