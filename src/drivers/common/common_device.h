#pragma once

#include <string>
#include <string_view>

#include "drivers/common/hex_forms.h"
#include "drivers/common/pieces.h"
#include "drivers/common/request.h"
#include "drivers/device_row.h"
#include "drivers/reader_device.h"

namespace sdtapi {

// What both series share: hex forms, second entries, and flows built from other operations. One
// that rests on an operation that a series lacks is thereby unsupported on it too. The operations
// are grouped by the file that holds them.
class CommonDevice : public ReaderDevice {
 public:
  // common_device.cpp
  Result GetDeviceName(Handle, char* out) final;
  Result GetUsbIds(Handle, uint16_t* vendor, uint16_t* product) final;
  Result GetLastStatus(Handle, int* status) final;
  int TransceiveMode(Handle, const char* mode, uint8_t* buffer, int length, int max_answer,
                     int timeout_ms) override;

  // reader_control.cpp
  Result ReadClockHex(Handle, char* hex) final;
  Result SetClockHex(Handle, const char* hex) final;
  Result ReadClockHexAlt(Handle, char* hex) final;
  Result SetClockHexAlt(Handle, const char* hex) final;
  Result SendReaderCommandHex(Handle, uint8_t command, uint8_t length, const char* hex,
                              uint8_t* out_length, char* out_hex) final;
  Result readdevsnr(Handle, char* out) final;
  Result ReadDevSnr16(Handle, char* out) override;

  // reader_memory.cpp
  Result ReadAppArea(Handle, int16_t offset, int16_t length, uint8_t* out) final;
  Result WriteAppArea(Handle, int16_t offset, int16_t length, const uint8_t* data) final;
  Result ReadAppAreaAlt(Handle, int16_t offset, int16_t length, uint8_t* out) final;
  Result WriteAppAreaAlt(Handle, int16_t offset, int16_t length, const uint8_t* data) final;
  Result ReadAppAreaHex(Handle, int16_t offset, int16_t length, char* hex) final;
  Result WriteAppAreaHex(Handle, int16_t offset, int16_t length, const char* hex) final;
  Result ReadAppAreaHexAlt(Handle, int16_t offset, int16_t length, char* hex) final;
  Result WriteAppAreaHexAlt(Handle, int16_t offset, int16_t length, const char* hex) final;
  Result ReadMemory128KHex(Handle, int32_t address, uint32_t length, char* hex) final;
  Result WriteMemory128KHex(Handle, int32_t address, uint32_t length, const char* hex) final;
  Result ReadStoredText1(Handle, char* out) final;
  Result WriteStoredText1(Handle, const char* text) final;
  Result ReadStoredText2(Handle, char* out) final;
  Result WriteStoredText2(Handle, const char* text) final;
  Result ReadStoredText3(Handle, char* out) final;
  Result WriteStoredText3(Handle, const char* text) final;
  Result ReadStoredBytes(Handle, uint8_t* out) final;
  Result WriteStoredBytes(Handle, const uint8_t* data) final;
  Result ReadStoredTaggedText(Handle, char* out) final;
  Result WriteStoredTaggedText(Handle, const char* text) final;

  // To come: operations of the auxiliary serial port.

  // contact_cards.cpp
  Result ResetIccHex(Handle, uint8_t* atr_length, char* atr_hex) final;
  Result ExchangeIccApduHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                            char* out_hex) final;
  Result ExchangeIccApduProtocolHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                    char* out_hex) final;
  Result ExchangeIccApduAuto(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                             uint8_t* out) final;
  Result ExchangeIccApduAutoHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                char* out_hex) final;
  Result ExchangeIccRawHex(Handle, uint16_t length, const char* hex, uint16_t* out_length,
                           char* out_hex) final;
  Result ExchangeIccRawProtocolHex(Handle, uint16_t length, const char* hex, uint16_t* out_length,
                                   char* out_hex) final;
  Result ExchangeIccApduT0Hex(Handle, int length, const char* hex, int* out_length,
                              char* out_hex) final;
  Result ResetIccDefaultHex(Handle, uint8_t* atr_length, char* atr_hex) final;
  Result TransceiveApduAuto(Handle, int length, const uint8_t* apdu, int* out_length,
                            uint8_t* out) final;
  Result TransceiveApduAutoHex(Handle, int length, const char* hex, int* out_length,
                               char* out_hex) final;
  Result ExchangeCmd0309Hex(Handle, uint8_t value, int length, const char* hex, int* out_length,
                            char* out_hex) final;

  // To come: operations of contact cards.

  // To come: operations of Type A memory cards and vicinity cards.

  // To come: operations of contactless CPU cards and authentication.

  // To come: operations of the identity card.

  // To come: operations of keypad, stripe, display, PIN pad and modules.

  // To come: operations of the remaining commands.

 protected:
  static constexpr size_t kClockSize = 7;
  static constexpr size_t kSerialNumberSize = 32;
  static constexpr size_t kMemory128KSize = 0x20000;

  // The application's part of the user memory.
  struct AppArea {
    int address;
    size_t hex_limit;
  };

  // The port and the framing belong to the caller.
  CommonDevice(const DeviceRow& row, Port* port, FrameProtocol* frame, AppArea app_area);

  // Calls a byte form with arguments among which are HexIn and HexOut.
  template <typename... Parameters, typename... Arguments>
  Result ViaHex(Result (ReaderDevice::*byte_form)(Parameters...), Arguments&&... arguments) {
    if (!(is_usable(arguments) && ...)) return kFailed;
    const Result result = (this->*byte_form)(arguments...);
    if (result == kOk) (deliver(arguments), ...);
    return result;
  }

  // What each series does in its own way.
  virtual Result ReadSerialNumber(ByteSpan out) = 0;
  virtual Result ReadFieldArea(int offset, Number length, uint8_t* out) = 0;
  virtual Result WriteFieldArea(int offset, Number length, const uint8_t* data) = 0;

  // To come: protected helpers and state of the auxiliary serial port.

  // To come: protected helpers and state of contact cards.

  // To come: protected helpers and state of Type A memory cards and vicinity cards.

  // To come: protected helpers and state of contactless CPU cards and authentication.

  // To come: protected helpers and state of the identity card.

  // To come: protected helpers and state of keypad, stripe, display, PIN pad and modules.

  // To come: protected helpers and state of the remaining commands.

  std::string name_;
  Port& port_;
  FrameProtocol& frame_;
  int last_status_ = 0;

 private:
  Result ReadStoredText(int offset, char* out);
  Result WriteStoredText(int offset, const Packet& field);

  // To come: helpers and state of the auxiliary serial port.

  // To come: helpers and state of contact cards.

  // To come: helpers and state of Type A memory cards and vicinity cards.

  // To come: helpers and state of contactless CPU cards and authentication.

  // To come: helpers and state of the identity card.

  // To come: helpers and state of keypad, stripe, display, PIN pad and modules.

  // To come: helpers and state of the remaining commands.

  uint16_t usb_vendor_id_ = 0;
  uint16_t usb_product_id_ = 0;
  AppArea app_area_;
};

}  // namespace sdtapi
