#include <array>

#include "config/product.h"
#include "drivers/k5/k5_device.h"
#include "foundation/text.h"

namespace sdtapi {

Result K5Device::ReadVersion(Handle, char* out) {
  const Request request = Command(0x80).Timeout(200);
  const Result first_try = request.Run().Into(Fixed(2, out));
  return first_try == kOk ? kOk : request.Run().Into(Fixed(2, out));
}

Result K5Device::ReadVersionBlock(Handle, char* out) {
  return Command(0x80).Run().Into(Fixed(16, out));
}

Result K5Device::ResetReader(Handle) { return Command(0xFE).U8(0, 0).Send(); }

Result K5Device::ResetRfField(Handle, uint16_t time) {
  return Command(0x4E).U16(time).Wait(time, 10).Run().result();
}

Result K5Device::Beep(Handle, uint16_t time) {
  return Command(0x57).U16(time).Wait(time, 10).Run().result();
}

Result K5Device::ShowDigits(Handle, const char* text) { return SendDigits(0x7F, text); }
Result K5Device::ShowDigits2(Handle, const char* text) { return SendDigits(0x8F, text); }

Result K5Device::SendDigits(uint8_t command, const char* text) {
  constexpr size_t kLongestText = 16;
  constexpr size_t kPastLastPosition = 9;
  constexpr uint8_t kPoint = 0x80;
  constexpr std::string_view kDigits = "0123456789ABCDEF";

  const std::string_view characters = text_within(text, kLongestText + 1);
  if (!text || characters.size() > kLongestText || characters.starts_with('.')) return kFailed;
  std::array<uint8_t, kLongestText> digits{};
  size_t count = 0;
  for (const char character : characters) {
    if (character == '.') {
      digits[count - 1] += kPoint;
      continue;
    }
    const size_t value = kDigits.find(to_upper(character));
    if (value == std::string_view::npos) return kFailed;
    digits[count++] = static_cast<uint8_t>(value);
  }
  const auto position = static_cast<uint8_t>(kPastLastPosition - count);
  return Command(command).U8(position).Counted8(digits.data(), count).Run().result();
}

Result K5Device::ShowSegments(Handle, uint8_t position, uint8_t count, const uint8_t* bytes) {
  return Command(0x7F).U8(position).Counted8(bytes, count).Run().result();
}

Result K5Device::ReadClock(Handle, uint8_t* out) {
  return Command(0x3A).Run().Into(Fixed(kClockSize, out));
}

Result K5Device::SetClock(Handle, const uint8_t* clock) {
  return Command(0x39).Bytes(clock, kClockSize).Run().result();
}

Result K5Device::SetSettingByte189(Handle handle, uint8_t value) {
  return WriteUserMemory(handle, 0x189, 1, &value);
}

Result K5Device::SetSettingByte18A(Handle handle, uint8_t value) {
  return WriteUserMemory(handle, 0x18A, 1, &value);
}

Result K5Device::SetSettingByte188(Handle handle, uint8_t value) {
  return WriteUserMemory(handle, 0x188, 1, &value);
}

Result K5Device::SetIndicator(Handle, uint8_t value) {
  return Command(0x58).U8(0, value).Run().result();
}

Result K5Device::WriteDevSnr(Handle, const uint8_t* data) {
  const Data number(data, kSerialNumberSize);
  return Command(0xEE).U8(0, 0).Masked(number, product::kK5SerialNumberMask).Run().result();
}

Result K5Device::ReadSerialNumber(ByteSpan out) { return Command(0xFC).Run().Into(Fixed(out)); }

Result K5Device::ReadDevSnr16(Handle handle, char* out) {
  return CommonDevice::ReadDevSnr16(handle, out) == kOk ? kOk : kFailed;
}

Result K5Device::RunCmd0F20(Handle) { return Command(0xFB).U8(0, 1).Run().result(); }

Result K5Device::SendReaderCommand(Handle, uint8_t command, uint8_t length, const uint8_t* data,
                                   uint8_t* out_length, uint8_t* out) {
  Reply reply = Command(command).Bytes(data, length).Run();
  if (!reply.status()) return kFailed;
  return hand_out(Packet().U8(*reply.status()).Bytes(reply.TakeRest()), out, out_length);
}

}  // namespace sdtapi
