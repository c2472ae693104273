#include "simulator/simulated_reader.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sdtapi::test {
namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEtx = 0x03;
constexpr uint8_t kDle = 0x10;
constexpr size_t kK5ReportSize = 32;

Bytes u16(size_t value) { return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}; }

int u16_at(const Bytes& data, size_t offset) { return data.at(offset) << 8 | data.at(offset + 1); }

uint8_t xor_of(const Bytes& data) {
  return std::accumulate(data.begin(), data.end(), uint8_t{0}, std::bit_xor<>());
}

Bytes checked(const Bytes& data) { return data + Bytes{xor_of(data)}; }

Bytes serial_number() { return bytes("'" + std::string(kReaderSerialNumber) + "' 00"); }

}  // namespace

Bytes SimulatedReader::Receive(std::span<const uint8_t> input) {
  Bytes output;
  if (framing_ == Framing::kK5Serial) {
    for (const uint8_t byte : input) output = output + ReceiveK5Serial(byte);
  } else if (framing_ == Framing::kK5Usb) {
    for (size_t at = 0; at < input.size(); at += kK5ReportSize) {
      output = ReceiveK5Report(input.subspan(at, std::min(kK5ReportSize, input.size() - at)));
    }
  } else {
    pending_.insert(pending_.end(), input.begin(), input.end());
    output = ReceiveR70();
  }
  if (silent) return {};
  if (tamper && !output.empty()) tamper(output);
  return output;
}

Bytes SimulatedReader::ReceiveR70() {
  const bool ccid = framing_ == Framing::kPcscR70;
  const size_t start = ccid ? 10 : 0;
  const Bytes lead = bytes(framing_ == Framing::kRs485 ? "02 FF FF" : "02 00 00");

  // Skips the padding of USB reports, and whatever else is not the start of a frame.
  Bytes frame;
  while (frame.empty()) {
    if (pending_.size() < start + 5) return {};
    if (!std::equal(lead.begin(), lead.end(), pending_.begin() + start) ||
        pending_[start + 3] > 0x20) {
      pending_.erase(pending_.begin());
      continue;
    }
    const size_t end = start + 7 + u16_at(pending_, start + 3);
    if (pending_.size() < end) return {};
    frame.assign(pending_.begin() + start, pending_.begin() + end);
  }
  pending_.clear();
  if (frame.size() < 10 || frame.back() != kEtx || xor_of(frame) != kEtx) return {};

  const Bytes answer = RunR70(Bytes(frame.begin() + 5, frame.end() - 2));
  frame = checked(lead + u16(answer.size()) + answer) + Bytes{kEtx};
  if (!ccid) return frame;
  const Bytes size = u16(frame.size());
  return Bytes{0x80, size[1], size[0]} + Bytes(7) + frame;
}

Bytes SimulatedReader::RunR70(const Bytes& request) {
  ++commands_received;
  const Bytes sequence{request[2]};
  const Bytes parameters(request.begin() + 3, request.end());
  const Bytes done = u16(0) + sequence;
  switch (u16_at(request, 0)) {
    case 0x0F10:
      return done + bytes("'SIM-R70 1.0'");
    case 0x0500:
      if (parameters == bytes("000005AA 00000020")) return done + serial_number();
      break;
    case 0x0424: {
      if (parameters.size() < 10) break;
      const Bytes answer = RunSecurityModule(u16_at(parameters, 7));
      const Bytes frame = bytes("AA AA AA 96 69") + checked(u16(answer.size() + 1) + answer);
      return done + u16(frame.size()) + frame;
    }
  }
  return u16(0x0010) + sequence;
}

// Status and data.
Bytes SimulatedReader::RunSecurityModule(int command) {
  if (command == 0x12FF) return bytes("000090 0500 0100 FDB73201 87D61200 4E61BC00");
  if (command == 0x2001) return bytes(card ? "00009F 00*4" : "000080");
  if (command == 0x2002) {
    selected_ = card;
    return bytes(card ? "000090 00*8" : "000081");
  }
  if (!card || card != selected_ || (refuses_text && command != 0x3003)) return bytes("000041");

  const Bytes lengths = bytes("000090") + u16(card->text.size()) + u16(card->photo.size());
  if (command == 0x3001) return lengths + card->text + card->photo;
  if (command == 0x3010) {
    return lengths + u16(card->fingerprint.size()) + card->text + card->photo + card->fingerprint;
  }
  if (command == 0x3003)
    return card->address.empty() ? bytes("000091") : bytes("000090") + card->address;
  return bytes("000021");
}

// `lead`, status, count, data, check.
Bytes SimulatedReader::RunK5(uint8_t lead, uint8_t command) {
  ++commands_received;
  const Bytes data = command == 0x80   ? bytes("'K5 simulated 1.0'")
                     : command == 0xFC ? serial_number()
                                       : Bytes();
  const uint8_t status = data.empty() ? 1 : 0;
  return checked(Bytes{lead, status, static_cast<uint8_t>(data.size())} + data);
}

Bytes SimulatedReader::ReceiveK5Serial(uint8_t byte) {
  switch (std::exchange(turn_, Turn::kIdle)) {
    case Turn::kIdle:
      if (byte != kStx) return {};
      pending_.clear();
      turn_ = Turn::kBlock;
      return {kDle};
    case Turn::kBlock:
      turn_ = byte == kDle ? Turn::kAfterDle : Turn::kBlock;
      if (byte != kDle) pending_.push_back(byte);
      return {};
    case Turn::kAfterDle:
      if (byte == kDle) {
        pending_.push_back(byte);
        turn_ = Turn::kBlock;
      }
      if (byte != kEtx || pending_.size() < 4 || xor_of(pending_) != 0) return {};
      turn_ = Turn::kAnswerReady;
      return {kDle, kStx};
    case Turn::kAnswerReady:
      break;
  }
  if (byte != kDle) return {};
  Bytes doubled;
  for (const uint8_t plain : RunK5(pending_[0], pending_[1])) {
    doubled.insert(doubled.end(), plain == kDle ? 2 : 1, plain);
  }
  return doubled + Bytes{kDle, kEtx};
}

Bytes SimulatedReader::ReceiveK5Report(std::span<const uint8_t> report) {
  pending_.insert(pending_.end(), report.begin() + 1, report.end());
  if (report[0] == 0x82) return {};
  const Bytes frame = std::exchange(pending_, {});
  if (frame.size() < 4 || frame[0] != kStx || xor_of(frame) != 0) return {};

  Bytes reports;
  for (const uint8_t byte : RunK5(kStx, frame[1])) {
    if (reports.size() % kK5ReportSize == 0) {
      if (!reports.empty()) reports[reports.size() - kK5ReportSize] = 0x82;
      reports.push_back(0x02);
    }
    reports.push_back(byte);
  }
  reports.resize((reports.size() + kK5ReportSize - 1) / kK5ReportSize * kK5ReportSize);
  return reports;
}

}  // namespace sdtapi::test
