// Builds frames field by field in a buffer of fixed room:
//
//   Packet().U8(kStx).Counted16(payload).XorCheck().U8(kEtx)
//
// A value that does not fit its field, or a field that does not fit the room, spoils the whole
// frame, and a spoiled frame is never sent.
#pragma once

#include <concepts>

#include "foundation/buffer.h"
#include "foundation/bytes.h"
#include "foundation/number.h"

namespace sdtapi {

inline constexpr size_t kDefaultRoom = 2048;

// Bytes to be written, or the fact that a caller's pointer and length describe none.
class Data {
 public:
  template <typename Range>
  requires std::convertible_to<const Range&, ByteView> Data(const Range& bytes) : view_(bytes) {}
  Data(const uint8_t* bytes, Number length);
  Data(const char* text);  // without its terminator

  static Data Invalid() { return {nullptr, -1}; }

  bool ok() const { return ok_; }
  ByteView view() const { return view_; }
  size_t size() const { return view_.size(); }

 private:
  ByteView view_;
  bool ok_ = true;
};

// The checks behind Builder.
class ByteWriter {
 public:
  ByteWriter(size_t room, ByteOrder order) : buffer_(room), order_(order) {}

  bool ok() const { return !spoiled_ && size_ <= buffer_.size(); }
  ByteView view() const { return ok() ? buffer_.view().first(size_) : ByteView(); }

  void SetOrder(ByteOrder order) { order_ = order; }
  void Require(bool condition) { spoiled_ |= !condition; }
  void PutNumber(Number number, size_t width);
  void PutBytes(Data data);
  void PutMasked(Data data, Data mask);
  void PutHex(const char* text, Number count);
  void PutFill(uint8_t byte, Number count);
  void PutXorCheck(size_t from);

 private:
  // The next `count` bytes of the buffer; none, and the frame is spoiled, when they do not fit.
  ByteSpan Claim(Number count);

  Buffer buffer_;
  size_t size_ = 0;
  ByteOrder order_;
  bool spoiled_ = false;
};

// The chained field calls, for the class `Self` that derives from it.
template <typename Self>
class Builder {
 public:
  bool ok() const { return writer_.ok(); }
  ByteView view() const { return writer_.view(); }
  size_t size() const { return view().size(); }
  operator Data() const { return ok() ? Data(view()) : Data::Invalid(); }

  // One unsigned field of that width for each argument.
  Self& U8(std::integral auto... values) { return Numbers(1, values...); }
  Self& U16(std::integral auto... values) { return Numbers(2, values...); }
  Self& U32(std::integral auto... values) { return Numbers(4, values...); }
  Self& U64(std::integral auto... values) { return Numbers(8, values...); }

  // The byte order of the fields that follow.
  Self& Order(ByteOrder order) {
    writer_.SetOrder(order);
    return self();
  }

  Self& Bytes(Data data) {
    writer_.PutBytes(data);
    return self();
  }
  Self& Bytes(const uint8_t* data, Number length) { return Bytes({data, length}); }

  // The bytes behind a length field of that width.
  Self& Counted8(Data data) { return U8(data.size()).Bytes(data); }
  Self& Counted16(Data data) { return U16(data.size()).Bytes(data); }
  Self& Counted32(Data data) { return U32(data.size()).Bytes(data); }
  Self& Counted8(const uint8_t* data, Number length) { return Counted8({data, length}); }
  Self& Counted16(const uint8_t* data, Number length) { return Counted16({data, length}); }
  Self& Counted32(const uint8_t* data, Number length) { return Counted32({data, length}); }

  // The data XORed with a mask, which must be just as long.
  Self& Masked(Data data, Data mask) {
    writer_.PutMasked(data, mask);
    return self();
  }

  // The `count` bytes that `text` begins with, in hex. The text is not read past its terminator.
  Self& Hex(const char* text, Number count) {
    writer_.PutHex(text, count);
    return self();
  }

  Self& Fill(uint8_t byte, Number count) {
    writer_.PutFill(byte, count);
    return self();
  }

  // A field of `width` bytes: the data, then as much of `filler` as it takes.
  Self& Padded(Data data, size_t width, uint8_t filler) {
    return Require(data.size() <= width).Bytes(data).Fill(filler, width - data.size());
  }

  // The XOR of all that was written from offset `from` on.
  Self& XorCheck(size_t from = 0) {
    writer_.PutXorCheck(from);
    return self();
  }

  // Spoils the frame unless `condition` holds.
  Self& Require(bool condition) {
    writer_.Require(condition);
    return self();
  }

 protected:
  Builder(size_t room, ByteOrder order) : writer_(room, order) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }

  Self& Numbers(size_t width, auto... values) {
    (writer_.PutNumber(values, width), ...);
    return self();
  }

  ByteWriter writer_;
};

// A frame, or a part of one, that is no reader command by itself. Big-endian to begin with.
class Packet : public Builder<Packet> {
 public:
  explicit Packet(size_t room = kDefaultRoom) : Builder(room, ByteOrder::kBigEndian) {}
};

}  // namespace sdtapi
