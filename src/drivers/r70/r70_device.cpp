#include "drivers/r70/r70_device.h"

namespace sdtapi {

R70Device::R70Device(const DeviceRow& row, Port* port, FrameProtocol* frame)
    : CommonDevice(row, port, frame, {.address = 1500, .hex_limit = 16384}),
      channel_(*port, *frame, last_status_) {}

}  // namespace sdtapi
