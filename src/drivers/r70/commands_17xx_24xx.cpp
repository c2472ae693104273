#include <array>

#include "drivers/r70/r70_device.h"

namespace sdtapi {

Result R70Device::RunCmd1700(Handle, uint8_t value) {
  return Command(0x1700).U8(value).Run().result();
}

Result R70Device::SendBlock1701(Handle, uint16_t number, uint16_t length, const uint8_t* data) {
  return Command(0x1701).U16(number).Counted16(data, length).Run().Into(Match16(number));
}

Result R70Device::RunCmd1702(Handle, uint8_t a, uint8_t b) {
  return Command(0x1702).U8(a, b).Run().result();
}

Result R70Device::SendCmd1710(Handle, uint8_t value, const uint8_t* data, int length) {
  return Command(0x1710).U8(value).Bytes(data, length).Run().result();
}

Result R70Device::RunCmd1711(Handle, uint8_t a, uint8_t b) {
  return Command(0x1711).U8(a, b).Run().result();
}

Result R70Device::Set2100(Handle, uint8_t value) {
  return Command(0x2100).U8(kAccessWrite, value).Run().result();
}

Result R70Device::Get2100(Handle, uint8_t* out) {
  return Command(0x2100).U8(kAccessRead).Run().Into(out);
}

Result R70Device::Setup2400(Handle, uint8_t type, uint8_t a, uint8_t b, uint8_t c, uint8_t value,
                            uint8_t d) {
  struct Limit {
    uint8_t largest;
    uint8_t fallback;
    uint8_t operator()(uint8_t given) const { return given <= largest ? given : fallback; }
  };
  static constexpr std::array<Limit, 3> kLimitOfType{{{47, 30}, {31, 20}, {23, 10}}};

  type = Limit{2, 0}(type);
  const Limit limit = kLimitOfType[type];
  return Command(0x2400)
      .U8(kAccessWrite, type, Limit{2, 0}(a), limit(b), limit(c), value, Limit{3, 3}(d))
      .Run()
      .result();
}

Result R70Device::Set2400(Handle, uint8_t* type, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* value,
                          uint8_t* d) {
  return Command(0x2400).U8(kAccessRead).Run().Into(type, a, b, c, value, d);
}

Result R70Device::Send2401(Handle, uint16_t length, const uint8_t* data) {
  return Command(0x2401).Bytes(data, length).Run().result();
}

Result R70Device::Send2402(Handle, uint8_t a, uint8_t b, uint8_t c, uint16_t length,
                           const uint8_t* data) {
  return Command(0x2402).U8(a, b, c).Bytes(data, length).Run().result();
}

Result R70Device::Send2403(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                           uint16_t length, const uint8_t* data) {
  return Command(0x2403).U8(a, b, c, d, e).Bytes(data, length).Run().result();
}

Result R70Device::Read2404(Handle, uint8_t* a, uint8_t* b, uint8_t* c) {
  return Command(0x2404).Run().Into(a, b, c);
}

Result R70Device::Set2405(Handle, uint8_t value) {
  return Command(0x2405).U8(value).Run().result();
}

}  // namespace sdtapi
