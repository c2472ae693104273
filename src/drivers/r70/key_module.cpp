// The key and cipher module. Its keys never leave it: the host pads, chains and folds the data, and
// has the module cipher one block at a time.
#include <algorithm>
#include <array>

#include "drivers/r70/r70_device.h"
#include "foundation/secret.h"

namespace sdtapi {
namespace {

constexpr size_t kShortBlock = 8;
constexpr size_t kLongBlock = 16;
constexpr uint8_t kEncipher = 0;
constexpr uint8_t kPaddingMark = 0x80;

constexpr Memory kDataArea{};

// Every MAC is a CBC-MAC with zero padding, in some types followed by two more cipher steps.
struct MacType {
  bool folded;  // taken over the hex text of the XOR of all blocks, not over the data itself
  size_t block_size;
  uint8_t chain_mode;
  ByteView closing_modes;
  size_t mac_size;
};

constexpr std::array<uint8_t, 2> kClosing10{0x21, 0x10};
constexpr std::array<uint8_t, 2> kClosing30{0x21, 0x30};

constexpr std::array<MacType, 8> kMacTypes{{
    {true, kShortBlock, 0x10, {}, 4},
    {true, kShortBlock, 0x10, {}, 4},
    {false, kLongBlock, 0x00, {}, 16},
    {false, kShortBlock, 0x10, {}, 8},
    {false, kShortBlock, 0x10, kClosing10, 8},
    {true, kShortBlock, 0x10, kClosing10, 4},
    {false, kShortBlock, 0x10, kClosing30, 8},
    {true, kShortBlock, 0x00, kClosing30, 4},
}};

// The hex text of the XOR of all blocks, written to `text`. Of one block, that is the data itself.
ByteView fold(ByteView data, Secret<2 * kShortBlock>& text) {
  Secret<kShortBlock> sum;
  for (size_t i = 0; i < data.size(); ++i) sum[i % kShortBlock] ^= data[i];
  return {text.data(), bytes_to_hex(sum, reinterpret_cast<char*>(text.data()))};
}

// What comes before the last padding mark.
Data unpadded(ByteView data) {
  const size_t mark = text_of(data).rfind(static_cast<char>(kPaddingMark));
  return mark == std::string_view::npos ? Data::Invalid() : data.first(mark);
}

}  // namespace

Result R70Device::LoadKeyC002(Handle, uint8_t key, uint8_t length, const uint8_t* data,
                              uint8_t mode) {
  return Command(0xC002).U8(key, mode).Counted8(data, length).Run().result();
}

Result R70Device::RunCmdC001(Handle, uint8_t value) {
  return Command(0xC001).U8(value).Run().result();
}

Result R70Device::ExchangeCmdA201(Handle, int length, const uint8_t* data, uint8_t* first,
                                  uint32_t* rest_length, uint8_t* rest) {
  return Command(0xA201).Bytes(data, length).Run().Into(first, Rest(rest, rest_length));
}

Result R70Device::ExchangeCmdA202(Handle, int length, const uint8_t* data, uint8_t* first,
                                  uint8_t* second) {
  return Command(0xA202).Bytes(data, length).Run().Into(first, second);
}

Result R70Device::SendCmdA009(Handle, uint16_t length, const uint8_t* data) {
  return Command(0xA009).Counted16(data, length).Run().result();
}

Result R70Device::ComputeMacA306(Handle, uint8_t key, uint8_t mode, uint32_t length,
                                 const uint8_t* data, uint8_t* out) {
  return Command(0xA306).U8(key, mode).Counted32(data, length).Run().Into(Fixed(kShortBlock, out));
}

Result R70Device::ComputeMacA307(Handle, uint8_t key, uint8_t mode, uint16_t length,
                                 const uint8_t* data, uint8_t* out) {
  return Command(0xA307).U8(key, mode).Counted16(data, length).Run().Into(Fixed(kShortBlock, out));
}

Result R70Device::ComputeMac16A307(Handle, uint8_t key, uint8_t mode, uint16_t length,
                                   const uint8_t* data, uint8_t* out) {
  return Command(0xA307).U8(key, mode).Counted16(data, length).Run().Into(Fixed(kLongBlock, out));
}

Result R70Device::CipherBlock(uint8_t key, uint8_t mode, Data block, uint8_t* out) {
  return Command(0xC004).U8(key, mode).Bytes(block).Run().Into(Fixed(block.size(), out));
}

Result R70Device::CipherBlock8(Handle, uint8_t key, uint8_t mode, const uint8_t* block,
                               uint8_t* out) {
  return CipherBlock(key, mode, {block, kShortBlock}, out);
}

Result R70Device::CipherBlock16(Handle, uint8_t key, uint8_t mode, const uint8_t* block,
                                uint8_t* out) {
  return CipherBlock(key, mode, {block, kLongBlock}, out);
}

Result R70Device::CipherData(size_t block_size, uint8_t key, uint8_t mode, Data data,
                             int* out_length, uint8_t* out) {
  if (!out_length) return kFailed;
  *out_length = 0;
  if (!data.ok()) return kFailed;
  if (data.size() == 0) return kOk;

  const size_t padding = mode == kEncipher ? block_size - data.size() % block_size : 0;
  Buffer blocks(data.size() + padding);
  if (!blocks.data() || blocks.size() % block_size != 0) return kFailed;
  std::ranges::copy(data.view(), blocks.data());
  if (padding > 0) blocks.span()[data.size()] = kPaddingMark;

  const Result result = in_pieces(
      {.piece = block_size}, 0, blocks.size(), blocks.data(),
      [&](uint64_t, ByteSpan block) { return CipherBlock(key, mode, block, block.data()); });
  if (result != kOk) return result;
  return hand_out(mode == kEncipher ? blocks.view() : unpadded(blocks.view()), out, out_length);
}

Result R70Device::CipherData8(Handle, uint8_t key, uint8_t mode, int length, const uint8_t* data,
                              int* out_length, uint8_t* out) {
  return CipherData(kShortBlock, key, mode, {data, length}, out_length, out);
}

Result R70Device::CipherData16(Handle, uint8_t key, uint8_t mode, int length, const uint8_t* data,
                               int* out_length, uint8_t* out) {
  return CipherData(kLongBlock, key, mode, {data, length}, out_length, out);
}

Result R70Device::ComputeMacByType(Handle, uint8_t key, uint8_t type, int length,
                                   const uint8_t* data, int* out_length, char* out_hex) {
  if (!out_length) return kFailed;
  *out_length = 0;
  if (length == 0) return kOk;
  const Data message(data, length);
  if (!message.ok() || type >= kMacTypes.size()) return kFailed;

  const MacType& mac = kMacTypes[type];
  Secret<kLongBlock> room;
  const ByteSpan value = ByteSpan(room).first(mac.block_size);
  const auto chain = [&](uint64_t, ByteView block) {
    xor_with(value.first(block.size()), block);
    return CipherBlock(key, mac.chain_mode, value, value.data());
  };
  Secret<2 * kShortBlock> text;
  const ByteView input = mac.folded ? fold(message.view(), text) : message.view();
  Result result = in_pieces({.piece = mac.block_size}, 0, input.size(), input.data(), chain);
  for (const uint8_t mode : mac.closing_modes) {
    if (result == kOk) result = CipherBlock(key, mode, value, value.data());
  }
  if (result == kOk)
    result = hand_out(value.first(mac.mac_size), Sink::Hex(out_hex).Unterminated());
  if (result == kOk) *out_length = static_cast<int>(2 * mac.mac_size);
  return result;
}

Result R70Device::WriteBlock0511(Handle, int offset, int length, const uint8_t* data) {
  return WritePieces(0x0511, kDataArea, offset, length, data);
}

Result R70Device::ReadBlock0510(Handle, int offset, int length, uint8_t* out) {
  return ReadPieces(0x0510, kDataArea, offset, length, out);
}

Result R70Device::RunCmd0F25(Handle, uint8_t value) {
  return Command(0x0F25).U8(value).Run().result();
}

}  // namespace sdtapi
