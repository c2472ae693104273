#include <array>

#include "drivers/common/common_device.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// Offsets in the area of the stored fields.
constexpr int kText1 = 0;
constexpr int kText2 = 32;
constexpr int kText3 = 64;
constexpr int kStoredBytes = 96;
constexpr int kTag = 104;
constexpr int kTaggedText = 106;

constexpr size_t kTextFieldSize = 32;
constexpr size_t kStoredBytesSize = 8;
constexpr std::array<uint8_t, 2> kValidTag{0xAA, 0x55};

Packet text_field(const char* text) {
  return Packet(kTextFieldSize).Padded(text, kTextFieldSize, ' ');
}

// -1, which every transfer refuses, when the offset leaves the area: the serial number lies below.
int16_t app_address(int start, int16_t offset) {
  const bool inside = offset >= 0 && start + offset <= INT16_MAX;
  return static_cast<int16_t>(inside ? start + offset : -1);
}

}  // namespace

Result CommonDevice::ReadAppArea(Handle handle, int16_t offset, int16_t length, uint8_t* out) {
  return ReadUserMemory(handle, app_address(app_area_.address, offset), length, out);
}

Result CommonDevice::WriteAppArea(Handle handle, int16_t offset, int16_t length,
                                  const uint8_t* data) {
  return WriteUserMemory(handle, app_address(app_area_.address, offset), length, data);
}

Result CommonDevice::ReadAppAreaAlt(Handle handle, int16_t offset, int16_t length, uint8_t* out) {
  return ReadAppArea(handle, offset, length, out);
}

Result CommonDevice::WriteAppAreaAlt(Handle handle, int16_t offset, int16_t length,
                                     const uint8_t* data) {
  return WriteAppArea(handle, offset, length, data);
}

Result CommonDevice::ReadAppAreaHex(Handle handle, int16_t offset, int16_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadAppArea, handle, offset, length,
                HexOut(hex, length, app_area_.hex_limit));
}

Result CommonDevice::WriteAppAreaHex(Handle handle, int16_t offset, int16_t length,
                                     const char* hex) {
  return ViaHex(&ReaderDevice::WriteAppArea, handle, offset, length,
                HexIn(hex, length, app_area_.hex_limit));
}

Result CommonDevice::ReadAppAreaHexAlt(Handle handle, int16_t offset, int16_t length, char* hex) {
  return ReadAppAreaHex(handle, offset, length, hex);
}

Result CommonDevice::WriteAppAreaHexAlt(Handle handle, int16_t offset, int16_t length,
                                        const char* hex) {
  return WriteAppAreaHex(handle, offset, length, hex);
}

Result CommonDevice::ReadMemory128KHex(Handle handle, int32_t address, uint32_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadMemory128K, handle, address, length,
                HexOut(hex, length, kMemory128KSize));
}

Result CommonDevice::WriteMemory128KHex(Handle handle, int32_t address, uint32_t length,
                                        const char* hex) {
  return ViaHex(&ReaderDevice::WriteMemory128K, handle, address, length,
                HexIn(hex, length, kMemory128KSize));
}

Result CommonDevice::ReadStoredText1(Handle, char* out) { return ReadStoredText(kText1, out); }
Result CommonDevice::ReadStoredText2(Handle, char* out) { return ReadStoredText(kText2, out); }
Result CommonDevice::ReadStoredText3(Handle, char* out) { return ReadStoredText(kText3, out); }

Result CommonDevice::WriteStoredText1(Handle, const char* text) {
  return WriteStoredText(kText1, text_field(text));
}

Result CommonDevice::WriteStoredText2(Handle, const char* text) {
  return WriteStoredText(kText2, text_field(text));
}

Result CommonDevice::WriteStoredText3(Handle, const char* text) {
  return WriteStoredText(kText3, text_field(text));
}

Result CommonDevice::ReadStoredBytes(Handle, uint8_t* out) {
  return ReadFieldArea(kStoredBytes, kStoredBytesSize, out);
}

Result CommonDevice::WriteStoredBytes(Handle, const uint8_t* data) {
  return WriteFieldArea(kStoredBytes, kStoredBytesSize, data);
}

Result CommonDevice::ReadStoredTaggedText(Handle, char* out) {
  if (hand_out("", out) != kOk) return kFailed;
  std::array<uint8_t, 2> tag{};
  const Result result = ReadFieldArea(kTag, tag.size(), tag.data());
  return result == kOk && tag == kValidTag ? ReadStoredText(kTaggedText, out) : result;
}

// The tag comes last, so that a text that was not wholly written is never taken as valid.
Result CommonDevice::WriteStoredTaggedText(Handle, const char* text) {
  const Result result = WriteStoredText(kTaggedText, text_field(text));
  return result == kOk ? WriteFieldArea(kTag, kValidTag.size(), kValidTag.data()) : result;
}

Result CommonDevice::ReadStoredText(int offset, char* out) {
  std::array<uint8_t, kTextFieldSize> field{};
  const Result result = ReadFieldArea(offset, field.size(), field.data());
  return result == kOk ? hand_out(bytes_of(trim(up_to_nul(text_of(field)))), out) : result;
}

Result CommonDevice::WriteStoredText(int offset, const Packet& field) {
  return field.ok() ? WriteFieldArea(offset, field.size(), field.view().data()) : kFailed;
}

}  // namespace sdtapi
