// A block of bytes for 32-bit values, and back. Numbers are big-endian in both series.
#pragma once

#include "drivers/common/request.h"

namespace sdtapi {

inline constexpr size_t kBulkRoom = 102400;

// `command` holds no parameters yet and has kBulkRoom. `values` may be null.
Result send_block_get_values(Request command, Data block, int* count, int32_t* values);

Result send_values_get_block(Request command, int count, const int32_t* values, int* out_length,
                             uint8_t* out);

}  // namespace sdtapi
