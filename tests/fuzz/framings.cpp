// The eight framings, against a line that says whatever the input does, perhaps for ever.
#include <memory>

#include "fuzz/fuzz_target.h"
#include "support/fake_clock.h"
#include "transport/framing/k5_frames.h"
#include "transport/framing/r70_frames.h"
#include "transport/framing/raw_frame.h"

namespace sdtapi::test {
namespace {

// Reads take their bytes from the input. Once that is used up, the line either fails or repeats
// one filler byte without end, as drawn at the start.
class HostileLine final : public Port {
 public:
  explicit HostileLine(Choices& choices)
      : choices_(choices), endless_(choices.Below(2) == 1), filler_(choices.Byte()) {}

  bool Read(uint8_t* buffer, int length, int) override {
    // Each read costs one simulated millisecond, so time limits run out without real waiting. The
    // bound counts over the whole run and stops a framing that would read for ever.
    clock_.Advance(1);
    require(clock_.elapsed_ms() < 1'000'000, "an exchange ends");
    for (uint8_t& byte : std::span(buffer, length)) {
      // The failure can come in the middle: of five bytes wanted with three left, three are stored
      // and the read still fails.
      if (choices_.empty() && !endless_) return false;
      byte = choices_.empty() ? filler_ : choices_.Byte();
    }
    return true;
  }
  bool Write(const uint8_t* buffer, int length, int) override {
    written_.assign(buffer, buffer + length);
    // One value in 256 makes the write fail.
    return choices_.Byte() != 0xFF;
  }
  void Purge() override {}
  void Close() override {}
  int Available() override { return 0; }
  bool IsOpen() override { return true; }
  bool Reopen() override { return true; }

 private:
  Choices& choices_;
  bool endless_;
  uint8_t filler_;
  Bytes written_;
  FakeClock clock_;
};

// The framing is given a bare pointer, so the port must outlive it.
std::unique_ptr<FrameProtocol> any_framing(Choices& choices, Port* port) {
  switch (choices.Below(8)) {
    case 0:
      return std::make_unique<R70Frame>(port);
    case 1:
      return std::make_unique<R70rFrame>(port);
    case 2:
      return std::make_unique<PcscR70Frame>(port);
    case 3:
      return std::make_unique<Rs485Frame>(port);
    case 4:
      return std::make_unique<K5sFrame>(port);
    case 5:
      return std::make_unique<K5uFrame>(port);
    case 6:
      return std::make_unique<K5lFrame>(port, choices.Below(2) == 1);
    default:
      return std::make_unique<RawFrame>(port);
  }
}

}  // namespace

void fuzz(Choices& choices) {
  HostileLine line(choices);
  const std::unique_ptr<FrameProtocol> frame = any_framing(choices, &line);
  for (int exchanges = 0; exchanges < 3 && !choices.empty(); ++exchanges) {
    // Capped only from above, so zero and negative lengths reach the framing. The cap lies beyond
    // 65535, the most that a length field of two bytes can hold.
    const auto length = static_cast<int>(std::min<int64_t>(choices.Number(), 70'000));
    const auto max_answer = static_cast<int>(std::min<int64_t>(choices.Number(), 70'000));
    // Request and answer share the buffer, so it has the larger size: 10 out and 300 back need 300
    // bytes. The 0 covers the case that both are negative.
    Bytes buffer(std::max({length, max_answer, 0}), choices.Byte());
    const int result = frame->Transceive(buffer.data(), length, max_answer, 50);
    // -1 is failure. With room for 300 bytes, -1 to 300 is allowed; with negative room, only -1.
    require(result >= -1 && result <= std::max(max_answer, -1), "the answer fits its room");
  }
}

}  // namespace sdtapi::test
