#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

constexpr uint8_t kDigitsFollow = 0xA0;

Result unit_done(Reply reply) { return reply.Into(Match8(0x90), Match8(0x00)); }

// The keypad sends the values of its digits, not their characters.
Result hand_out_digits(Reply reply, Sink text, uint8_t* length) {
  reply.Require(reply.U8() == kDigitsFollow);
  Packet digits;
  for (const uint8_t value : reply.Take(reply.U8())) digits.U8(static_cast<uint8_t>('0' + value));
  return reply.result() == kOk ? hand_out(digits, text, length) : reply.result();
}

}  // namespace

Result K5Device::ReadKeypad(Handle, uint8_t wait, uint8_t* length, char* text) {
  Reply reply = Command(0xEA).U8(wait).Wait(wait, 1000).Run();
  if (reply.result() != kOk) return reply.result();
  if (reply.remaining() == 0) return kFailed;
  const uint8_t kind = reply.Peek().front();
  if (kind == kDigitsFollow) return hand_out_digits(std::move(reply), text, length);
  return hand_out(ByteView(), text, length) == kOk ? Result{kind} : kFailed;
}

Result K5Device::ReadKeypad2(Handle, uint8_t wait, char* text) {
  return Command(0x01).U8(wait, 0x01, 0x82).Wait(wait, 1000).Run().Into(Counted8(text));
}

Result K5Device::StartKeyInput(Handle, uint8_t mode) {
  return unit_done(ExchangeAuxFrame(mode, Packet().U8(0x1A, 1, mode)));
}

Result K5Device::ReadKeyInput(Handle, uint8_t* length, char* text) {
  return hand_out_digits(ExchangeAuxFrame(1, Packet().U8(0xA6, 0)), Sink(text).Unterminated(),
                         length);
}

Result K5Device::EndKeyInput(Handle) {
  return unit_done(ExchangeAuxFrame(1, Packet().U8(0xA5, 1)));
}

Result K5Device::GetKeyInput(Handle, uint8_t a, uint8_t b, uint8_t wait, uint8_t* length,
                             char* text) {
  return hand_out_digits(ExchangeAuxFrame(wait, Packet().U8(0xA7, a, b, wait)), text, length);
}

}  // namespace sdtapi
