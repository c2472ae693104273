#include "drivers/common/outputs.h"

#include <algorithm>

namespace sdtapi {

Sink Sink::Hex(char* text) {
  Sink sink(text);
  sink.hex_ = true;
  return sink;
}

Sink Sink::Nowhere() {
  Sink sink(static_cast<uint8_t*>(nullptr));
  sink.discards_ = true;
  return sink;
}

Sink Sink::Terminated() const {
  Sink sink = *this;
  sink.terminated_ = true;
  return sink;
}

Sink Sink::Unterminated() const {
  Sink sink = *this;
  sink.terminated_ = false;
  return sink;
}

Sink Sink::AtMost(size_t bytes) const {
  Sink sink = *this;
  sink.room_ = bytes;
  return sink;
}

bool Sink::Holds(size_t bytes) const {
  const bool writes = !discards_ && (bytes > 0 || terminated_);
  return bytes <= room_ && (target_ || !writes);
}

void Sink::Store(ByteView bytes) const {
  if (!target_) return;
  auto* out = static_cast<char*>(target_);
  char* end = hex_ ? out + bytes_to_hex(bytes, out) : std::ranges::copy(text_of(bytes), out).out;
  if (terminated_) *end = '\0';
}

Result hand_out(Data data, Sink sink, Count count) {
  if (!data.ok() || !sink.Holds(data.size()) || !count.Holds(data.size())) return kFailed;
  sink.Store(data.view());
  count.Store(data.size());
  return kOk;
}

void Field::Check(ByteReader& reader) const {
  const Value value = Take(reader);
  reader.Require(sink_.Holds(value.bytes.size()) && count_.Holds(value.number));
  if (kind_ == Kind::kConstant) reader.Require(value.number == constant_);
}

void Field::Deliver(ByteReader& reader) const {
  const Value value = Take(reader);
  sink_.Store(value.bytes);
  count_.Store(value.number);
}

Field::Value Field::Take(ByteReader& reader) const {
  ByteView bytes;
  switch (kind_) {
    case Kind::kNumber:
    case Kind::kConstant:
      return {{}, TakeNumber(reader)};
    case Kind::kFixed:
      bytes = reader.Take(size_);
      break;
    case Kind::kCounted:
      bytes = reader.Take(TakeNumber(reader));
      break;
    case Kind::kRest:
      bytes = reader.TakeRest();
      break;
  }
  return {bytes, bytes.size()};
}

uint32_t Field::TakeNumber(ByteReader& reader) const {
  if (size_.value() == 1) return reader.U8();
  if (size_.value() == 2) return order_ ? reader.U16(*order_) : reader.U16();
  return order_ ? reader.U32(*order_) : reader.U32();
}

}  // namespace sdtapi
