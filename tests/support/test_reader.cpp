#include "support/test_reader.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "drivers/k5/k5_device.h"
#include "drivers/r70/r70_device.h"
#include "foundation/os/random.h"
#include "support/scoped_value.h"

namespace sdtapi::test {

TestReader::TestReader(const std::string& model, Firmware answers)
    : firmware(std::move(answers)), r70_(model.starts_with("r70-")) {
  const DeviceRow row{model, "usb", "F0F0:0001", ""};
  Port* port = this;
  FrameProtocol* frame = this;
  if (r70_) {
    device_ = std::make_unique<R70Device>(row, port, frame);
  } else {
    device_ = std::make_unique<K5Device>(row, port, frame);
  }
}

// When the key and the host's random number are zeros, enciphered zeros pass for both answers.
void TestReader::BeginAesSession() {
  static const Bytes answer =
      bytes("90 66E94BD4EF8A2C3B884CFA59CA342B2E F795BD4A52E29ED713D313FA20E98DBC");
  struct Zeros final : RandomSource {
    bool Fill(ByteSpan out) override {
      wipe(out);
      return true;
    }
  } zeros;
  const ScopedValue random(random_source, &zeros);

  uint8_t pcb = 0;
  const ScopedValue card(firmware, [&](const Exchange& exchange) {
    if (r70_) return Response{0, Bytes{0, 33} + answer};
    if (!exchange.request.empty()) pcb = exchange.request.at(3);
    return Response{0, Bytes{35, pcb, 0} + answer};
  });
  device_->AuthAesKey(0, 0, Bytes(16).data());
}

std::optional<Bytes> TestReader::Ask(Exchange exchange) {
  uint8_t sequence = 0;
  if (r70_ && exchange.request.size() >= 3) {
    sequence = exchange.request[2];
    exchange.request.erase(exchange.request.begin() + 2);
  }
  exchange.purged = std::exchange(purged_, false);

  const std::optional<Response> response = firmware(exchange);
  if (!response) {
    clock.Advance(exchange.timeout_ms);
    return std::nullopt;
  }
  const auto high = static_cast<uint8_t>(response->status >> 8);
  const auto low = static_cast<uint8_t>(response->status);
  return (r70_ ? Bytes{high, low, sequence} : Bytes{low}) + response->data;
}

int TestReader::Transceive(uint8_t* buffer, int length, int max_answer, int timeout_ms) {
  constexpr int kLongestK5Request = 256;
  if (length < 0 || max_answer < 0 || (!r70_ && length > kLongestK5Request)) return -1;
  if (!buffer && (length > 0 || max_answer > 0)) return -1;
  const std::optional<Bytes> answer = Ask({Bytes(buffer, buffer + length), timeout_ms, max_answer});
  if (answer && max_answer == 0) return 0;
  if (!answer || std::ssize(*answer) > max_answer) return -1;
  std::ranges::copy(*answer, buffer);
  return static_cast<int>(answer->size());
}

bool TestReader::Write(const uint8_t* buffer, int length, int timeout_ms) {
  if (length < 5 || buffer[0] != 0xAA) return false;
  const std::optional<Bytes> answer = Ask({.request = Bytes(buffer + 3, buffer + length - 2),
                                           .timeout_ms = timeout_ms,
                                           .long_frame = true});
  if (!answer) return true;
  const size_t size = answer->size();
  unread_ = Bytes{0xAA, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)} + *answer;
  unread_.push_back(std::accumulate(unread_.begin(), unread_.end(), uint8_t{0}, std::bit_xor<>()));
  unread_.push_back(0x55);
  return true;
}

bool TestReader::Read(uint8_t* buffer, int length, int) {
  if (length > Available()) return false;
  std::copy_n(unread_.begin(), length, buffer);
  unread_.erase(unread_.begin(), unread_.begin() + length);
  return true;
}

void TestReader::Purge() {
  purged_ = true;
  unread_.clear();
}

}  // namespace sdtapi::test
