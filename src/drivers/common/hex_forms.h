// The hex form of an operation is its byte form with some arguments converted:
//
//   return ViaHex(&ReaderDevice::WriteBlock, handle, block, HexIn(hex, 16));
#pragma once

#include "drivers/common/outputs.h"
#include "foundation/buffer.h"
#include "foundation/byte_writer.h"

namespace sdtapi {

// Stands for the `count` bytes that `text` begins with. More than `limit` are refused.
class HexIn {
 public:
  HexIn(const char* text, Number count, size_t limit = kDefaultRoom)
      : bytes_(count.IsWithin(limit) ? count.size() : 0) {
    bytes_.Hex(text, count);
  }

  bool ok() const { return bytes_.ok(); }
  operator const uint8_t*() const { return bytes_.view().data(); }

 private:
  Packet bytes_;
};

// Stands for an output whose bytes go to `text` as hex, with a terminator.
class HexOut {
 public:
  // The byte form writes `count` bytes. More than `limit` are refused.
  HexOut(char* text, Number count, size_t limit = kDefaultRoom)
      : text_(text), bytes_(count.IsWithin(limit) ? count.size() : 0), ok_(count.IsWithin(limit)) {}

  // The byte form reports its count through `count`, and never writes more than `room` bytes.
  template <std::integral T>
  HexOut(char* text, T* count, size_t room = kDefaultRoom)
      : text_(text), bytes_(room), count_(count), ok_(count != nullptr) {}

  bool ok() const { return ok_ && text_ && bytes_.view().data(); }
  operator uint8_t*() { return bytes_.data(); }

  void Deliver() const {
    ByteReader written(bytes_.view());
    Sink::Hex(text_).Store(count_.present() ? written.Take(count_.Load()) : written.TakeRest());
  }

 private:
  char* text_;
  Buffer bytes_;
  Count count_;
  bool ok_;
};

// What ViaHex does with each argument, before and after the call.
inline bool is_usable(const HexIn& argument) { return argument.ok(); }
inline bool is_usable(const HexOut& argument) { return argument.ok(); }
inline bool is_usable(const auto&) { return true; }
inline void deliver(const HexOut& argument) { argument.Deliver(); }
inline void deliver(const auto&) {}

}  // namespace sdtapi
