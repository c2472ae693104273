#include "drivers/common/reply.h"

#include <algorithm>

namespace sdtapi {

Reply::Reply(Result result, Buffer buffer, Number length, ByteOrder order)
    : ByteReader(buffer.view(), order), buffer_(std::move(buffer)), result_(result) {
  Narrow(result == kOk ? length : 0);
}

Reply Reply::Of(ByteView bytes) {
  Buffer copy(bytes.size());
  std::copy_n(bytes.begin(), copy.size(), copy.data());
  return {kOk, std::move(copy), bytes.size()};
}

Reply Reply::MapStatus(std::initializer_list<StatusResult> results, Result otherwise) && {
  if (status_) {
    const auto* listed = std::ranges::find(results, *status_, &StatusResult::status);
    if (listed != results.end()) {
      result_ = listed->result;
    } else if (*status_ != 0) {
      result_ = otherwise;
    }
  }
  return std::move(*this);
}

Result Reply::Deliver(std::initializer_list<Field> fields) {
  ByteReader trial(static_cast<const ByteReader&>(*this));
  for (const Field& field : fields) field.Check(trial);
  Require(trial.ok());
  if (result() != kOk) return result();
  for (const Field& field : fields) field.Deliver(*this);
  return kOk;
}

}  // namespace sdtapi
