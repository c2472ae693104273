#include <algorithm>
#include <optional>
#include <string_view>

#include "drivers/k5/k5_device.h"
#include "foundation/files.h"
#include "foundation/log_settings.h"
#include "foundation/no_throw.h"

namespace sdtapi {
namespace {

constexpr size_t kLines = 4;
constexpr size_t kColumns = 8;
constexpr size_t kGlyphDots = 16;  // across and down
constexpr size_t kGlyphSize = kGlyphDots * kGlyphDots / 8;

// The characters to draw; nothing when they are no UCS-2 text or do not fit the display there.
std::optional<std::u16string_view> drawable(uint8_t line, uint8_t column, uint8_t type,
                                            const void* text) {
  if (type != kUcs2Text || !text) return std::nullopt;
  const std::u16string_view codes(static_cast<const char16_t*>(text));
  if (!codes.empty() && (line >= kLines || column + codes.size() > kColumns)) return std::nullopt;
  return codes;
}

std::optional<Buffer> load_font() {
  return no_throw(std::nullopt, [] { return load_file((log_folder + "unicode.bin").c_str()); });
}

}  // namespace

Result K5Device::ClearScreen(Handle, uint8_t mode) {
  return ExchangeAuxFrame(1, Packet().U8(0x14, mode)).result();
}

Result K5Device::ShowWelcomeScreen(Handle handle) { return SendAuxCode(handle, 0x0D); }

Result K5Device::ShowTextAtPosition(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                                    const char* text) {
  return Command(0x5F).U8(line, column, attribute).Bytes(text).Run().result();
}

Result K5Device::ExchangeFrame8A(Handle, uint8_t a, uint8_t b, uint32_t length, const uint8_t* data,
                                 uint32_t* out_length, uint8_t* out) {
  return Command(0x8A).U8(a, b).Bytes(data, length).Run().Into(Rest(out, out_length));
}

Result K5Device::DisplayText(Handle handle, uint8_t line, uint8_t column, uint8_t attribute,
                             uint8_t type, const void* text) {
  const std::optional<std::u16string_view> codes = drawable(line, column, type, text);
  if (!codes) return kFailed;
  if (codes->empty()) return kOk;
  const std::optional<Buffer> font = load_font();
  if (!font || std::ranges::max(*codes) >= font->size() / kGlyphSize) return kFailed;
  return DisplayTextWithGlyphs(handle, line, column, attribute, type, text, font->view().data(), 0);
}

Result K5Device::DisplayTextWithGlyphs(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                                       uint8_t type, const void* text, const uint8_t* glyphs,
                                       uint32_t) {
  const std::optional<std::u16string_view> codes = drawable(line, column, type, text);
  if (!codes || (!glyphs && !codes->empty())) return kFailed;
  for (const char16_t code : *codes) {
    Request request = Command(0xE0).U8(line * kGlyphDots, column++ * kGlyphDots, attribute);
    const Result result = request.Bytes(glyphs + code * kGlyphSize, kGlyphSize).Run().result();
    if (result != kOk) return result;
  }
  return kOk;
}

}  // namespace sdtapi
