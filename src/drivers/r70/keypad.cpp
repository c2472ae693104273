#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

constexpr uint16_t kStatusTimedOut = 0x0601;
constexpr uint16_t kStatusCancelled = 0x0602;

// Gives `result`, with empty outputs.
Result no_keys(Result result, Sink keys, Count length = {}) {
  return hand_out(ByteView(), keys, length) == kOk ? result : kFailed;
}

Result hand_out_keys(Reply reply, Sink keys, uint8_t* length) {
  if (reply.status() == kStatusTimedOut) return kEntryTimedOut;
  if (reply.status() == kStatusCancelled) return no_keys(kEntryCancelled, keys, length);
  return reply.Into(Rest(keys, length));
}

}  // namespace

Result R70Device::ReadKeypad(Handle, uint8_t wait, uint8_t* length, char* text) {
  Reply reply = Command(0x0602).U8(wait).Wait(wait, 1000).Run().RefusedAs(kFailed);
  if (reply.status() == kStatusTimedOut) return no_keys(kEntryTimedOut, text, length);
  return hand_out_keys(std::move(reply), text, length);
}

Result R70Device::ReadKeypad2(Handle, uint8_t wait, char* text) {
  Reply reply = Command(0x0600).U8(wait).Wait(wait, 1000).Run().RefusedAs(kFailed);
  return reply.status() == kStatusTimedOut ? no_keys(kOk, text) : reply.Into(Rest(text));
}

Result R70Device::ReadKeypad0601(Handle, uint8_t wait, uint8_t* length, char* text) {
  return hand_out_keys(Command(0x0601).U8(wait).Wait(wait, 1000).Run(), text, length);
}

Result R70Device::ReadKeypadC003(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                                 uint8_t* out_length, uint8_t* out) {
  return hand_out_keys(Command(0xC003).U8(wait).Counted8(data, length).Wait(wait, 1000).Run(), out,
                       out_length);
}

Result R70Device::StartKeyInput(Handle handle, uint8_t mode) {
  return StartKeyInputWithText(handle, mode, 1, nullptr);
}

Result R70Device::StartKeyInputWithText(Handle, uint8_t mode, uint8_t flag, const char* text) {
  Request request = Command(0xC010).U8(mode, flag).Require(flag <= 1);
  if (flag == 0) request.Counted8(text);
  return request.Run().NegateStatus().result();
}

Result R70Device::ReadKeyInput(Handle, uint8_t* length, char* text) {
  return Command(0xC011).Run().NegateStatus().Into(Rest(text, length));
}

Result R70Device::EndKeyInput(Handle) { return Command(0xC012).Run().NegateStatus().result(); }

}  // namespace sdtapi
