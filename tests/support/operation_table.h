// Tests an operation as one row: the call, the exchanges that it must make, and what it hands out.
//
//   check_rows(kR70, {
//       CALL(Beep(0, 20)).Sends("0101 00C8").Within(5200),
//       CALL(GetByte200F(0, out[0])).Sends("200F").Gets("5A").NoLess().Gives(0x5A),
//       CALL(SetClock(0, in("24 05 03 15 10 20 30"))).Sends("1600 07E8 03 0F 0A 14 1E"),
//       CALL(SetBaud(0, 14400)).Returns(kFailed),
//   });
//
// Bytes are written as for bytes(). An exchange that the row does not list is a failure, and so is
// a write to an output beyond what Gives lists.
#pragma once

#include <array>
#include <concepts>
#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "support/test_reader.h"

namespace sdtapi::test {

// What an output must hold: a number; or a text, which for a char* is taken as it stands and must
// be terminated, and for any other pointer is bytes().
struct Expected {
  Expected(std::integral auto value) : number(static_cast<int64_t>(value)) {}
  Expected(const char* value) : text(value) {}
  Expected(std::string value) : text(std::move(value)) {}

  std::optional<int64_t> number;
  std::string text;
  bool raw = false;
};

// bytes() also in a char*, with no terminator added. raw("") is an output left untouched.
Expected raw(std::string hex);

// `out[i]` in a call: a pointer of whatever type the parameter has.
class Output {
 public:
  template <typename T>
  operator T*() {
    return static_cast<T*>(Open(sizeof(T), std::is_same_v<T, char>));
  }
  operator void*() { return Open(1, false); }

  // For a parameter that is read as well as written.
  Output& Holding(const Expected& value);

  void Check(const std::optional<Expected>& expected) const;

 private:
  void* Open(size_t width, bool is_text);
  Bytes Encode(const Expected& value) const;

  Bytes memory_;
  Bytes before_;
  std::optional<Expected> held_;
  size_t width_ = 1;
  bool is_text_ = false;
};

using Outputs = std::array<Output, 24>;

// `in("0102")` in a call: those bytes, in memory of exactly their size.
class Inputs {
 public:
  const uint8_t* operator()(std::string_view hex) {
    return blocks_.emplace_back(bytes(hex)).data();
  }

 private:
  std::list<Bytes> blocks_;
};

class Row {
 public:
  using Call = int (*)(ReaderDevice&, Inputs&, Outputs&);

  Row(const char* file, int line, const char* text, Call call);

  // Each of these four begins an exchange, which by default is answered with status 0 and no data.
  Row& Sends(std::string_view request);
  Row& SendsLong(std::string_view request);  // over the long framing of k5
  Row& SendsOnly(std::string_view request);
  Row& Receives();

  // These describe the exchange begun last.
  Row& Within(int timeout_ms);
  Row& Room(int answer_room);
  Row& Gets(std::string_view data);
  Row& Status(uint16_t status);
  Row& Silence();

  // With the last answer one byte shorter, the call must give kFailed and hand out nothing.
  Row& NoLess();

  Row& Pauses(int milliseconds);
  Row& Returns(int result);
  Row& Gives(const auto&... outputs) { return GivesAll({Expected(outputs)...}); }

  // Runs the row on a reader that keeps its state from earlier calls.
  void CheckOn(TestReader& reader) const;

  // Runs it on fresh readers.
  void Check(const std::string& model) const;

 private:
  struct Step {
    Exchange exchange;
    std::optional<Response> response = Response{};
  };

  Row& GivesAll(std::vector<Expected> outputs);

  const char* file_;
  int line_;
  std::string text_;
  Call call_;
  std::vector<Step> steps_;
  std::vector<Expected> outputs_;
  int result_ = kOk;
  int pause_ms_ = 0;
  bool no_less_ = false;
};

// Every row on a fresh reader.
void check_rows(const std::string& model, std::initializer_list<Row> rows);

// The rows one after the other on one reader, for operations that leave state behind.
void check_sequence(const std::string& model, std::initializer_list<Row> rows);

}  // namespace sdtapi::test

#define CALL(...)                                                                     \
  ::sdtapi::test::Row(                                                                \
      __FILE__, __LINE__, #__VA_ARGS__,                                               \
      [](::sdtapi::ReaderDevice& device, [[maybe_unused]] ::sdtapi::test::Inputs& in, \
         [[maybe_unused]] ::sdtapi::test::Outputs& out) -> int { return device.__VA_ARGS__; })
