// Describes where the fields of an answer go. Nothing is written to a caller's memory except
// through these, and only after every field has been found whole and fitting.
#pragma once

#include <concepts>
#include <limits>
#include <optional>

#include "drivers/result.h"
#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"

namespace sdtapi {

// A caller's integer of any type, which receives a number or a length; by default, none.
class Count {
 public:
  Count() = default;

  template <std::integral T>
  Count(T* target)
      : target_(target),
        largest_(std::numeric_limits<T>::max()),
        store_([](void* to, size_t value) { *static_cast<T*>(to) = static_cast<T>(value); }),
        load_([](const void* from) { return Number(*static_cast<const T*>(from)); }) {}

  bool present() const { return store_ != nullptr; }
  bool Holds(size_t value) const { return !present() || (target_ && value <= largest_); }
  Number Load() const { return load_(target_); }
  void Store(size_t value) const {
    if (present()) store_(target_, value);
  }

 private:
  void* target_ = nullptr;
  uint64_t largest_ = 0;
  void (*store_)(void*, size_t) = nullptr;
  Number (*load_)(const void*) = nullptr;
};

// A caller's buffer. A uint8_t* takes the bytes as they are, a char* takes them and a terminator.
class Sink {
 public:
  Sink(uint8_t* bytes) : target_(bytes) {}
  Sink(char* text) : target_(text), terminated_(true) {}

  // Takes upper-case hex text and a terminator.
  static Sink Hex(char* text);

  // Takes anything and keeps nothing.
  static Sink Nowhere();

  // The same sink, with a terminator or without.
  Sink Terminated() const;
  Sink Unterminated() const;

  // The same sink, refusing more than `bytes` bytes of data.
  Sink AtMost(size_t bytes) const;

  bool Holds(size_t bytes) const;
  void Store(ByteView bytes) const;

 private:
  void* target_;
  size_t room_ = SIZE_MAX;
  bool terminated_ = false;
  bool hex_ = false;
  bool discards_ = false;
};

// Hands out bytes that the host has put together, with their count: kOk, or kFailed and nothing.
Result hand_out(Data data, Sink sink, Count count = {});

// One field of an answer and its destination. The classes below are its spellings.
class Field {
 public:
  // A number as wide as the caller's variable, in the byte order of the answer.
  Field(uint8_t* value) : Field(Kind::kNumber, 1, value) {}
  Field(uint16_t* value) : Field(Kind::kNumber, 2, value) {}
  Field(uint32_t* value) : Field(Kind::kNumber, 4, value) {}

  // Takes the field from `reader`, which fails when it is not whole or does not fit.
  void Check(ByteReader& reader) const;

  // Takes a field that passed Check, and writes it.
  void Deliver(ByteReader& reader) const;

 protected:
  enum class Kind { kNumber, kFixed, kCounted, kRest, kConstant };

  Field(Kind kind, Number size, Count count, Sink sink = Sink::Nowhere())
      : kind_(kind), size_(size), count_(count), sink_(sink) {}

  std::optional<ByteOrder> order_;
  uint32_t constant_ = 0;

 private:
  struct Value {
    ByteView bytes;
    size_t number;  // of a block of bytes, its length
  };

  Value Take(ByteReader& reader) const;
  uint32_t TakeNumber(ByteReader& reader) const;

  Kind kind_;
  Number size_;
  Count count_;
  Sink sink_;
};

// One byte, into a wider variable.
struct Byte : Field {
  explicit Byte(Count value) : Field(Kind::kNumber, 1, value) {}
};

// A number whose bytes come least significant first, whatever the series.
struct LittleEndian : Field {
  template <std::unsigned_integral T>
  explicit LittleEndian(T* value) : Field(value) {
    order_ = ByteOrder::kLittleEndian;
  }
};

// `size` bytes.
struct Fixed : Field {
  Fixed(Number size, Sink sink, Count count = {}) : Field(Kind::kFixed, size, count, sink) {}
  explicit Fixed(ByteSpan out) : Fixed(out.size(), out.data()) {}
};

// `size` bytes that must be there and are not handed out.
struct Skip : Fixed {
  explicit Skip(Number size) : Fixed(size, Sink::Nowhere()) {}
};

// The bytes behind a length field of `kWidth` bytes.
template <size_t kWidth>
struct Counted : Field {
  explicit Counted(Sink sink, Count count = {}) : Field(Kind::kCounted, kWidth, count, sink) {}
};
using Counted8 = Counted<1>;
using Counted16 = Counted<2>;
using Counted32 = Counted<4>;

// All that is left, which may be nothing.
struct Rest : Field {
  explicit Rest(Sink sink, Count count = {}) : Field(Kind::kRest, 0, count, sink) {}
};

// A number of `kWidth` bytes that must have this value.
template <size_t kWidth>
struct Match : Field {
  explicit Match(uint32_t value) : Field(Kind::kConstant, kWidth, {}) { constant_ = value; }
};
using Match8 = Match<1>;
using Match16 = Match<2>;
using Match32 = Match<4>;

}  // namespace sdtapi
