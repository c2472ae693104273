#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "drivers/common/outputs.h"
#include "drivers/result.h"
#include "foundation/buffer.h"
#include "foundation/byte_reader.h"

namespace sdtapi {

// The outcome of an exchange, and a cursor over the data that it brought. Most operations end in
// Into; those that must look first read with the cursor and then ask for result(). Views taken
// from a reply live as long as it does.
class [[nodiscard]] Reply : public ByteReader {
 public:
  struct StatusResult {
    uint16_t status;
    Result result;
  };

  // No answer, for this reason.
  explicit Reply(Result failure) : ByteReader({}), result_(failure) {}

  // The answer of a card or module, which another operation left at the front of `buffer`.
  Reply(Result result, Buffer buffer, Number length, ByteOrder order = ByteOrder::kBigEndian);

  // Bytes that the host has put together, to be handed out as several fields.
  static Reply Of(ByteView bytes);

  Reply(Reply&&) noexcept = default;
  Reply& operator=(Reply&&) noexcept = default;

  // The exchange's result; kFailed when that was kOk but a read of the cursor failed.
  Result result() const { return result_ == kOk && !ok() ? kFailed : result_; }

  // `value` in place of kOk.
  Result ResultOr(Result value) const { return result() == kOk ? value : result(); }

  // The next byte in place of kOk.
  Result ByteAsResult() { return ResultOr(U8()); }

  // Whether the framing delivered anything, and the reader's status when that was well-formed.
  bool arrived() const { return arrived_; }
  std::optional<uint16_t> status() const { return status_; }

  // Gives the listed statuses a result of their own, and any other refusal `otherwise`.
  Reply MapStatus(std::initializer_list<StatusResult> results, Result otherwise = kRefused) &&;
  Reply RefusedAs(Result result) && { return std::move(*this).MapStatus({}, result); }

  // Gives a refusal its negated status as its result.
  Reply NegateStatus() && {
    return std::move(*this).RefusedAs(static_cast<Result>(-status_.value_or(0)));
  }

  // Hands out the next fields, all or none, and returns result(). Bytes after them are ignored.
  template <typename... Fields>
  Result Into(const Fields&... fields) {
    return Deliver({Field(fields)...});
  }

 private:
  friend class Channel;

  Result Deliver(std::initializer_list<Field> fields);

  Buffer buffer_;
  Result result_;
  bool arrived_ = false;
  std::optional<uint16_t> status_;
};

}  // namespace sdtapi
