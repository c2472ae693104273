#pragma once

#include <vector>

#include "drivers/device_row.h"

namespace sdtapi {

// Reader models, in the order in which they are tried.
using DeviceTable = std::vector<DeviceRow>;

DeviceTable builtin_device_table();
DeviceTable rs485_device_table();

}  // namespace sdtapi
