#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

constexpr Memory kReaderMemory{};
constexpr Memory kStorage{.piece = 1920};

constexpr uint64_t join(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }

}  // namespace

Result R70Device::ReadPieces(uint16_t command, const Memory& memory, Number address, Number length,
                             uint8_t* out) {
  return in_pieces(memory, address, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(command).U32(at, piece.size()).Run().Into(Fixed(piece));
  });
}

Result R70Device::WritePieces(uint16_t command, const Memory& memory, Number address, Number length,
                              const uint8_t* data) {
  return in_pieces(memory, address, length, data, [&](uint64_t at, ByteView piece) {
    return Command(command).U32(at).Counted32(piece).Run().result();
  });
}

Result R70Device::ReadUserMemory(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0x0500, kReaderMemory, address, length, out);
}

Result R70Device::WriteUserMemory(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0x0501, kReaderMemory, address, length, data);
}

Result R70Device::ReadFieldArea(int offset, Number length, uint8_t* out) {
  return ReadPieces(0x0502, kReaderMemory, offset, length, out);
}

Result R70Device::WriteFieldArea(int offset, Number length, const uint8_t* data) {
  return WritePieces(0x0503, kReaderMemory, offset, length, data);
}

Result R70Device::ReadBlock0504(Handle, int32_t address, int32_t length, uint8_t* out) {
  return ReadPieces(0x0504, kReaderMemory, address, length, out);
}

Result R70Device::WriteBlock0505(Handle, int32_t address, int32_t length, const uint8_t* data) {
  return WritePieces(0x0505, kReaderMemory, address, length, data);
}

Result R70Device::ReadBlock0508(Handle, int32_t address, int32_t length, uint8_t* out) {
  return ReadPieces(0x0508, kReaderMemory, address, length, out);
}

Result R70Device::WriteBlock0509(Handle, int32_t address, int32_t length, const uint8_t* data) {
  return WritePieces(0x0509, kReaderMemory, address, length, data);
}

Result R70Device::ReadBlock050A(Handle, int32_t address, int32_t length, uint8_t* out) {
  return ReadPieces(0x050A, kReaderMemory, address, length, out);
}

Result R70Device::WriteBlock050B(Handle, int32_t address, int32_t length, const uint8_t* data) {
  return WritePieces(0x050B, kReaderMemory, address, length, data);
}

Result R70Device::ReadBlock0F36(Handle, int32_t address, int32_t length, uint8_t* out) {
  return ReadPieces(0x0F36, kReaderMemory, address, length, out);
}

Result R70Device::WriteBlock0F35(Handle, int32_t address, int32_t length, const uint8_t* data) {
  return WritePieces(0x0F35, kReaderMemory, address, length, data);
}

Result R70Device::RunStorage0516(Handle, uint8_t area, uint32_t value) {
  return Command(0x0516).U8(area).U32(value).Timeout(60000).Run().result();
}

Result R70Device::ReadStorage(Handle, uint8_t area, uint32_t offset_high, uint32_t offset_low,
                              uint32_t length_high, uint32_t length_low, uint8_t* out) {
  const auto read = [&](uint64_t at, ByteSpan piece) {
    return Command(0x0517).U8(area).U64(at, piece.size()).Run().Into(Fixed(piece));
  };
  return in_pieces(kStorage, join(offset_high, offset_low), join(length_high, length_low), out,
                   read);
}

Result R70Device::WriteStorage(Handle, uint8_t area, uint32_t offset_high, uint32_t offset_low,
                               uint32_t length_high, uint32_t length_low, const uint8_t* data) {
  const auto write = [&](uint64_t at, ByteView piece) {
    return Command(0x0518).U8(area).U64(at, piece.size()).Bytes(piece).Run().result();
  };
  return in_pieces(kStorage, join(offset_high, offset_low), join(length_high, length_low), data,
                   write);
}

Result R70Device::GetStorageInfo(Handle, uint8_t area, uint32_t* value1, uint32_t* value2) {
  return Command(0x0519).U8(area).Run().Into(value1, value2);
}

}  // namespace sdtapi
