#pragma once

#include <array>

#include "drivers/common/common_device.h"
#include "drivers/r70/r70_channel.h"

namespace sdtapi {

// The driver of the r70 series. The operations are grouped by the file that holds them.
class R70Device final : public CommonDevice {
 public:
  R70Device(const DeviceRow& row, Port* port, FrameProtocol* frame);

  // reader_control.cpp
  Result ReadVersion(Handle, char* out) override;
  Result ReadVersionBlock(Handle, char* out) override;
  Result ResetReader(Handle) override;
  Result ResetRfField(Handle, uint16_t time) override;
  Result Beep(Handle, uint16_t time) override;
  Result ReadClock(Handle, uint8_t* out) override;
  Result SetClock(Handle, const uint8_t* clock) override;
  Result SetIndicator(Handle, uint8_t value) override;
  Result SetBaud(Handle, int baud) override;
  Result SetBaudCode(Handle, uint8_t code) override;
  Result SetSettingByte5CA(Handle, uint8_t value) override;
  Result WriteDevSnr(Handle, const uint8_t* data) override;
  Result RunCmd0F20(Handle) override;
  Result HandshakeOn(Handle) override;
  Result HandshakeOff(Handle) override;
  Result GetByte200F(Handle, uint8_t* out) override;

  // reader_memory.cpp
  Result ReadUserMemory(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result WriteUserMemory(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result ReadBlock0504(Handle, int32_t address, int32_t length, uint8_t* out) override;
  Result WriteBlock0505(Handle, int32_t address, int32_t length, const uint8_t* data) override;
  Result ReadBlock0508(Handle, int32_t address, int32_t length, uint8_t* out) override;
  Result WriteBlock0509(Handle, int32_t address, int32_t length, const uint8_t* data) override;
  Result ReadBlock050A(Handle, int32_t address, int32_t length, uint8_t* out) override;
  Result WriteBlock050B(Handle, int32_t address, int32_t length, const uint8_t* data) override;
  Result ReadBlock0F36(Handle, int32_t address, int32_t length, uint8_t* out) override;
  Result WriteBlock0F35(Handle, int32_t address, int32_t length, const uint8_t* data) override;
  Result RunStorage0516(Handle, uint8_t area, uint32_t value) override;
  Result ReadStorage(Handle, uint8_t area, uint32_t offset_high, uint32_t offset_low,
                     uint32_t length_high, uint32_t length_low, uint8_t* out) override;
  Result WriteStorage(Handle, uint8_t area, uint32_t offset_high, uint32_t offset_low,
                      uint32_t length_high, uint32_t length_low, const uint8_t* data) override;
  Result GetStorageInfo(Handle, uint8_t area, uint32_t* value1, uint32_t* value2) override;

  // security_module.cpp
  Result SendSamCommand(Handle, uint16_t command, int length, const uint8_t* data, int* out_length,
                        uint8_t* out) override;
  Result SamAReadCardInfo(Handle, int flags, int* text_length, uint8_t* text, int* photo_length,
                          uint8_t* photo, int* fingerprint_length, uint8_t* fingerprint,
                          int* extra_length, uint8_t* extra) override;
  Result SamAReadSerialNumber(Handle, char* out) override;
  Result ReadIdCardFingerprintHex(Handle, int* out_length, char* out) override;

  // To come: operations of the auxiliary serial port.

  // contact_cards.cpp
  Result SelectIccSlot(Handle, uint8_t seat_code) override;
  Result ResetIcc(Handle, uint8_t* atr_length, uint8_t* atr) override;
  Result ExchangeIccApdu(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                         uint8_t* out) override;
  Result ExchangeIccApduProtocol(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                                 uint8_t* out) override;
  Result PowerOffIcc(Handle) override;
  Result SetIccSlotParams(Handle, uint8_t seat_code, uint8_t p1, uint8_t p2) override;
  Result GetIccSlotParams(Handle, uint8_t seat_code, uint8_t* p1, uint8_t* p2) override;
  Result ExchangeIccRaw(Handle, uint16_t length, const uint8_t* data, uint16_t* out_length,
                        uint8_t* out) override;
  Result ExchangeIccRawProtocol(Handle, uint16_t length, const uint8_t* data, uint16_t* out_length,
                                uint8_t* out) override;
  Result ExchangeIccApduT0(Handle, int length, const uint8_t* apdu, int* out_length,
                           uint8_t* out) override;
  Result ResetIccDefault(Handle, uint8_t* atr_length, uint8_t* atr) override;
  Result GetIccState(Handle) override;
  Result GetIccByte0305(Handle, uint8_t* value) override;
  Result SetIccByte0306(Handle, uint8_t value) override;
  Result GetIccSlotState(Handle) override;
  Result SetRequestOption0301(Handle, uint8_t value) override;
  Result ExchangeCmd0309(Handle, uint8_t value, int length, const uint8_t* data, int* out_length,
                         uint8_t* out) override;

  // To come: operations of contact cards.

  // type_a_cards.cpp
  Result RequestTypeA(Handle, uint8_t mode, uint16_t* tag_type) override;
  Result AnticollisionTypeALevel(Handle, uint8_t level, uint8_t bit_count,
                                 uint32_t* serial) override;
  Result AnticollisionTypeA(Handle, uint8_t bit_count, uint32_t* serial) override;
  Result AnticollisionTypeALevel2(Handle, uint8_t bit_count, uint32_t* serial) override;
  Result AnticollisionTypeALevel3(Handle, uint8_t bit_count, uint32_t* serial) override;
  Result SelectTypeALevel(Handle, uint8_t level, uint32_t serial, uint8_t* sak) override;
  Result SelectTypeA(Handle, uint32_t serial, uint8_t* sak) override;
  Result SelectTypeALevel2(Handle, uint32_t serial, uint8_t* sak) override;
  Result SelectTypeALevel3(Handle, uint32_t serial, uint8_t* sak) override;
  Result HaltTypeA(Handle) override;
  Result WaitForCard(Handle, uint8_t seconds, uint8_t* out) override;
  Result WaitForCardData(Handle, int wait_ms, int* length, uint8_t* data) override;
  Result LoadSectorKey(Handle, uint8_t key_selector, uint8_t sector, const uint8_t* key) override;
  Result AuthSector(Handle, uint8_t key_selector, uint8_t sector) override;
  Result AuthBlock(Handle, uint8_t key_selector, uint8_t sector, uint8_t block_offset) override;
  Result AuthBlockWithKey(Handle, uint8_t key_selector, uint8_t block, const uint8_t* key) override;
  Result ReadBlock(Handle, uint8_t block, uint8_t* data) override;
  Result WriteBlock(Handle, uint8_t block, const uint8_t* data) override;
  Result FindAndWriteBlock(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                           const uint8_t* data) override;
  Result FindAndReadBlock(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint, uint8_t* data,
                          uint32_t* serial) override;
  Result FindAndAuthSector(Handle, uint8_t mode, uint32_t serial_hint, uint8_t key_selector,
                           uint8_t sector) override;
  Result IncrementValue(Handle, uint8_t block, uint32_t amount) override;
  Result RestoreValue(Handle, uint8_t block) override;
  Result TransferValue(Handle, uint8_t block) override;
  Result ReadTagId(Handle, uint32_t* id) override;
  Result ReadTagWord(Handle, uint8_t address, uint32_t* word) override;
  Result WriteTagWord(Handle, uint8_t address, const uint32_t* word) override;

  // To come: operations of Type A memory cards and vicinity cards.

  // contactless_cpu_cards.cpp
  Result RequestAts(Handle, uint8_t* ats_length, uint8_t* ats) override;
  Result RequestAtsLargeFrame(Handle, uint8_t* ats_length, uint8_t* ats) override;
  Result ExchangeCardFrame(Handle, uint8_t length, const uint8_t* frame, uint8_t* out_length,
                           uint8_t* out, uint8_t units) override;
  Result ExchangeCardFrameLong(Handle, uint32_t length, const uint8_t* frame, uint32_t* out_length,
                               uint8_t* out, uint8_t units) override;
  Result DeselectCard(Handle) override;
  Result SetCardType(Handle, uint8_t type) override;
  Result RequestTypeB(Handle, uint8_t flags, uint8_t afi, uint8_t slots, uint8_t* atqb) override;
  Result GetCardAnswer(Handle, uint8_t param, uint8_t* out) override;
  Result AttribTypeB(Handle, const uint8_t* pupi, uint8_t cid) override;
  Result ExchangeApduSized(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                           uint8_t* out, uint8_t units, uint8_t frame_size) override;
  Result FindIsoCard(Handle, uint8_t* length, uint8_t* data, char* letter) override;
  Result ExchangeApduDirect(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                            uint8_t* out, uint8_t units, uint8_t param) override;
  Result ExchangeApduFrameSize(Handle, uint32_t length, const uint8_t* apdu, uint32_t* out_length,
                               uint8_t* out, uint8_t units, uint8_t frame_size) override;
  Result ExchangeApduWithCid(Handle, uint32_t length, const uint8_t* apdu, uint32_t* out_length,
                             uint8_t* out, uint8_t units) override;
  Result GetLastCardAnswer(Handle, int* length, uint8_t* data) override;
  Result AttribTypeBLargeFrame(Handle, const uint8_t* pupi, uint8_t cid) override;
  Result ExchangeCardApdu(Handle, int length, const uint8_t* apdu, int* out_length, uint8_t* out,
                          uint8_t units) override;
  Result ReadRecord0443Kind12(Handle, uint8_t* length1, uint8_t* data1, uint8_t* length2,
                              uint8_t* data2) override;

  // To come: operations of the identity card.

  // To come: operations of keypad, stripe, display, PIN pad and modules.

  // To come: operations of the remaining commands.

 private:
  Request Command(uint16_t word, size_t room = kDefaultRoom) {
    return channel_.Command(word, room);
  }

  // reader_control.cpp
  Result ReadSerialNumber(ByteSpan out) override;

  // reader_memory.cpp. Each piece is asked for by a 32-bit address and a 32-bit count.
  Result ReadPieces(uint16_t command, const Memory& memory, Number address, Number length,
                    uint8_t* out);
  Result WritePieces(uint16_t command, const Memory& memory, Number address, Number length,
                     const uint8_t* data);
  Result ReadFieldArea(int offset, Number length, uint8_t* out) override;
  Result WriteFieldArea(int offset, Number length, const uint8_t* data) override;

  // security_module.cpp
  Reply SendSamFrame(uint16_t command, Data data = ByteView());
  Reply SamCommand(uint16_t command, Data data = ByteView());
  bool FindAndSelectIdCard();

  // To come: helpers and state of the auxiliary serial port.

  // contact_cards.cpp
  struct SeatParams {
    uint8_t p1 = 0;
    uint8_t p2 = 0x5C;
  };
  Reply ExchangeWithSeat(Data data);
  std::array<SeatParams, 64> seat_params_;
  uint8_t reset_mode_ = 0;
  uint8_t reset_option_ = 0;

  // To come: helpers and state of contact cards.

  // type_a_cards.cpp
  Reply RequestCard(uint16_t command);
  Reply AwaitCard(int wait_ms);
  Result ReadSectorKey(uint8_t key_selector, uint8_t sector, Buffer& key);
  Result SendSectorKey(uint8_t key_selector, int block, const uint8_t* key);
  Result InitValueBlock(uint8_t block, uint32_t amount) override;
  Result ReadValueBlock(uint8_t block, uint32_t* amount) override;
  Result SendDecrement(uint8_t block, uint32_t amount) override;
  Result CommitValue(Result change, uint8_t block) override;
  bool request_all_ = false;  // whether the last request also woke halted cards
  bool tag_card_selected_ = false;
  uint8_t restore_block_ = 0;

  // To come: helpers and state of Type A memory cards and vicinity cards.

  // contactless_cpu_cards.cpp
  struct Activation {
    Reply answer;  // holds the ATS or ATQB
    bool old_firmware;
  };
  // The reply holds the record's two counted fields.
  Reply ReadActivationRecord(uint8_t kind, uint16_t command = 0x0443);
  Activation Activate(uint8_t kind);
  Reply ReadAtqb() override;
  Request CardFrameCommand(Data frame, uint8_t units);
  Result RunCardApdu(Data apdu, Count out_length, uint8_t* out, uint8_t units);

  // To come: helpers and state of the identity card.

  // To come: helpers and state of keypad, stripe, display, PIN pad and modules.

  // To come: helpers and state of the remaining commands.

  R70Channel channel_;
  uint8_t seat_ = 0;  // the contact seat that seat-addressed commands go to
};

}  // namespace sdtapi
