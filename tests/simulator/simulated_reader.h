#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "simulator/id_card.h"
#include "support/test_bytes.h"

namespace sdtapi::test {

inline constexpr const char* kModuleNumber = "05.01-20101117-0001234567-0012345678";
inline constexpr const char* kReaderSerialNumber = "SIM0000000000000000000000000001";

// A reader as seen from the other end of its line. It knows what an open and a card read ask for,
// and refuses every other command.
class SimulatedReader {
 public:
  enum class Framing { kR70, kRs485, kPcscR70, kK5Serial, kK5Usb };

  explicit SimulatedReader(Framing framing = Framing::kR70) : framing_(framing) {}

  // Takes bytes from the host and returns those that it sends in turn, often none. The bytes may
  // come in any pieces, except that kK5Usb needs each call to begin with a report.
  Bytes Receive(std::span<const uint8_t> input);

  std::optional<IdCard> card = invented_card();
  bool silent = false;
  bool refuses_text = false;  // and the blocks that come with it, but not the appended address

  // Sees, and may spoil, all that it sends.
  std::function<void(Bytes&)> tamper;

  int commands_received = 0;

 private:
  Bytes ReceiveR70();
  Bytes ReceiveK5Serial(uint8_t byte);
  Bytes ReceiveK5Report(std::span<const uint8_t> report);

  Bytes RunR70(const Bytes& request);
  Bytes RunK5(uint8_t lead, uint8_t command);
  Bytes RunSecurityModule(int command);

  Framing framing_;
  Bytes pending_;
  std::optional<IdCard> selected_;

  // Of kK5Serial.
  enum class Turn { kIdle, kBlock, kAfterDle, kAnswerReady } turn_ = Turn::kIdle;
};

}  // namespace sdtapi::test
