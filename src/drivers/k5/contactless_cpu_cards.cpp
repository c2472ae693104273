#include <array>

#include "drivers/common/apdu.h"
#include "drivers/k5/block_protocol.h"
#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

// How RATS and ATTRIB tell the card the largest frame that the reader takes.
constexpr uint8_t kFrames64 = 5;
constexpr uint8_t kFrames128 = 7;
constexpr uint8_t kFrames256 = 8;

constexpr size_t kLargeFrameSize = 256;

}  // namespace

// ---- Activation ----

Result K5Device::SetCardType(Handle handle, uint8_t type) {
  uint16_t tag_type = 0;
  if (type == 'B') RequestTypeA(handle, 0, &tag_type);
  static_cast<void>(Command(0x87).U8(type).Run());
  return kOk;
}

Result K5Device::RequestAts(Handle, uint8_t* ats_length, uint8_t* ats) {
  return SendRats(FrameSizeCode(/*large=*/false), ats_length, ats);
}

Result K5Device::RequestAtsLargeFrame(Handle, uint8_t* ats_length, uint8_t* ats) {
  return SendRats(FrameSizeCode(/*large=*/true), ats_length, ats);
}

uint8_t K5Device::FrameSizeCode(bool large) const {
  if (large && TakesLargeFrames()) return kFrames256;
  return sp0_serial_ ? kFrames128 : kFrames64;
}

Result K5Device::SendRats(uint8_t frame_size_code, uint8_t* ats_length, uint8_t* ats) {
  card_block_byte_ = kPcbAfterActivation;
  Reply reply = Command(0x85).U8(frame_size_code << 4).Run();
  const ByteView answer = reply.Peek();
  // A card still in the middle of a chain does not take a RATS. One that was not reached keeps its
  // numbering.
  if (const Result result = reply.Into(Rest(ats, ats_length)); result != kOk) {
    lose_step(card_block_state_, false);
    return result;
  }
  card_block_state_ = BlockState::kInStep;
  card_answer_ = Packet(answer.size()).Bytes(answer);
  ParseAts(answer);
  return kOk;
}

// Takes up the frame waiting time that the card asks for. A malformed ATS changes nothing.
void K5Device::ParseAts(ByteView ats) {
  constexpr size_t kLongestAts = 20;
  constexpr uint8_t kHasTa1 = 0x10;
  constexpr uint8_t kHasTb1 = 0x20;
  // The first of the reader's waiting times that exceeds the card's.
  static constexpr std::array<uint8_t, 16> kClassOfFwi{0, 0, 2, 3, 3, 5, 5,  6,
                                                       6, 7, 7, 8, 9, 9, 10, 10};

  ByteReader reader(ats);
  reader.Require(reader.U8() == ats.size() && ats.size() <= kLongestAts);
  const uint8_t t0 = reader.U8();
  if (t0 & kHasTa1) reader.Take(1);
  const uint8_t wait_class = t0 & kHasTb1 ? kClassOfFwi[reader.U8() >> 4] : kDefaultFrameWaitClass;
  if (reader.ok()) frame_wait_class_ = wait_class;
}

Result K5Device::RequestTypeB(Handle, uint8_t flags, uint8_t afi, uint8_t slots, uint8_t* atqb) {
  const Result result = SendReqb(flags, afi, slots).result();
  return result == kOk ? hand_out(card_answer_, atqb) : result;
}

Reply K5Device::ReadAtqb() { return SendReqb(0, 0, 0); }

Reply K5Device::SendReqb(uint8_t flags, uint8_t afi, uint8_t slots) {
  Reply reply = RequestTypeBOnce(flags, afi, slots);
  if (reply.result() != kOk) reply = RequestTypeBOnce(flags, afi, slots);
  if (reply.result() != kOk) lose_step(card_block_state_, false);
  return reply;
}

