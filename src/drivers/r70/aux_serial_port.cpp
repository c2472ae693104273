#include <algorithm>
#include <memory>

#include "drivers/r70/r70_device.h"
#include "foundation/no_throw.h"
#include "foundation/text.h"
#include "transport/ports/serial_port.h"

namespace sdtapi {
namespace {

constexpr int kSlowWriteTimeoutMs = 20000;

// The serial line that a text such as "COM3:9600" names, or null.
std::unique_ptr<Port> open_host_port(const char* port_text) {
  const std::vector<std::string> pieces = split(port_text, ":");
  if (pieces.size() < 2) return nullptr;
  bool opened = false;
  auto port = std::make_unique<ComPort>(
      PortParams{{"mode", "direct"}, {"name", pieces[0]}, {"baud", pieces[1]}}, &opened);
  return opened ? std::move(port) : nullptr;
}

}  // namespace

Result R70Device::SetAuxPortAF00(Handle, uint8_t value) {
  return Command(0xAF00).U8(value).Run().result();
}

Result R70Device::ReadAuxPortAF01(Handle, uint8_t* out, uint32_t* out_length) {
  return Command(0xAF01).Run().Into(Rest(out, out_length));
}

Result R70Device::WriteAuxPortAF02(Handle, const uint8_t* data, uint32_t length) {
  return Command(0xAF02).Bytes(data, length).Run().result();
}

Result R70Device::WriteAuxPortAF03(Handle, const uint8_t* data, uint32_t length) {
  return Command(0xAF03).Bytes(data, length).Timeout(kSlowWriteTimeoutMs).Run().result();
}

Result R70Device::WriteAuxPortAF04(Handle, const uint8_t* data, uint32_t length) {
  return Command(0xAF04).Bytes(data, length).Timeout(kSlowWriteTimeoutMs).Run().result();
}

Result R70Device::WriteAuxPortAF06(Handle, const uint8_t* data, uint32_t length) {
  return Command(0xAF06).Bytes(data, length).Run().result();
}

Result R70Device::SerialLoopbackTest(Handle, uint8_t value, const char* port_text, uint8_t* data,
                                     uint32_t* length) {
  if (!port_text || !data || !length) return kFailed;
  const Request request = Command(0xAF05).U8(value).Counted8(data, *length);
  if (!request.ok()) return kFailed;
  const std::unique_ptr<Port> host = no_throw(nullptr, [&] { return open_host_port(port_text); });
  if (!host) return kFailed;
  host->Purge();
  if (!host->Write(data, static_cast<int>(*length), kDefaultTimeoutMs)) return kFailed;

  Reply reply = request.Run();
  const uint8_t count = reply.U8();
  reply.Require(count > 0 || *length == 0);  // Comparing nothing would pass without a cable.
  const ByteView expected = reply.Take(count);
  if (reply.result() != kOk) return reply.result();
  *length = count;
  if (!host->Read(data, count, kDefaultTimeoutMs)) return kFailed;
  return std::ranges::equal(expected, ByteView(data, count)) ? kOk : kFailed;
}

}  // namespace sdtapi
