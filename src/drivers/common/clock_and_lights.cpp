#include <algorithm>
#include <array>

#include "drivers/common/bcd.h"
#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::SetClockFields(Handle, uint8_t year, uint8_t month, uint8_t day, uint8_t hour,
                                    uint8_t minute, uint8_t second) {
  ClockFields fields{static_cast<uint8_t>(year % 100), month, day, hour, minute, second};
  if (std::ranges::max(fields) > 99) return kFailed;
  std::ranges::transform(fields, fields.begin(), to_bcd);
  return WriteBcdFields(fields);
}

Result CommonDevice::GetClockFields(Handle, uint8_t* year, uint8_t* month, uint8_t* day,
                                    uint8_t* hour, uint8_t* minute, uint8_t* second) {
  ClockFields fields{};
  if (const Result result = ReadBcdFields(fields); result != kOk) return result;
  std::ranges::transform(fields, fields.begin(), from_bcd);
  return Reply::Of(fields).Into(year, month, day, hour, minute, second);
}

}  // namespace sdtapi
