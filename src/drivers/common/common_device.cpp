#include "drivers/common/common_device.h"

#include <charconv>

#include "foundation/text.h"
#include "transport/framing/raw_frame.h"

namespace sdtapi {
namespace {

constexpr size_t kLongestName = 63;

// 0 when the text is no id.
uint16_t parse_usb_id(const std::string& text) {
  uint16_t id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id, 16);
  return id;
}

}  // namespace

CommonDevice::CommonDevice(const DeviceRow& row, Port* port, FrameProtocol* frame, AppArea app_area)
    : name_(row.name.substr(0, kLongestName)), port_(*port), frame_(*frame), app_area_(app_area) {
  const std::vector<std::string> pieces = split(row.parameter, ":");
  if (row.transport.starts_with("usb") && pieces.size() >= 2) {
    usb_vendor_id_ = parse_usb_id(pieces[0]);
    usb_product_id_ = parse_usb_id(pieces[1]);
  }
}

Result CommonDevice::GetDeviceName(Handle, char* out) { return hand_out(name_.c_str(), out); }

Result CommonDevice::GetUsbIds(Handle, uint16_t* vendor, uint16_t* product) {
  if (!vendor || !product || (usb_vendor_id_ == 0 && usb_product_id_ == 0)) return kFailed;
  *vendor = usb_vendor_id_;
  *product = usb_product_id_;
  return kOk;
}

Result CommonDevice::GetLastStatus(Handle, int* status) {
  if (!status) return kFailed;
  *status = last_status_;
  return kOk;
}

int CommonDevice::TransceiveMode(Handle, const char* mode, uint8_t* buffer, int length,
                                 int max_answer, int timeout_ms) {
  if (!mode) return kFailed;
  const std::string_view name = mode;
  if (name.empty()) return frame_.Transceive(buffer, length, max_answer, timeout_ms);
  if (name == "raw") return RawFrame(&port_).Transceive(buffer, length, max_answer, timeout_ms);
  return kFailed;
}

}  // namespace sdtapi
