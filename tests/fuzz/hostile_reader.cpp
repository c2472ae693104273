/*
 * Runs operations on a simulated reader that answers whatever the input says.
 * call_on_hostile_reader() first replaces the random source and the serial bus through
 * Surroundings, then gives TestReader a callback that makes a response for each exchange, and
 * finally calls up to six operations. All of them draw from the same Choices, so the order of the
 * draws decides what a given input means. Each operation must end, and one that does not suit the
 * reader must fail without an exchange.
 */
#include "fuzz/hostile_reader.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "foundation/os/random.h"
#include "fuzz/fuzz_target.h"
#include "support/test_reader.h"
#include "transport/ports/os/serial_line.h"

namespace sdtapi::test {
namespace {

// More than any bound allows, and than the largest transfer in pieces takes.
constexpr int kMostExchanges = 300'000;

// Keeps the low byte only, so a size of 300 becomes 2C and no longer fits the data.
Bytes u8(size_t value) { return {static_cast<uint8_t>(value)}; }
// High byte first: 300 becomes 01 2C.
Bytes u16(size_t value) { return u8(value >> 8) + u8(value); }
Bytes checked(const Bytes& data) {
  return data + u8(std::accumulate(data.begin(), data.end(), 0, std::bit_xor<>()));
}

// Arbitrary data, inside as many well-formed envelopes as the choices like.
Bytes any_data(const Exchange& exchange, Choices& choices) {
  // The limit applies to the bare data. The envelopes come on top, so an answer can exceed the
  // room that the caller has.
  Bytes data = choices.Block(std::clamp<int64_t>(choices.Number(), 0, exchange.answer_room));
  // Works from the inside out, with at most four layers. Six of the twenty values end it early.
  for (int depth = 0; depth < 4; ++depth) {
    const size_t size = data.size();
    switch (choices.Below(20)) {
      case 1:
        data = u8(size) + data;
        break;
      case 2:
        data = u16(size) + data;
        break;
      case 3:
        // Four bytes, high half first: 70000 becomes 00 01 11 70.
        data = u16(size >> 16) + u16(size) + data;
        break;
      case 4:
        data = u8(choices.Byte()) + data;
        break;
      case 5:
        data = data + Bytes{0x90, 0x00};
        break;
      case 6:
        data = checked(data);
        break;
      case 7:
        data = checked(Bytes{0, choices.Byte()} + u8(size) + data);
        break;  // a T=1 block
      case 8:
        data = Bytes{choices.Byte(), 0} + data;
        break;  // a contactless block
      case 9:
        data = checked(Bytes{0x55, 0, 0, 0} + data);
        break;  // the auxiliary unit's frame
      case 10:
        // The first length counts all that follows it: the leading 2, two bytes of size, the data,
        // its check byte and the closing 3, hence size + 5.
        data = u16(size + 5) + u8(2) + u16(size) + checked(data) + u8(3);
        break;  // a module's
      case 11:
      case 12: {  // the security module's, with the status that the request calls for
        // Both bytes are read only if the request is long enough to have them.
        const bool find = exchange.request.size() > 10 && exchange.request[9] == 0x20 &&
                          exchange.request[10] == 1;
        // The length counts two zero bytes, the status, the data and the check byte, hence size +
        // 4. The check byte covers the length as well.
        data = Bytes{0, 0, 0xAA, 0xAA, 0xAA, 0x96, 0x69} +
               checked(u16(size + 4) + u16(0) + u8(find ? 0x9F : 0x90) + data);
        break;
      }
      case 13: {  // an echo of the start of the parameters
        // Both ends are held within the request. Of a request of five bytes, at most bytes 2 to 4
        // are echoed, and of one with two or fewer, none.
        const auto from = std::min<ptrdiff_t>(2, std::ssize(exchange.request));
        const auto to =
            std::min<ptrdiff_t>(from + choices.Byte() % 8, std::ssize(exchange.request));
        data = Bytes(exchange.request.begin() + from, exchange.request.begin() + to) + data;
        break;
      }
      case 14:
        data = u16(0) + u8(0x90) + u16(256) + u16(size) + choices.Block(256) + data;
        break;  // a card
      default:
        return data;
    }
  }
  return data;
}

std::optional<Response> any_response(const Exchange& exchange, Choices& choices) {
  const uint8_t kind = choices.Byte();
  // The top eight values give no response. 240 to 247 give any status of 16 bits, 232 to 239 one
  // of 8 bits, and all others status 0, so that most exchanges get past the status check.
  if (kind >= 248) return std::nullopt;
  const uint16_t status = kind >= 240 ? choices.Word() : kind >= 232 ? choices.Byte() : 0;
  return Response{status, any_data(exchange, choices)};
}

// The rest of the world, as far as operations reach it.
class Surroundings final : private RandomSource, private SerialBus {
 public:
  explicit Surroundings(Choices& choices) : choices_(choices) {}

 private:
  class Line final : public SerialLine {
   public:
    explicit Line(Choices& choices) : choices_(choices) {}

    std::optional<size_t> Receive(ByteSpan out, int, const Event*) override {
      std::ranges::copy(choices_.Block(out.size()), out.begin());
      // Borrows the draw in Write(): either the full size counts as received or the line fails.
      return Write(out, 0);
    }
    std::optional<size_t> Write(ByteView data, int) override {
      return choices_.Byte() == 0xFF ? std::nullopt : std::optional(data.size());
    }
    void Purge() override {}

   private:
    Choices& choices_;
  };

  bool Fill(ByteSpan out) override {
    // Constant bytes keep a run repeatable from its input alone. Failure is still possible, by the
    // draw below.
    std::ranges::fill(out, 0);
    return choices_.Byte() != 0xFF;
  }
  std::unique_ptr<SerialLine> Open(const std::string&, int, LineFormat) override {
    return std::make_unique<Line>(choices_);
  }

  Choices& choices_;
  ScopedValue<RandomSource*> random_{random_source, this};
  ScopedValue<SerialBus*> serial_{serial_bus, this};
};

}  // namespace

void call_on_hostile_reader(const std::vector<Operation>& operations, Choices& choices) {
  const Surroundings surroundings(choices);
  const Series series = choices.Below(2) == 0 ? kOnR70 : kOnK5;

  // When the input has run out, the reader repeats its last few answers for ever.
  const size_t period = 1 + choices.Below(3);
  // One slot for each answer to be repeated. With period 3, exchanges 4, 5 and 6 use slots 1, 2
  // and 0.
  std::vector<std::optional<Response>> given(period);
  int exchanges = 0;
  TestReader reader(series == kOnR70 ? kR70 : kK5, [&](const Exchange& exchange) {
    require(++exchanges < kMostExchanges, "an operation ends");
    // A reference, so that a new answer stays in its slot for the time when the input has run out.
    std::optional<Response>& response = given[exchanges % period];
    if (!choices.empty()) response = any_response(exchange, choices);
    return response;
  });
  reader.BeginAesSession();

  for (int calls = 0; calls < 6 && !choices.empty(); ++calls) {
    // The bound on exchanges applies to each operation, not to the run.
    exchanges = 0;
    const Operation& operation = operations[choices.Below(operations.size())];
    const std::optional<int> result = operation.Call(reader.device(), series, choices);
    // The series are bits of a mask. Without a common bit the operation must return -1 or no
    // result at all, and must not have reached the reader.
    if ((operation.series() & series) == 0)
      require(exchanges == 0 && result.value_or(-1) == -1, operation.name());
  }
}

}  // namespace sdtapi::test
