#include "drivers/common/bulk_transfers.h"

#include "drivers/r70/r70_device.h"

namespace sdtapi {

Result R70Device::SendBlockGetValues0F37(Handle, int length, const uint8_t* data, int* count,
                                         int32_t* values) {
  return send_block_get_values(Command(0x0F37, kBulkRoom), {data, length}, count, values);
}

Result R70Device::SendValuesGetBlock0F38(Handle, int count, const int32_t* values, int* out_length,
                                         uint8_t* out) {
  return send_values_get_block(Command(0x0F38, kBulkRoom), count, values, out_length, out);
}

Result R70Device::SendBlockGetValues0F43(Handle, int length, const uint8_t* data, int* count,
                                         int32_t* values) {
  return send_block_get_values(Command(0x0F43, kBulkRoom), {data, length}, count, values);
}

Result R70Device::SendValuesGetBlock0F44(Handle, int count, const int32_t* values, int* out_length,
                                         uint8_t* out) {
  return send_values_get_block(Command(0x0F44, kBulkRoom), count, values, out_length, out);
}

}  // namespace sdtapi
