#include "drivers/common/contact_cards.h"

#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

constexpr uint8_t kApduCommand = 0x7D;
constexpr uint8_t kRawCommand = 0xF8;

// A T=1 block is NAD, PCB, LEN, INF and LRC. These are the bits and values of its PCB.
constexpr uint8_t kKindBits = 0xC0;
constexpr uint8_t kRBlock = 0x80;
constexpr uint8_t kSBlock = 0xC0;
constexpr uint8_t kSendSequence = 0x40;
constexpr uint8_t kMoreData = 0x20;
constexpr uint8_t kReceiveSequence = 0x10;
constexpr uint8_t kTimeRequest = 0xC3;
constexpr uint8_t kTimeResponse = 0xE3;

// A command carries 255 bytes of parameters, of which the block's length takes one.
constexpr size_t kLongestBlock = 254;

Packet t1_block(uint8_t pcb, Data inf = ByteView()) {
  return Packet(kLongestBlock).U8(0, pcb).Counted8(inf).XorCheck();
}

// The R-block that asks for the I-block after this one.
Packet acknowledgement(uint8_t pcb) {
  return t1_block(pcb & kSendSequence ? kRBlock : kRBlock | kReceiveSequence);
}

}  // namespace

Result K5Device::SelectIccSlot(Handle, uint8_t seat_code) {
  const Result result = Command(0x83).U8(seat_code).Run().result();
  const bool has_own_state = (seat_code >= kUserCardSeat && seat_code <= 15) || seat_code == 17;
  if (result == kOk && has_own_state) seat_index_ = seat_code - kUserCardSeat;
  return result;
}

Result K5Device::SetIccSlotParams(Handle handle, uint8_t seat_code, uint8_t p1, uint8_t p2) {
  const Result result = SelectIccSlot(handle, seat_code);
  return result == kOk ? Command(0xE9).U8(seat_code, p1, p2).Run().result() : result;
}

Result K5Device::GetIccSlotParams(Handle, uint8_t seat_code, uint8_t* p1, uint8_t* p2) {
  return Command(0xF6).U8(seat_code).Run().Into(p1, p2);
}

Result K5Device::ResetIcc(Handle, uint8_t* atr_length, uint8_t* atr) {
  return ResetSeat(Command(0x7E), atr_length, atr);
}

Result K5Device::ResetIccDefault(Handle, uint8_t* atr_length, uint8_t* atr) {
  return ResetSeat(Command(0x7E).U8(0xA5), atr_length, atr);
}

Result K5Device::ResetSeat(const Request& request, uint8_t* atr_length, uint8_t* atr) {
  Reply reply = request.Run();
  reply.Narrow(reply.U8());
  seat() = {.t1 = reply.result() == kOk && declares_t1(reply.Peek())};
  return reply.Into(Rest(atr, atr_length));
}

Result K5Device::PowerOffIcc(Handle) { return Command(0x7C).Run().result(); }

Result K5Device::GetIccState(Handle) { return Command(0xEF).Run().ByteAsResult(); }

Result K5Device::GetIccSlotState(Handle) { return kOk; }

Reply K5Device::ExchangeWithSeat(uint8_t command, Data data) {
  Reply reply = Command(command).Counted8(data).Timeout(kContactTimeoutMs).Run();
  reply.Narrow(reply.U8());
  return reply;
}

Result K5Device::ExchangeIccApdu(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                                 uint8_t* out) {
  return ExchangeWithSeat(kApduCommand, {apdu, length}).Into(Rest(out, out_length));
}

Result K5Device::ExchangeIccRaw(Handle, uint16_t length, const uint8_t* data, uint16_t* out_length,
                                uint8_t* out) {
  return ExchangeWithSeat(kRawCommand, {data, length}).Into(Rest(out, out_length));
}

Result K5Device::ExchangeIccApduT0(Handle, int length, const uint8_t* apdu, int* out_length,
                                   uint8_t* out) {
  return LongCommand(kApduCommand)
      .Bytes(with_p3({apdu, length}))
      .Timeout(kContactTimeoutMs)
      .Run()
      .Into(Rest(out, out_length));
}

Result K5Device::ExchangeIccApduProtocol(Handle, uint8_t length, const uint8_t* apdu,
                                         uint8_t* out_length, uint8_t* out) {
  if (seat().t1) return ExchangeT1(kApduCommand, {apdu, length}, out, out_length);
  return ExchangeWithSeat(kApduCommand, with_p3({apdu, length})).Into(Rest(out, out_length));
}

Result K5Device::ExchangeIccRawProtocol(Handle handle, uint16_t length, const uint8_t* data,
                                        uint16_t* out_length, uint8_t* out) {
  if (seat().t1) return ExchangeT1(kRawCommand, {data, length}, out, out_length);
  return ExchangeIccRaw(handle, length, data, out_length, out);
}

// Sends one I-block and gathers the answer. There is no recovery: after an error, reset the card.
Result K5Device::ExchangeT1(uint8_t command, Data data, Sink out, Count out_length) {
  Packet next = t1_block(seat().pcb, data);
  if (!next.ok()) return kFailed;
  seat().pcb ^= kSendSequence;

  Packet answer;
  for (int blocks = 0; blocks < kMostT1Blocks; ++blocks) {
    Reply reply = ExchangeWithSeat(command, next);
    if (reply.result() != kOk) return reply.result();
    if (blocks == 0 && hand_out(answer, out, out_length) != kOk) return kFailed;

    const ByteView block = reply.Peek();
    reply.Take(1);  // NAD
    const uint8_t pcb = reply.U8();
    const uint8_t announced = reply.U8();
    if (reply.remaining() <= announced) return kFailed;
    const ByteView inf = reply.Take(reply.remaining() - 1);  // all but the LRC

    if (pcb == kTimeRequest) {
      if (inf.empty()) return kFailed;
      next = t1_block(kTimeResponse, inf.first(1));
      continue;
    }
    if ((pcb & kKindBits) == kSBlock) return hand_out(answer.Bytes(block), out, out_length);
    // With an R-block the card says that it did not take what was sent.
    if ((pcb & kKindBits) == kRBlock || xor_check(block) != 0) return kFailed;
    const Result result = hand_out(answer.Bytes(inf), out, out_length);
    if (result != kOk || !(pcb & kMoreData)) return result;
    next = acknowledgement(pcb);
  }
  return kFailed;
}

}  // namespace sdtapi
