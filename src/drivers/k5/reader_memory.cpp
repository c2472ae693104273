#include <array>

#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

constexpr Memory kUserMemory{.piece = 40};
constexpr int kFieldAreaAddress = 100;

}  // namespace

Result K5Device::ReadPieces(uint8_t command, const Memory& memory, Number address, Number length,
                            uint8_t* out) {
  return in_pieces(memory, address, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(command).U16(at).U8(piece.size()).Run().Into(Fixed(piece));
  });
}

Result K5Device::WritePieces(uint8_t command, const Memory& memory, Number address, Number length,
                             const uint8_t* data) {
  return in_pieces(memory, address, length, data, [&](uint64_t at, ByteView piece) {
    return Command(command).U16(at).Counted8(piece).Run().result();
  });
}

Result K5Device::ReadUserMemory(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0x37, kUserMemory, address, length, out);
}

Result K5Device::WriteUserMemory(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0x38, kUserMemory, address, length, data);
}

Result K5Device::ReadFieldArea(int offset, Number length, uint8_t* out) {
  return ReadPieces(0x37, kUserMemory, kFieldAreaAddress + offset, length, out);
}

Result K5Device::WriteFieldArea(int offset, Number length, const uint8_t* data) {
  return WritePieces(0x38, kUserMemory, kFieldAreaAddress + offset, length, data);
}

Result K5Device::ReadMemory128K(Handle, int32_t address, uint32_t length, uint8_t* out) {
  return in_pieces({kMemory128KSize}, address, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(0xBE).U32(at).U8(piece.size()).Run().Into(Fixed(piece));
  });
}

Result K5Device::WriteMemory128K(Handle, int32_t address, uint32_t length, const uint8_t* data) {
  return in_pieces({kMemory128KSize}, address, length, data, [&](uint64_t at, ByteView piece) {
    return Command(0xBF).U32(at).Counted8(piece).Run().result();
  });
}

Result K5Device::WriteUserMemoryMark(Handle handle) {
  constexpr std::array<uint8_t, 3> kMark{0xAA, 0x00, 0x55};
  return WriteUserMemory(handle, 0, kMark.size(), kMark.data());
}

}  // namespace sdtapi
