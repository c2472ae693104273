#include "drivers/common/contact_cards.h"

#include <optional>

#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

constexpr uint8_t kLastModuleSeat = 21;

// The reader's own number for a seat. Code 16 names none, and stands for `fallback`.
std::optional<uint8_t> seat_number(uint8_t code, uint8_t fallback) {
  switch (code) {
    case 10:
      return std::nullopt;
    case 11:
      return 1;
    case 13:
    case 14:
    case 15:
      return code - 11;
    case 16:
      return fallback;
    default:
      return code < kUserCardSeat ? code : code - kUserCardSeat;
  }
}

}  // namespace

Result R70Device::SelectIccSlot(Handle, uint8_t seat_code) {
  const std::optional<uint8_t> seat = seat_number(seat_code, seat_);
  if (!seat) return kFailed;
  seat_ = *seat;
  return kOk;
}

Result R70Device::SetIccSlotParams(Handle, uint8_t seat_code, uint8_t p1, uint8_t p2) {
  const std::optional<uint8_t> seat = seat_number(seat_code, seat_);
  if (!seat || *seat >= seat_params_.size()) return kFailed;
  seat_ = *seat;
  seat_params_[seat_] = {p1, p2};
  if (p2 == 0x5C) reset_mode_ = 0;
  if (p2 == 0x14) reset_mode_ = 2;
  if (p2 == 0x0E) reset_mode_ = 4;
  return kOk;
}

Result R70Device::GetIccSlotParams(Handle, uint8_t seat_code, uint8_t* p1, uint8_t* p2) {
  const std::optional<uint8_t> seat = seat_number(seat_code, 0);
  if (!seat || seat_code > kLastModuleSeat || !p1 || !p2) return kFailed;
  *p1 = seat_params_[*seat].p1;
  *p2 = seat_params_[*seat].p2;
  return kOk;
}

Result R70Device::SetRequestOption0301(Handle, uint8_t value) {
  reset_option_ = value;
  return kOk;
}

Result R70Device::ResetIcc(Handle, uint8_t* atr_length, uint8_t* atr) {
  return Command(0x0301)
      .U8(seat_, reset_mode_, reset_option_)
      .Run()
      .Into(Skip(1), Rest(atr, atr_length));
}

Result R70Device::ResetIccDefault(Handle, uint8_t* atr_length, uint8_t* atr) {
  return Command(0x0302).U8(seat_).Run().Into(Skip(1), Rest(atr, atr_length));
}

Result R70Device::PowerOffIcc(Handle) { return Command(0x0303).U8(seat_).Run().result(); }

Reply R70Device::ExchangeWithSeat(Data data) {
  return Command(0x0304).U8(seat_).Bytes(data).Timeout(kContactTimeoutMs).Run();
}

Result R70Device::ExchangeIccApdu(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                                  uint8_t* out) {
  return ExchangeWithSeat({apdu, length}).Into(Rest(out, out_length));
}

Result R70Device::ExchangeIccRaw(Handle, uint16_t length, const uint8_t* data, uint16_t* out_length,
                                 uint8_t* out) {
  return ExchangeWithSeat({data, length}).Into(Rest(out, out_length));
}

Result R70Device::ExchangeIccApduT0(Handle, int length, const uint8_t* apdu, int* out_length,
                                    uint8_t* out) {
  // T=0 cannot send both data and an Le.
  return ExchangeWithSeat(with_p3(without_le({apdu, length}))).Into(Rest(out, out_length));
}

// The firmware runs the card's protocol in every exchange.
Result R70Device::ExchangeIccApduProtocol(Handle handle, uint8_t length, const uint8_t* apdu,
                                          uint8_t* out_length, uint8_t* out) {
  return ExchangeIccApdu(handle, length, apdu, out_length, out);
}

Result R70Device::ExchangeIccRawProtocol(Handle handle, uint16_t length, const uint8_t* data,
                                         uint16_t* out_length, uint8_t* out) {
  return ExchangeIccRaw(handle, length, data, out_length, out);
}

Result R70Device::ExchangeCmd0309(Handle, uint8_t value, int length, const uint8_t* data,
                                  int* out_length, uint8_t* out) {
  return Command(0x0309)
      .U8(seat_, value)
      .Bytes(data, length)
      .Timeout(kContactTimeoutMs)
      .Run()
      .Into(Rest(out, out_length));
}

Result R70Device::GetIccState(Handle) {
  return Command(0x0300).U8(seat_).Run().RefusedAs(1).result();
}

Result R70Device::GetIccSlotState(Handle) {
  return Command(0x0308)
      .U8(seat_)
      .Run()
      .MapStatus({{0x0302, 1}, {0x0301, 2}, {0x1004, 3}, {0x1003, 4}}, kOk)
      .result();
}

Result R70Device::GetIccByte0305(Handle, uint8_t* value) {
  return Command(0x0305).Run().RefusedAs(1).Into(value);
}

Result R70Device::SetIccByte0306(Handle, uint8_t value) {
  return Command(0x0306).U8(value).Run().RefusedAs(1).result();
}

}  // namespace sdtapi
