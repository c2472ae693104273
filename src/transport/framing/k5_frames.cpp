#include "transport/framing/k5_frames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/byte_reader.h"

namespace sdtapi {
namespace {

constexpr uint8_t kDle = 0x10;

constexpr uint8_t kLongStart = 0xAA;
constexpr uint8_t kLongEnd = 0x55;
constexpr size_t kLongEnvelopeSize = 5;

constexpr size_t kReportSize = 32;
constexpr size_t kReportPayload = kReportSize - 1;
constexpr uint8_t kMoreReports = 0x82;
constexpr uint8_t kLastReport = 0x02;

// A report that begins with these two bytes is the whole answer: the status in its second byte.
constexpr std::array<uint8_t, 2> kStatusReport{0x81, 0x60};

// `lead`, command, count, parameters, check.
Packet request_block(uint8_t lead, ByteView payload) {
  Packet block;
  block.U8(lead, payload.front()).Counted8(payload.subspan(1)).XorCheck();
  return block;
}

// Undoubles a serial block as it arrives. Only by following the pairs can the data bytes DLE ETX,
// which travel as DLE DLE ETX, be told from the trailer.
class BlockDecoder {
 public:
  // False when the line fails or goes on past the trailer.
  bool Read(const Line& line, size_t count) {
    std::array<uint8_t, UINT8_MAX> storage{};
    const ByteSpan bytes = ByteSpan(storage).first(count);
    if (!line.Read(bytes)) return false;
    line_bytes_ += count;
    return std::ranges::all_of(bytes, [this](uint8_t byte) { return Decode(byte); });
  }

  ByteView block() const { return block_.view(); }
  size_t line_bytes() const { return line_bytes_; }
  bool ended() const { return ended_; }

 private:
  bool Decode(uint8_t byte) {
    if (ended_) return false;
    if (!std::exchange(after_dle_, false)) {
      after_dle_ = byte == kDle;
      if (!after_dle_) block_.U8(byte);
    } else if (byte == kEtx) {
      ended_ = true;
    } else {
      block_.U8(kDle);
      if (byte != kDle) block_.U8(byte);
    }
    return true;
  }

  Packet block_;
  size_t line_bytes_ = 0;
  bool after_dle_ = false;
  bool ended_ = false;
};

// The port pads the last report.
bool write_reports(const Line& line, const Packet& frame) {
  Packet reports(frame.size() + frame.size() / kReportPayload + 1);
  reports.Require(frame.ok());
  for (ByteReader rest(frame.view()); rest.remaining() > 0;) {
    const ByteView piece = rest.Take(std::min(rest.remaining(), kReportPayload));
    reports.U8(rest.remaining() > 0 ? kMoreReports : kLastReport).Bytes(piece);
  }
  return line.Write(reports);
}

struct Reports {
  Packet frame;  // spoiled by a failed read, and by the 67th report
  bool status_report = false;
};

Reports read_reports(const Line& line) {
  Reports reports;
  std::array<uint8_t, kReportSize> report{};
  do {
    const bool read = line.Read(report);
    reports.status_report = read && std::ranges::equal(ByteView(report).first(2), kStatusReport);
    reports.frame.Require(read).Bytes(ByteView(report).subspan(1));
  } while (reports.frame.ok() && report[0] == kMoreReports);
  return reports;
}

// Whether the bytes that `reader` has taken from `frame` end in a right check byte.
bool checks_out(ByteView frame, const ByteReader& reader) {
  return reader.ok() && xor_check(frame.first(frame.size() - reader.remaining())) == 0;
}

}  // namespace

bool K5sFrame::Send(const Line& line, ByteView payload) {
  const Packet block = request_block(sequence_, payload);
  if (!block.ok()) return false;
  Packet doubled;
  for (const uint8_t byte : block.view()) doubled.Fill(byte, byte == kDle ? 2 : 1);
  return line.WriteByte(kStx) && line.ExpectByte(kDle) && line.Write(doubled.U8(kDle, kEtx)) &&
         line.ExpectByte(kDle) && line.ExpectByte(kStx);
}

Answer K5sFrame::Receive(const Line& line, ByteSpan out) {
  constexpr size_t kShortestFrame = 6;
  constexpr size_t kHeaderSize = 3;

  BlockDecoder decoder;
  if (!line.WriteByte(kDle) || !decoder.Read(line, kShortestFrame)) return Answer::Garbled();
  if (decoder.block().size() < kHeaderSize) return Answer::Garbled();
  const size_t count = decoder.block()[2];
  if (!decoder.Read(line, count)) return Answer::Garbled();
  while (!decoder.ended()) {
    const bool overlong = decoder.line_bytes() >= 2 * (count + kShortestFrame);
    if (overlong || !decoder.Read(line, 1)) return Answer::Garbled();
  }

  const ByteView block = decoder.block();
  if (block.size() <= kHeaderSize + count || xor_check(block) != 0) return Answer::Garbled();
  const ByteView data = block.subspan(kHeaderSize, block.size() - kHeaderSize - 1);
  const Answer answer = Answer::Deliver(Packet().U8(block[1]).Bytes(data), out);
  if (answer.fault != Answer::Fault::kNone) return answer;
  if (!line.WriteByte(kDle)) return Answer::Garbled();
  ++sequence_;
  return answer;
}

bool K5uFrame::Send(const Line& line, ByteView payload) {
  return write_reports(line, request_block(kStx, payload));
}

Answer K5uFrame::Receive(const Line& line, ByteSpan out) {
  const Reports reports = read_reports(line);
  if (reports.status_report) return Answer::Deliver(ByteView(kStatusReport).last(1), out);

  ByteReader reader(reports.frame.view());
  reader.Require(reader.U8() == kStx);
  const uint8_t status = reader.U8();
  const ByteView data = reader.Take(reader.U8());
  reader.Take(1);
  if (!checks_out(reports.frame.view(), reader)) return Answer::Garbled();
  return Answer::Deliver(Packet().U8(status).Bytes(data), out);
}

bool K5lFrame::Send(const Line& line, ByteView payload) {
  Packet frame(payload.size() + kLongEnvelopeSize);
  frame.U8(kLongStart).Counted16(payload).XorCheck().U8(kLongEnd);
  return chunked_ ? write_reports(line, frame) : line.Write(frame);
}

Answer K5lFrame::Receive(const Line& line, ByteSpan out) {
  if (!chunked_) {
    std::array<uint8_t, 3> header{kLongStart};
    const ByteSpan length_field = ByteSpan(header).subspan(1);
    if (!line.ExpectByte(kLongStart) || !line.Read(length_field)) return Answer::Garbled();
    return line.ReadChecked(header, ByteReader(length_field).U16(), kLongEnd, out);
  }

  const Packet frame = read_reports(line).frame;
  ByteReader reader(frame.view());
  reader.Require(reader.U8() == kLongStart);
  const ByteView payload = reader.Take(reader.U16());
  reader.Take(1);
  if (!checks_out(frame.view(), reader) || reader.U8() != kLongEnd) return Answer::Garbled();
  return Answer::Deliver(payload, out);
}

}  // namespace sdtapi
