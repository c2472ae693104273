#include "drivers/k5/k5_device.h"

namespace sdtapi {

K5Device::K5Device(const DeviceRow& row, Port* port, FrameProtocol* frame)
    : CommonDevice(row, port, frame, {.address = 400, .hex_limit = 8192}),
      long_frame_(port, /*chunked=*/!row.name.starts_with("k5-s")),
      channel_(*port, *frame, last_status_),
      long_channel_(*port, long_frame_, last_status_) {}

int K5Device::InitAfterOpen(Handle handle, int) {
  ReadVersion(handle, version_text_.data());
  std::array<char, kSerialNumberSize + 1> serial_text{};
  readdevsnr(handle, serial_text.data());
  sp0_serial_ = std::string_view(serial_text.data()).starts_with("SP0");
  return kFailed;
}

int K5Device::ConfigureAfterOpen(Handle handle, int option, const char*) {
  return InitAfterOpen(handle, option);
}

int K5Device::TransceiveMode(Handle handle, const char* mode, uint8_t* buffer, int length,
                             int max_answer, int timeout_ms) {
  if (mode && std::string_view(mode) == "k5l") {
    return long_frame_.Transceive(buffer, length, max_answer, timeout_ms);
  }
  return CommonDevice::TransceiveMode(handle, mode, buffer, length, max_answer, timeout_ms);
}

}  // namespace sdtapi