Reply K5Device::RequestTypeBOnce(uint8_t flags, uint8_t afi, uint8_t slots) {
  Reply reply = Command(0x88).U8((flags & 1) << 3, afi, slots).Run();
  reply.Narrow(kAtqbSize);
  if (reply.result() == kOk) {
    card_answer_ = Packet(kAtqbSize + 1).Bytes(reply.Peek()).U8(0);
    card_block_byte_ = kPcbAfterActivation;
    card_block_state_ = BlockState::kInStep;
  }
  return reply;
}

Result K5Device::AttribTypeB(Handle, const uint8_t* pupi, uint8_t cid) {
  return SendAttrib(FrameSizeCode(/*large=*/false), pupi, cid);
}

Result K5Device::AttribTypeBLargeFrame(Handle, const uint8_t* pupi, uint8_t cid) {
  return SendAttrib(FrameSizeCode(/*large=*/true), pupi, cid);
}

Result K5Device::SendAttrib(uint8_t frame_size_code, const uint8_t* pupi, uint8_t cid) {
  constexpr size_t kPupiSize = 4;
  const Packet attrib =
      Packet().U8(0x1D).Bytes(pupi, kPupiSize).U8(0x00, frame_size_code, 0x01, cid & 0x0F);
  return CarryCardFrame(attrib, 5).result();
}

Result K5Device::FindIsoCard(Handle handle, uint8_t* length, uint8_t* data, char* letter) {
  const Result result = ResetRfField(handle, kFieldResetTime);
  return result == kOk ? ActivateEitherType(handle, length, data, letter) : result;
}

Result K5Device::GetCardAnswer(Handle, uint8_t param, uint8_t* out) {
  const Request request = Command(0x89).U8(param);
  Reply reply = request.Run();
  if (reply.result() == kRefused) reply = request.Run();
  return reply.Into(Rest(Sink(out).AtMost(UINT8_MAX)));
}

Result K5Device::GetLastCardAnswer(Handle, int* length, uint8_t* data) {
  return hand_out(card_answer_, data, length);
}

Result K5Device::SetBitRate(Handle, uint8_t rate, uint8_t flags) {
  const bool of_card = flags & 1;
  const bool of_reader = flags & 2;
  if (!of_card && !of_reader) return kFailed;
  if (of_card) {
    // The same divisor in both directions.
    Reply reply = CarryCardFrame(Packet().Require(rate <= 2).U8(0xD0, 0x11, rate << 2 | rate), 7);
    reply.Require(reply.remaining() == 1 || reply.U8() == 0xD0);
    if (reply.result() != kOk) return reply.result();
  }
  return of_reader ? Command(0xFC).U8(rate).Run().result() : kOk;
}

Result K5Device::DeselectCard(Handle) { return CarryCardFrame(Packet().U8(0xCA, 0), 4).result(); }

// ---- Frames ----

Reply K5Device::CarryCardFrame(Data frame, uint8_t units) {
  return kShortCarrier.carry(channel_, frame, units);
}

Result K5Device::ExchangeCardFrame(Handle, uint8_t length, const uint8_t* frame,
                                   uint8_t* out_length, uint8_t* out, uint8_t units) {
  return CarryCardFrame({frame, length}, units).Into(Rest(out, out_length));
}

Result K5Device::ExchangeCardFrameLong(Handle, uint32_t length, const uint8_t* frame,
                                       uint32_t* out_length, uint8_t* out, uint8_t units) {
  return kLongCarrier.carry(long_channel_, {frame, length}, units).Into(Rest(out, out_length));
}

Result K5Device::SendCardFrame(Handle, uint8_t length, const uint8_t* frame, uint8_t units) {
  return Command(0x86).U8(units).Counted8(frame, length).Wait(units, kCardWaitUnitMs).Send();
}

Result K5Device::ReceiveCardFrame(Handle, uint8_t* length, uint8_t* data) {
  return channel_.Receive().Into(Counted8(data, length));
}

// ---- APDUs ----

Reply K5Device::ExchangeNativeCommand(Data command, uint8_t units) {
  return BlockExchange(kShortCarrier, channel_, card_block_byte_, card_block_state_, units)
      .Run(command, kDefaultFrameSize);
}

