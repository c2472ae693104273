#include <string_view>
#include <utility>

#include "drivers/common/card_exchange.h"
#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

// The kinds of activation record.
constexpr uint8_t kTypeA = 10;
constexpr uint8_t kTypeB = 11;
constexpr uint8_t kThirdKind = 12;

}  // namespace

// ---- Activation ----

Result R70Device::SetCardType(Handle, uint8_t type) {
  const size_t index = std::string_view("AB12").find(static_cast<char>(type));
  if (index == std::string_view::npos) return kFailed;
  return SetCardTypeCode(index + 1).MapStatus({{kUnknownCommand, kOk}}).result();
}

Reply R70Device::SetCardTypeCode(size_t code) { return Command(0x042F).U8(code).Run(); }

Reply R70Device::ReadActivationRecord(uint8_t kind, uint16_t command) {
  Reply reply = Command(command).Run();
  reply.Require(reply.U8() == kind);
  return reply;
}

R70Device::Activation R70Device::Activate(uint8_t kind) {
  Reply reply = ReadActivationRecord(kind);
  const bool old_firmware = reply.status() == kUnknownCommand;
  if (old_firmware) reply = ReadActivationRecord(kind, 0x0410);
  reply.Take(reply.U8());

  // From old firmware, callers expect the bytes to start one early, at their length byte.
  const size_t length = ByteReader(reply.Peek()).U8();
  reply.Require(reply.remaining() > length);
  if (!old_firmware) reply.Take(1);
  reply.Narrow(length);
  return {std::move(reply), old_firmware};
}

Result R70Device::RequestAts(Handle, uint8_t* ats_length, uint8_t* ats) {
  return Activate(kTypeA).answer.Into(Rest(ats, ats_length));
}

Result R70Device::RequestAtsLargeFrame(Handle handle, uint8_t* ats_length, uint8_t* ats) {
  return RequestAts(handle, ats_length, ats);
}

Result R70Device::RequestTypeB(Handle, uint8_t, uint8_t, uint8_t, uint8_t* atqb) {
  Activation activation = Activate(kTypeB);
  const Sink terminated = Sink(atqb).Terminated();
  return activation.answer.Into(Rest(activation.old_firmware ? terminated : Sink(atqb)));
}

Reply R70Device::ReadAtqb() { return Activate(kTypeB).answer; }

// The reader has sent ATTRIB as part of the request.
Result R70Device::AttribTypeB(Handle, const uint8_t*, uint8_t) { return kOk; }
Result R70Device::AttribTypeBLargeFrame(Handle, const uint8_t*, uint8_t) { return kOk; }

Result R70Device::FindIsoCard(Handle handle, uint8_t* length, uint8_t* data, char* letter) {
  ResetRfField(handle, kFieldResetTime);
  return ActivateEitherType(handle, length, data, letter);
}

Result R70Device::ReadRecord0443Kind12(Handle, uint8_t* length1, uint8_t* data1, uint8_t* length2,
                                       uint8_t* data2) {
  return ReadActivationRecord(kThirdKind).Into(Counted8(data1, length1), Counted8(data2, length2));
}

Result R70Device::GetCardAnswer(Handle, uint8_t, uint8_t* out) {
  Reply ats = Activate(kTypeA).answer;
  return ats.Into(Skip(ats.remaining() > 0 ? 1 : 0), Rest(out));
}

Result R70Device::GetLastCardAnswer(Handle, int* length, uint8_t* data) {
  return Command(0x043B).Run().Into(Rest(data, length));
}

Reply R70Device::ExchangeNativeCommand(Data command, uint8_t units) {
  return ask_card(*this, &ReaderDevice::ExchangeApdu, command, UINT8_MAX, units);
}

Result R70Device::DeselectCard(Handle) { return Command(0x040C).U16(0x0064).Run().result(); }

// ---- Frames ----

Request R70Device::CardFrameCommand(Data frame, uint8_t units) {
  return Command(0x0436).U8(0x0A, 0x01).Counted16(frame).Wait(units, kCardWaitUnitMs);
}

Result R70Device::ExchangeCardFrame(Handle, uint8_t length, const uint8_t* frame,
                                    uint8_t* out_length, uint8_t* out, uint8_t units) {
  return CardFrameCommand({frame, length}, units).Run().Into(Counted16(out, out_length));
}

Result R70Device::ExchangeCardFrameLong(Handle, uint32_t length, const uint8_t* frame,
                                        uint32_t* out_length, uint8_t* out, uint8_t units) {
  return CardFrameCommand({frame, length}, units).Run().Into(Counted16(out, out_length));
}

Result R70Device::ExchangeApduDirect(Handle, uint8_t length, const uint8_t* data,
                                     uint8_t* out_length, uint8_t* out, uint8_t units,
                                     uint8_t param) {
  return CardFrameCommand({data, length}, units).U8(param).Run().Into(Counted16(out, out_length));
}

// ---- APDUs. The reader runs the block protocol and chooses the frame size. ----

Result R70Device::RunCardApdu(Data apdu, Count out_length, uint8_t* out, uint8_t units) {
  Reply reply = Command(0x0411).Counted16(apdu).Wait(units, kCardWaitUnitMs).Run();
  return reply.Into(Counted16(out, out_length));
}

Result R70Device::ExchangeApduSized(Handle, uint8_t length, const uint8_t* apdu,
                                    uint8_t* out_length, uint8_t* out, uint8_t units, uint8_t) {
  return RunCardApdu({apdu, length}, out_length, out, units);
}

Result R70Device::ExchangeApduFrameSize(Handle, uint32_t length, const uint8_t* apdu,
                                        uint32_t* out_length, uint8_t* out, uint8_t units,
                                        uint8_t) {
  return RunCardApdu({apdu, length}, out_length, out, units);
}

Result R70Device::ExchangeApduWithCid(Handle, uint32_t length, const uint8_t* apdu,
                                      uint32_t* out_length, uint8_t* out, uint8_t units) {
  return RunCardApdu({apdu, length}, out_length, out, units);
}

Result R70Device::ExchangeCardApdu(Handle, int length, const uint8_t* apdu, int* out_length,
                                   uint8_t* out, uint8_t units) {
  return RunCardApdu({apdu, length}, out_length, out, units);
}

}  // namespace sdtapi
