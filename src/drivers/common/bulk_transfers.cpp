#include "drivers/common/bulk_transfers.h"

namespace sdtapi {
namespace {

constexpr ByteOrder kOrder = ByteOrder::kBigEndian;
constexpr int kTimeoutMs = 60000;
constexpr int kValueSize = 4;

}  // namespace

Result send_block_get_values(Request command, Data block, int* count, int32_t* values) {
  if (!count) return kFailed;
  Reply reply = command.Order(kOrder).Counted32(block).Timeout(kTimeoutMs).Run();
  reply.Require(reply.remaining() >= kValueSize);
  if (reply.result() != kOk) return reply.result();

  *count = static_cast<int>(reply.remaining() / kValueSize);
  for (int i = 0; values && i < *count; ++i) values[i] = static_cast<int32_t>(reply.U32(kOrder));
  return kOk;
}

Result send_values_get_block(Request command, int count, const int32_t* values, int* out_length,
                             uint8_t* out) {
  if (count > 0 && (!values || !Number(count).IsWithin(kBulkRoom / kValueSize))) return kFailed;
  command.Order(kOrder);
  for (int i = 0; i < count; ++i) command.U32(static_cast<uint32_t>(values[i]));

  Reply reply = command.Timeout(kTimeoutMs).Run();
  const uint32_t length = reply.U32(kOrder);
  return reply.Into(Fixed(length, out, out_length));
}

}  // namespace sdtapi