// The protocol could carry an APDU's Le, but callers rely on the card not getting it.
Reply K5Device::RunBlockExchange(Data apdu, uint8_t units, size_t frame_size) {
  return BlockExchange(kShortCarrier, channel_, card_block_byte_, card_block_state_, units)
      .Run(without_le(apdu), frame_size);
}

Reply K5Device::RunBlockExchangeLong(Data apdu, uint8_t units, size_t frame_size) {
  return BlockExchange(kLongCarrier, long_channel_, card_block_byte_, card_block_state_, units)
      .Run(without_le(apdu), frame_size);
}

Result K5Device::ExchangeApduSized(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                                   uint8_t* out, uint8_t units, uint8_t frame_size) {
  return RunBlockExchange({apdu, length}, units, frame_size).Into(Rest(out, out_length));
}

Result K5Device::ExchangeApduFrameSize(Handle, uint32_t length, const uint8_t* apdu,
                                       uint32_t* out_length, uint8_t* out, uint8_t units,
                                       uint8_t frame_size) {
  return RunBlockExchange({apdu, length}, units, frame_size).Into(Rest(out, out_length));
}

Result K5Device::ExchangeApduWithCid(Handle, uint32_t length, const uint8_t* apdu,
                                     uint32_t* out_length, uint8_t* out, uint8_t units) {
  Reply reply = TakesLargeFrames() ? RunBlockExchangeLong({apdu, length}, units, kLargeFrameSize)
                                   : RunBlockExchange({apdu, length}, units, kDefaultFrameSize);
  return reply.Into(Rest(out, out_length));
}

Result K5Device::ExchangeApduDirect(Handle, uint8_t length, const uint8_t* data,
                                    uint8_t* out_length, uint8_t* out, uint8_t units,
                                    uint8_t param) {
  if (HoldsBrokenChain()) return kFailed;
  const Request request =
      Command(0x84).U8(units, param).Counted8(data, length).Wait(units, kCardWaitUnitMs);
  return request.Run().Into(Counted8(out, out_length));
}

// Here the reader runs the block protocol, and the host only keeps its numbering.
Result K5Device::ExchangeCardApdu(Handle, int length, const uint8_t* apdu, int* out_length,
                                  uint8_t* out, uint8_t) {
  if (HoldsBrokenChain()) return kFailed;
  const Request request = LongCommand(0x86)
                              .U8(frame_wait_class_, card_block_byte_)
                              .Bytes(apdu, length)
                              .Wait(frame_wait_class_, kCardWaitUnitMs);
  return ReaderCarried(request, length,
                       request.Run().Into(&card_block_byte_, Rest(out, out_length)));
}

Result K5Device::ReaderCarried(const Request& request, Number length, Result result) {
  if (result != kOk && request.ok()) {
    lose_step(card_block_state_, !length.IsWithin(kLongestSingleBlock));
  }
  return result;
}

// ---- Cards of 4-byte words behind the commands C0 to C4 ----

Result K5Device::RequestCardC0(Handle, uint8_t mode, uint16_t* tag_type) {
  return RequestCard(0xC0, mode, tag_type);
}

Result K5Device::SendWordC1(Handle, const uint32_t* word) {
  return word ? Command(0xC1).U8(0x08).U32(*word).Run().result() : kFailed;
}

Result K5Device::ReadWordC2(Handle, uint8_t index, uint32_t* word) {
  return Command(0xC2).U8(index).Run().Into(word);
}

Result K5Device::WriteWordC3(Handle handle, uint8_t index, const uint32_t* word) {
  constexpr uint16_t kUnconfirmed = 1;
  if (!word) return kFailed;
  const Reply reply = Command(0xC3).U8(index).U32(*word).Run().RefusedAs(kFailed);
  if (reply.status() != kUnconfirmed) return reply.result();
  uint32_t stored = 0;
  const Result result = ReadWordC2(handle, index, &stored);
  return result == kOk && stored != *word ? kFailed : result;
}

Result K5Device::RunCmdC4(Handle) { return Command(0xC4).Run().result(); }

}  // namespace sdtapi
