#include "drivers/common/bulk_transfers.h"

#include "drivers/k5/k5_device.h"

namespace sdtapi {

Result K5Device::SendBlockGetValues0F37(Handle, int length, const uint8_t* data, int* count,
                                        int32_t* values) {
  return send_block_get_values(LongCommand(0xDC, kBulkRoom), {data, length}, count, values);
}

Result K5Device::SendValuesGetBlock0F38(Handle, int count, const int32_t* values, int* out_length,
                                        uint8_t* out) {
  return send_values_get_block(LongCommand(0xDD, kBulkRoom), count, values, out_length, out);
}

}  // namespace sdtapi
