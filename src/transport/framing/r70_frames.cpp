#include "transport/framing/r70_frames.h"

#include <array>
#include <climits>

#include "foundation/byte_reader.h"

namespace sdtapi {
namespace {

constexpr size_t kEnvelopeSize = 7;

constexpr size_t kCcidHeaderSize = 10;
constexpr uint8_t kCcidTransferBlock = 0x6F;
constexpr uint8_t kCcidDataBlock = 0x80;
constexpr size_t kUsbPacketSize = 64;
constexpr int kFillerTimeoutMs = 100;

Packet r70_frame(ByteView payload) {
  Packet frame(payload.size() + kEnvelopeSize);
  frame.U8(kStx).Counted32(payload).XorCheck().U8(kEtx);
  return frame;
}

Answer read_r70_frame(const Line& line, ByteSpan out) {
  std::array<uint8_t, 5> header{kStx};
  const ByteSpan length_field = ByteSpan(header).subspan(1);
  if (!line.ExpectByte(kStx) || !line.Read(length_field)) return Answer::Garbled();
  const uint32_t length = ByteReader(length_field).U32();
  return length > INT_MAX ? Answer::Garbled() : line.ReadChecked(header, length, kEtx, out);
}

}  // namespace

bool R70Frame::Send(const Line& line, ByteView payload) { return line.Write(r70_frame(payload)); }

Answer R70Frame::Receive(const Line& line, ByteSpan out) { return read_r70_frame(line, out); }

bool PcscR70Frame::Send(const Line& line, ByteView payload) {
  const Packet frame = r70_frame(payload);
  Packet message(kCcidHeaderSize + frame.size());
  message.U8(kCcidTransferBlock).Order(ByteOrder::kLittleEndian).U32(frame.size()).Fill(0, 5);
  return line.Write(message.Bytes(frame));
}

Answer PcscR70Frame::Receive(const Line& line, ByteSpan out) {
  std::array<uint8_t, kCcidHeaderSize> header{};
  if (!line.Read(header) || header[0] != kCcidDataBlock) return Answer::Garbled();
  const Answer answer = read_r70_frame(line, out);

  // A message that fills its last USB packet is followed by one byte more, to end the transfer.
  if (answer.fault == Answer::Fault::kNone && (kCcidHeaderSize + header[1]) % kUsbPacketSize == 0) {
    uint8_t filler = 0;
    line.WithTimeout(kFillerTimeoutMs).Read({&filler, 1});
  }
  return answer;
}

bool Rs485Frame::Send(const Line& line, ByteView payload) {
  Packet frame(payload.size() + kEnvelopeSize);
  return line.Write(frame.U8(kStx, 0xFF, rs485_address).Counted16(payload).XorCheck().U8(kEtx));
}

Answer Rs485Frame::Receive(const Line& line, ByteSpan out) {
  std::array<uint8_t, 5> header{kStx};
  const ByteSpan address = ByteSpan(header).subspan(1, 2);
  const ByteSpan length_field = ByteSpan(header).subspan(3);
  if (!line.ExpectByte(kStx) || !line.Read(address) || address[0] != 0xFF ||
      address[1] != rs485_address || !line.Read(length_field)) {
    return Answer::Garbled();
  }
  return line.ReadChecked(header, ByteReader(length_field).U16(), kEtx, out);
}

}  // namespace sdtapi
