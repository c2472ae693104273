#include <algorithm>
#include <climits>
#include <string_view>

#include "config/product.h"
#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

constexpr int kColumns = 16;
constexpr size_t kPointSize = 3;
constexpr size_t kHeaderSize = 3;  // command word and sequence byte
constexpr int kDownloadTimeoutMs = 30 * 60 * 1000;

// The bytes behind the 32-bit length with which a download block begins.
Data contents_of(const uint8_t* block) {
  constexpr size_t kLengthSize = 4;
  if (!block) return Data::Invalid();
  return {block + kLengthSize, ByteReader({block, kLengthSize}).U32()};
}

// The text of DisplayText with its terminator, which is as wide as its characters.
Data terminated_text(uint8_t type, const void* text) {
  constexpr uint8_t kLastUcs2Type = 6;
  if (type > kLastUcs2Type) return ByteView();
  if (!text) return Data::Invalid();
  const auto* bytes = static_cast<const uint8_t*>(text);
  if (type < kUcs2Text) return {bytes, std::string_view(static_cast<const char*>(text)).size() + 1};
  return {bytes, 2 * (std::u16string_view(static_cast<const char16_t*>(text)).size() + 1)};
}

}  // namespace

// ---- Text ----

Result R70Device::PutText(int line, int column, uint8_t attribute, Data text) {
  if (text.ok() && text.size() == 0) return kOk;
  return Command(0x0801).U8(line, column, attribute).Bytes(text).Run().result();
}

Result R70Device::ShowTextAtPosition(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                                     const char* text) {
  return PutText(line, column, attribute, text);
}

Result R70Device::ShowText(Handle, uint8_t line, uint8_t column, const char* text) {
  return PutText(line, column, 0, text);
}

Result R70Device::ShowTextWrapped(Handle, uint8_t position, const char* text) {
  if (!text) return kFailed;
  for (ByteView rest = bytes_of(text); !rest.empty();) {
    const int column = position % kColumns;
    const size_t count = std::min<size_t>(kColumns - column, rest.size());
    const Result result = PutText(position / kColumns, column, 0, rest.first(count));
    if (result != kOk) return result;
    position = static_cast<uint8_t>(position + count);
    rest = rest.subspan(count);
  }
  return kOk;
}

Result R70Device::ClearScreen(Handle, uint8_t mode) {
  return Command(0x0800).U8(mode).Run().result();
}

Result R70Device::ClearScreenAlt(Handle handle, uint8_t mode) { return ClearScreen(handle, mode); }

Result R70Device::ShowWelcomeScreen(Handle handle) {
  Result result = ClearScreen(handle, 4);
  if (result == kOk) result = ShowText(handle, 1, 1, product::kWelcomeWebAddress);
  if (result == kOk) result = ShowText(handle, 2, 2, product::kWelcomeMakerName);
  return result;
}

Result R70Device::ShowDisplayText0803(Handle, uint8_t a, uint8_t b, const char* text) {
  return Command(0x0803, kLargeRoom).U8(a, b).Counted16(text).Run().result();
}

Result R70Device::DisplayText(Handle, uint8_t line, uint8_t column, uint8_t attribute, uint8_t type,
                              const void* text) {
  return Command(0x0810)
      .U8(line, column, attribute, type)
      .Bytes(terminated_text(type, text))
      .Run()
      .result();
}

Result R70Device::DisplayTextWithGlyphs(Handle handle, uint8_t line, uint8_t column,
                                        uint8_t attribute, uint8_t type, const void* text,
                                        const uint8_t*, uint32_t) {
  return DisplayText(handle, line, column, attribute, type, text);
}

// ---- Downloads and drawing ----

// The whole block goes in one request, however long it is.
Result R70Device::Download(uint16_t command, Data parameters, const uint8_t* block) {
  constexpr uint32_t kMark = 0xFFFFFFFF;
  const Data contents = contents_of(block);
  const size_t size = kHeaderSize + parameters.size() + sizeof kMark + contents.size();
  if (size > INT_MAX) return kFailed;
  Request request = Command(command, size);
  request.Bytes(parameters).U32(kMark).Bytes(contents).Timeout(kDownloadTimeoutMs);
  return request.Run().result();
}

Result R70Device::LoadDisplayImage0807(Handle, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                                       uint32_t e, const uint8_t* block) {
  return Download(0x0807, Packet().U16(a, b, c, d).U32(e), block);
}

Result R70Device::LoadDisplayData0809(Handle, uint8_t value, const uint8_t* block) {
  return Download(0x0809, Packet().U8(value), block);
}

