// The auxiliary unit: keypad, stripe reader, display, clock and lights behind a k5 reader. Its
// frames travel inside reader command 0xFA:
//
//   request: AA 00, length (2), payload, check
//   answer:  55, three bytes of no meaning to the host, payload, check
//
// The check is the XOR of all that comes before it.
#include "drivers/k5/k5_device.h"
#include "foundation/os/clock.h"

namespace sdtapi {
namespace {

constexpr int kPollMs = 1000;
constexpr int kPauseAfterEarlyFailureMs = 50;

// The first answer that comes within the budget.
Reply await_answer(Channel& channel, int budget_ms) {
  const Deadline budget(budget_ms);
  do {
    const Deadline poll(kPollMs);
    if (Reply reply = channel.Receive(kPollMs); reply.status()) return reply;
    // A port whose reader is gone fails without waiting.
    if (!poll.expired()) sleep_ms(kPauseAfterEarlyFailureMs);
  } while (!budget.expired());
  return Reply(kFailed);
}

}  // namespace

Reply K5Device::AuxChannel(uint8_t wait, Data data) {
  if (Command(0xFA).U8(wait).Counted8(data).Send() != kOk) return Reply(kFailed);
  Reply reply = await_answer(channel_, 5600 + 1120 * wait);
  reply.Narrow(reply.U8());
  return reply;
}

// The reply holds the unit's payload alone, and fails unless its frame was right.
Reply K5Device::ExchangeAuxFrame(uint8_t wait, Data payload) {
  Reply reply = AuxChannel(wait, Packet().U8(0xAA, 0x00).Counted16(payload).XorCheck());
  reply.Require(xor_check(reply.Peek()) == 0);
  reply.Require(reply.U8() == 0x55);
  reply.Take(3);
  reply.Narrow(std::ssize(reply.Peek()) - 1);
  return reply;
}

Result K5Device::TransceiveAux(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                               uint8_t* out_length, uint8_t* out) {
  return AuxChannel(wait, {data, length}).Into(Rest(out, out_length));
}

Result K5Device::SendAuxCode(Handle, uint8_t code) {
  return ExchangeAuxFrame(1, Packet().U8(code, 0)).result();
}

Result K5Device::SendAuxCommand(Handle, uint8_t code, uint8_t a, uint8_t b) {
  return ExchangeAuxFrame(1, Packet().U8(code, 2, a, b)).result();
}

Result K5Device::PingDevice(Handle handle) { return SendAuxCode(handle, 0x0C); }

}  // namespace sdtapi
