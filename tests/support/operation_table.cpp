/*
 * Builds a row step by step, then plays it against a simulated reader. The builder methods fill a
 * list of expected exchanges with their answers; CheckOn puts a script in place of the reader's
 * firmware that compares each exchange with the next step and returns its answer. Outputs are
 * handed to the call as large prefilled buffers, so that afterwards a comparison of the whole
 * buffer shows both wrong values and stray writes.
 */
#include "support/operation_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace sdtapi::test {
namespace {

constexpr size_t kOutputSize = 0x42000;
constexpr uint8_t kUntouched = 0xCD;

std::string describe(const Exchange& exchange) {
  return (exchange.long_frame ? "long " : "") + hex(exchange.request) + " within " +
         std::to_string(exchange.timeout_ms) + " ms, room " + std::to_string(exchange.answer_room);
}

// Without the untouched bytes at its end.
std::string written(Bytes memory) {
  while (!memory.empty() && memory.back() == kUntouched) memory.pop_back();
  return hex(memory);
}

}  // namespace

Expected raw(std::string hex) {
  Expected expected(std::move(hex));
  expected.raw = true;
  return expected;
}

Output& Output::Holding(const Expected& value) {
  held_ = value;
  return *this;
}

void* Output::Open(size_t width, bool is_text) {
  // Runs while the arguments of the call are converted, so width and kind come from the
  // parameter's type. `before_` is taken after a held value is put in, since that value counts as
  // untouched.
  width_ = width;
  is_text_ = is_text;
  memory_.assign(kOutputSize, kUntouched);
  if (held_) std::ranges::copy(Encode(*held_), memory_.begin());
  before_ = memory_;
  return memory_.data();
}

Bytes Output::Encode(const Expected& value) const {
  if (value.number) {
    // The number takes the width of the parameter, at most 8 bytes. On a little-endian machine
    // 0x5A for an int* is 5A 00 00 00.
    Bytes number(std::min(width_, sizeof *value.number));
    std::memcpy(number.data(), &*value.number, number.size());
    return number;
  }
  if (value.raw || !is_text_) return bytes(value.text);
  return Bytes(value.text.begin(), value.text.end()) + Bytes{0};
}

void Output::Check(const std::optional<Expected>& expected) const {
  Bytes wanted = before_;
  if (expected) {
    // The memory is empty if the call never converted this output to a pointer.
    ASSERT_FALSE(memory_.empty()) << "the call takes no such output";
    std::ranges::copy(Encode(*expected), wanted.begin());
  }
  if (memory_ != wanted) FAIL() << "holds " << written(memory_) << ", not " << written(wanted);
}

Row::Row(const char* file, int line, const char* text, Call call)
    : file_(file), line_(line), text_(text), call_(call) {}

Row& Row::Sends(std::string_view request) {
  steps_.push_back({{bytes(request)}});
  return *this;
}

Row& Row::SendsLong(std::string_view request) {
  steps_.push_back({{.request = bytes(request), .long_frame = true}});
  return *this;
}

Row& Row::SendsOnly(std::string_view request) { return Sends(request).Room(0); }

Row& Row::Receives() { return Sends(""); }

// This and the other methods that describe an exchange change the last step, so one must have been
// begun.
Row& Row::Within(int timeout_ms) {
  steps_.back().exchange.timeout_ms = timeout_ms;
  return *this;
}

Row& Row::Room(int answer_room) {
  steps_.back().exchange.answer_room = answer_room;
  return *this;
}

Row& Row::Gets(std::string_view data) {
  // Needs the response that Silence removes, as Status does; neither may follow Silence on the
  // same exchange.
  steps_.back().response->data = bytes(data);
  return *this;
}

Row& Row::Status(uint16_t status) {
  steps_.back().response->status = status;
  return *this;
}

Row& Row::Silence() {
  steps_.back().response.reset();
  return *this;
}

Row& Row::NoLess() {
  no_less_ = true;
  return *this;
}

Row& Row::Pauses(int milliseconds) {
  pause_ms_ = milliseconds;
  return *this;
}

Row& Row::Returns(int result) {
  result_ = result;
  return *this;
}

Row& Row::GivesAll(std::vector<Expected> outputs) {
  outputs_ = std::move(outputs);
  return *this;
}

void Row::CheckOn(TestReader& reader) const {
  const testing::ScopedTrace trace(file_, line_, text_);
  size_t made = 0;
  // The firmware is put back at the end of the scope, before `made` and the row that the script
  // refers to can go.
  const ScopedValue script(reader.firmware,
                           [&](const Exchange& exchange) -> std::optional<Response> {
                             // Checked first, as there is no step to compare with; the extra
                             // exchange meets silence and is not counted.
                             if (made == steps_.size()) {
                               ADD_FAILURE() << "unexpected exchange: " << describe(exchange);
                               return std::nullopt;
                             }
                             EXPECT_EQ(describe(exchange), describe(steps_[made].exchange));
                             return steps_[made++].response;
                           });

  Inputs in;
  Outputs out;
  const int64_t paused_before = reader.clock.paused_ms();
  EXPECT_EQ(call_(reader.device(), in, out), result_);
  EXPECT_EQ(made, steps_.size()) << "exchanges";
  // Compared as a difference, because in a sequence the clock still holds the pauses of earlier
  // rows.
  EXPECT_EQ(reader.clock.paused_ms() - paused_before, pause_ms_);
  for (size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE("out[" + std::to_string(i) + "]");
    // An output that the row does not list must be just as it was before the call.
    out[i].Check(i < outputs_.size() ? std::optional(outputs_[i]) : std::nullopt);
  }
}

void Row::Check(const std::string& model) const {
  {
    TestReader reader(model);
    CheckOn(reader);
  }
  if (!no_less_) return;
  // The first reader is gone by now, so the two never live at once.
  Row cut = *this;
  cut.text_ += ", its answer one byte short";
  cut.no_less_ = false;
  // The last exchange must have an answer with data. With "5A" the cut answer is empty, and the
  // call must give kFailed; Gives() without arguments clears the expected outputs.
  cut.steps_.back().response->data.pop_back();
  cut.Returns(kFailed).Gives();
  TestReader reader(model);
  cut.CheckOn(reader);
}

void check_rows(const std::string& model, std::initializer_list<Row> rows) {
  SCOPED_TRACE(model);
  for (const Row& row : rows) row.Check(model);
}

void check_sequence(const std::string& model, std::initializer_list<Row> rows) {
  SCOPED_TRACE(model);
  TestReader reader(model);
  for (const Row& row : rows) row.CheckOn(reader);
}

}  // namespace sdtapi::test