Result R70Device::RunDisplay0806(Handle) { return Command(0x0806).Run().result(); }

Result R70Device::RunDisplay0808(Handle, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                                 uint32_t e) {
  return Command(0x0808).U16(a, b, c, d).U32(e).Run().result();
}

Result R70Device::RunDisplay080A(Handle, uint8_t value, uint16_t a, uint16_t b, uint16_t c,
                                 uint16_t d) {
  return Command(0x080A).U8(value).U16(a, b, c, d).Run().result();
}

Result R70Device::GetDisplay080B(Handle, uint8_t value, uint8_t* out) {
  return Command(0x080B).U8(1, value).Run().Into(Skip(1), Rest(out));
}

Result R70Device::SetDisplay080B(Handle, uint8_t value, const uint8_t* block) {
  if (!block) return kFailed;
  return Command(0x080B).U8(0, value).Counted8(block + 1, block[0]).Run().result();
}

Result R70Device::DrawDisplayText080C(Handle, uint8_t value, const uint8_t* point1,
                                      const uint8_t* point2, uint16_t a, uint16_t b, uint32_t c,
                                      uint8_t d, uint8_t e, const char* text) {
  Request request = Command(0x080C).U8(value).Bytes(point1, kPointSize).Bytes(point2, kPointSize);
  return request.U16(a, b).U32(c).U8(d, e).Bytes(text).Run().result();
}

Result R70Device::RunDisplay080D(Handle, const uint8_t* point, uint16_t a, uint16_t b, uint16_t c,
                                 uint16_t d) {
  return Command(0x080D).Bytes(point, kPointSize).U16(a, b, c, d).Run().result();
}

Result R70Device::DrawDisplayData080E(Handle, uint8_t value, uint16_t a, uint16_t b, uint16_t c,
                                      uint16_t d, const uint8_t* data, uint32_t length) {
  return Command(0x080E).U8(value).U16(a, b, c, d).Bytes(data, length).Run().result();
}

// ---- Objects on a sub-channel ----

Reply R70Device::DisplayChannel(uint8_t channel, Data data) {
  Reply reply = Command(0x080F, kLargeRoom).U8(channel).Bytes(data).Run();
  reply.Require(reply.U8() == channel);
  return reply;
}

Reply R70Device::DisplayOperation(uint8_t channel, uint32_t id, uint8_t operation, Data operands) {
  Reply reply = DisplayChannel(channel, Packet(kLargeRoom).U32(id).U8(operation).Bytes(operands));
  reply.Require(reply.U32() == id);
  reply.Require(reply.U8() == operation);
  return reply;
}

Result R70Device::ExchangeDisplay080F(Handle, uint8_t channel, uint32_t length, const uint8_t* data,
                                      uint32_t* out_length, uint8_t* out) {
  return DisplayChannel(channel, {data, length}).Into(Rest(out, out_length));
}

Result R70Device::RunDisplay080FOp00(Handle, uint8_t channel, uint32_t id, uint32_t value,
                                     uint32_t* result) {
  return DisplayOperation(channel, id, 0x00, Packet().U32(value)).Into(result);
}

Result R70Device::RunDisplay080FOp01(Handle, uint8_t channel, uint32_t id, uint32_t value1,
                                     uint32_t value2, uint32_t* result) {
  return DisplayOperation(channel, id, 0x01, Packet().U32(value1, value2)).Into(result);
}

Result R70Device::WriteDisplay080FOp02(Handle, uint8_t channel, uint32_t id, uint32_t* value,
                                       uint32_t* length, const uint8_t* data) {
  if (!value || !length) return kFailed;
  return DisplayOperation(channel, id, 0x02, Packet(kLargeRoom).U32(*value).Bytes(data, *length))
      .Into(value, length);
}

Result R70Device::GetDisplay080FOp81(Handle, uint8_t channel, uint32_t id, uint32_t value,
                                     uint32_t* result1, uint32_t* result2) {
  return DisplayOperation(channel, id, 0x81, Packet().U32(value)).Into(result1, result2);
}

Result R70Device::ReadDisplay080FOp82(Handle, uint8_t channel, uint32_t id, uint32_t* value,
                                      uint32_t* length, uint8_t* out) {
  if (!value || !length) return kFailed;
  Reply reply = DisplayOperation(channel, id, 0x82, Packet().U32(*value, *length));
  reply.Narrow(std::min<uint64_t>(reply.remaining(), uint64_t{*length} + sizeof *value));
  return reply.Into(value, Rest(out, length));
}

}  // namespace sdtapi
