#include <array>
#include <charconv>
#include <utility>

#include "drivers/r70/r70_device.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// In this family the status of a refusal is the result.
Reply run(const Request& request) {
  Reply reply = request.Run();
  const auto status = static_cast<Result>(reply.status().value_or(0));
  return std::move(reply).RefusedAs(status);
}

// The number that `text` begins with, after white space and a plus sign, as a 32-bit field.
Packet decimal_field(const char* text) {
  const std::string_view digits = from_number_on(text ? text : "");
  uint32_t value = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return Packet(sizeof value).Require(parsed.ec == std::errc()).U32(value);
}

}  // namespace

Result R70Device::ReadStatusB000(Handle) { return run(Command(0xB000)).result(); }

Result R70Device::ReadNumberB001(Handle, char* out) {
  constexpr size_t kDigitsKept = 8;
  uint32_t value = 0;
  if (const Result result = run(Command(0xB001)).Into(&value); result != kOk) return result;
  std::array<char, 10> digits{};
  std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return hand_out(bytes_of({digits.data(), kDigitsKept}), out);
}

Result R70Device::WriteNumberB002(Handle, const char* number, const char* hex) {
  return run(Command(0xB002).Bytes(decimal_field(number)).Hex(hex, 3)).result();
}

Result R70Device::WriteNumberB003(Handle, const char* number) {
  return run(Command(0xB003).Bytes(decimal_field(number))).result();
}

Result R70Device::WritePairB004(Handle, const uint8_t* first, const uint8_t* second) {
  return run(Command(0xB004).Bytes(first, 8).Bytes(second, 8)).result();
}

Result R70Device::WriteDataB005(Handle, uint8_t length, const uint8_t* data) {
  return run(Command(0xB005).U8(kAccessWrite).Counted8(data, length)).result();
}

Result R70Device::ReadDataB005(Handle, uint8_t length, char* out) {
  return run(Command(0xB005).U8(kAccessRead, length)).Into(Fixed(length, out));
}

Result R70Device::WriteDataB006(Handle, uint8_t length, const uint8_t* data) {
  return run(Command(0xB006).U8(kAccessWrite).Counted8(data, length)).result();
}

Result R70Device::ReadDataB006(Handle, uint8_t length, char* out) {
  return run(Command(0xB006).U8(kAccessRead, length)).Into(Fixed(length, out));
}

Result R70Device::SetValueB007(Handle, uint8_t value) {
  return run(Command(0xB007).U8(kAccessWrite, value)).result();
}

Result R70Device::GetValueB007(Handle, uint8_t* out) {
  return run(Command(0xB007).U8(kAccessRead)).Into(out);
}

Result R70Device::WriteDataB008(Handle, const uint8_t* data) {
  return run(Command(0xB008).U8(kAccessWrite).Bytes(data, 8)).result();
}

Result R70Device::ReadDataB008(Handle, uint8_t* out) {
  return run(Command(0xB008).U8(kAccessRead)).Into(Fixed(8, Sink(out).Terminated()));
}

Result R70Device::WriteDataB009(Handle, uint8_t length, const uint8_t* data) {
  return run(Command(0xB009).U8(kAccessWrite).Counted8(data, length)).result();
}

Result R70Device::ReadDataB009(Handle, uint8_t length, char* out) {
  return run(Command(0xB009).U8(kAccessRead, length)).Into(Fixed(length, out));
}

Result R70Device::RunCmdB010(Handle) { return Command(0xB010).Run().RefusedAs(1).result(); }

Result R70Device::ReadTextB011(Handle, uint8_t length, char* out) {
  return run(Command(0xB011).U8(length)).Into(Fixed(length, out));
}

Result R70Device::ReadRecordB012(Handle, uint8_t mode, uint8_t value, uint8_t* first,
                                 uint8_t* record) {
  Reply reply = run(Command(0xB012).U8(mode, value));
  if (mode > 1) return reply.Into(first);
  return reply.Into(first, Fixed(mode == 0 ? 64 : 4, Sink(record).Terminated()));
}

}  // namespace sdtapi
