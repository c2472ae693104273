#pragma once

#include <array>

#include "drivers/common/common_device.h"
#include "drivers/k5/block_protocol.h"
#include "drivers/k5/k5_channel.h"
#include "transport/framing/k5_frames.h"

namespace sdtapi {

// How long the reader waits for a contactless card whose ATS does not say.
inline constexpr uint8_t kDefaultFrameWaitClass = 7;

// The driver of the k5 series. The operations are grouped by the file that holds them.
class K5Device final : public CommonDevice {
 public:
  K5Device(const DeviceRow& row, Port* port, FrameProtocol* frame);

  // k5_device.cpp
  int InitAfterOpen(Handle, int option) override;
  int ConfigureAfterOpen(Handle, int option, const char* text) override;
  int TransceiveMode(Handle, const char* mode, uint8_t* buffer, int length, int max_answer,
                     int timeout_ms) override;

  // reader_control.cpp
  Result ReadVersion(Handle, char* out) override;
  Result ReadVersionBlock(Handle, char* out) override;
  Result ResetReader(Handle) override;
  Result ResetRfField(Handle, uint16_t time) override;
  Result Beep(Handle, uint16_t time) override;
  Result ShowDigits(Handle, const char* text) override;
  Result ShowDigits2(Handle, const char* text) override;
  Result ShowSegments(Handle, uint8_t position, uint8_t count, const uint8_t* bytes) override;
  Result ReadClock(Handle, uint8_t* out) override;
  Result SetClock(Handle, const uint8_t* clock) override;
  Result SetSettingByte189(Handle, uint8_t value) override;
  Result SetSettingByte18A(Handle, uint8_t value) override;
  Result SetSettingByte188(Handle, uint8_t value) override;
  Result SetIndicator(Handle, uint8_t value) override;
  Result WriteDevSnr(Handle, const uint8_t* data) override;
  Result ReadDevSnr16(Handle, char* out) override;
  Result RunCmd0F20(Handle) override;
  Result SendReaderCommand(Handle, uint8_t command, uint8_t length, const uint8_t* data,
                           uint8_t* out_length, uint8_t* out) override;

  // reader_memory.cpp
  Result ReadUserMemory(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result WriteUserMemory(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result ReadMemory128K(Handle, int32_t address, uint32_t length, uint8_t* out) override;
  Result WriteMemory128K(Handle, int32_t address, uint32_t length, const uint8_t* data) override;
  Result WriteUserMemoryMark(Handle) override;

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
  Result GetIccSlotState(Handle) override;

  // contact_memory_cards.cpp
  Result ReadCard256(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result WriteCard256(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result VerifyCode256(Handle, const uint8_t* code) override;
  Result ReadCode256(Handle, uint8_t* code) override;
  Result ReadErrorCount256(Handle) override;
  Result ChangeCode256(Handle, const uint8_t* code) override;
  Result WriteEeprom2K(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result WriteEeprom8K(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result ReadEeprom2K(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result ReadEeprom8K(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result ReadCard1K(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result WriteCard1K(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result VerifyCode1K(Handle, const uint8_t* code) override;
  Result ReadCode1K(Handle, uint8_t* code) override;
  Result ReadErrorCount1K(Handle) override;
  Result ChangeCode1K(Handle, const uint8_t* code) override;
  Result CheckIccProtocol(Handle) override;
  Result PowerOffCard1K(Handle) override;
  Result PowerOffCard256(Handle) override;
  Result PowerOffEeprom(Handle) override;

  // zone_cards.cpp
  Result CheckTwoZoneCard(Handle) override;
  Result PowerOffTwoZoneCard(Handle) override;
  Result ReadTwoZoneCard(Handle, uint8_t address, uint8_t length, uint8_t* out) override;
  Result WriteTwoZoneCard(Handle, uint8_t address, uint8_t length, const uint8_t* data) override;
  Result VerifyTwoZoneCardCode(Handle, int type, const uint8_t* code) override;
  Result ResetTwoZoneCard(Handle) override;

  // type_a_cards.cpp
  Result SendCmd52(Handle, uint8_t p1, uint8_t p2) override;
  Result RunCmd60(Handle) override;
  Result RequestTypeA(Handle, uint8_t mode, uint16_t* tag_type) override;
  Result AnticollisionTypeA(Handle, uint8_t bit_count, uint32_t* serial) override;
  Result AnticollisionTypeALevel2(Handle, uint8_t bit_count, uint32_t* serial) override;
  Result AnticollisionTypeALevel3(Handle, uint8_t bit_count, uint32_t* serial) override;
  Result AnticollisionTypeALevel(Handle, uint8_t level, uint8_t bit_count,
                                 uint32_t* serial) override;
  Result SelectTypeA(Handle, uint32_t serial, uint8_t* sak) override;
  Result SelectTypeALevel2(Handle, uint32_t serial, uint8_t* sak) override;
  Result SelectTypeALevel3(Handle, uint32_t serial, uint8_t* sak) override;
  Result SelectTypeALevel(Handle, uint8_t level, uint32_t serial, uint8_t* sak) override;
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

  // vicinity_cards.cpp
  Result InventoryIso15693(Handle, uint8_t flags, uint8_t afi, uint8_t mask_length, uint8_t* length,
                           uint8_t* records) override;
  Result StayQuietIso15693(Handle, uint8_t flags, const uint8_t* uid) override;
  Result SelectIso15693(Handle, uint8_t flags, const uint8_t* uid) override;
  Result ResetToReadyIso15693(Handle, uint8_t flags, const uint8_t* uid) override;
  Result ReadBlocksIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                            const uint8_t* uid, uint8_t* length, uint8_t* data) override;
  Result WriteBlockIso15693(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                            const uint8_t* uid, uint8_t data_length, const uint8_t* data) override;
  Result LockBlockIso15693(Handle, uint8_t flags, uint8_t block, const uint8_t* uid) override;
  Result WriteAfiIso15693(Handle, uint8_t flags, uint8_t afi, const uint8_t* uid) override;
  Result LockAfiIso15693(Handle, uint8_t flags, uint8_t value, const uint8_t* uid) override;
  Result WriteDsfidIso15693(Handle, uint8_t flags, uint8_t dsfid, const uint8_t* uid) override;
  Result LockDsfidIso15693(Handle, uint8_t flags, uint8_t value, const uint8_t* uid) override;
  Result GetSystemInfoIso15693(Handle, uint8_t flags, const uint8_t* uid, uint8_t* length,
                               uint8_t* data) override;
  Result GetBlockSecurityIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                  const uint8_t* uid, uint8_t* length, uint8_t* data) override;

  // contactless_cpu_cards.cpp
  Result RequestAts(Handle, uint8_t* ats_length, uint8_t* ats) override;
  Result RequestAtsLargeFrame(Handle, uint8_t* ats_length, uint8_t* ats) override;
  Result ExchangeCardFrame(Handle, uint8_t length, const uint8_t* frame, uint8_t* out_length,
                           uint8_t* out, uint8_t units) override;
  Result ExchangeCardFrameLong(Handle, uint32_t length, const uint8_t* frame, uint32_t* out_length,
                               uint8_t* out, uint8_t units) override;
  Result DeselectCard(Handle) override;
  Result RequestCardC0(Handle, uint8_t mode, uint16_t* tag_type) override;
  Result SendWordC1(Handle, const uint32_t* word) override;
  Result ReadWordC2(Handle, uint8_t index, uint32_t* word) override;
  Result WriteWordC3(Handle, uint8_t index, const uint32_t* word) override;
  Result RunCmdC4(Handle) override;
  Result SetCardType(Handle, uint8_t type) override;
  Result RequestTypeB(Handle, uint8_t flags, uint8_t afi, uint8_t slots, uint8_t* atqb) override;
  Result GetCardAnswer(Handle, uint8_t param, uint8_t* out) override;
  Result AttribTypeB(Handle, const uint8_t* pupi, uint8_t cid) override;
  Result ExchangeApduSized(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                           uint8_t* out, uint8_t units, uint8_t frame_size) override;
  Reply ExchangeNativeCommand(Data command, uint8_t units) override;
  Result SetBitRate(Handle, uint8_t rate, uint8_t flags) override;
  Result SendCardFrame(Handle, uint8_t length, const uint8_t* frame, uint8_t units) override;
  Result ReceiveCardFrame(Handle, uint8_t* length, uint8_t* data) override;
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

  // identity_card.cpp
  Result ReadIdCardUid(Handle, uint8_t* out) override;

  // keypad.cpp
  Result ReadKeypad(Handle, uint8_t wait, uint8_t* length, char* text) override;
  Result ReadKeypad2(Handle, uint8_t wait, char* text) override;
  Result StartKeyInput(Handle, uint8_t mode) override;
  Result ReadKeyInput(Handle, uint8_t* length, char* text) override;
  Result EndKeyInput(Handle) override;
  Result GetKeyInput(Handle, uint8_t a, uint8_t b, uint8_t wait, uint8_t* length,
                     char* text) override;

  // magnetic_stripe.cpp
  Result ReadMagTracksAll(Handle, uint8_t wait, char* track1, uint32_t* length1, char* track2,
                          uint32_t* length2, char* track3, uint32_t* length3) override;
  Result ReadMagTracks(Handle, uint8_t wait, char* track2, uint32_t* length2, char* track3,
                       uint32_t* length3) override;

  // clock_and_lights.cpp
  Result BeepCoarse(Handle, uint8_t time) override;
  Result SetBacklight(Handle, uint8_t on) override;
  Result SetLed(Handle, uint8_t light, uint8_t state) override;

  // display.cpp
  Result ClearScreen(Handle, uint8_t mode) override;
  Result ShowWelcomeScreen(Handle) override;
  Result ShowTextAtPosition(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                            const char* text) override;
  Result ExchangeFrame8A(Handle, uint8_t a, uint8_t b, uint32_t length, const uint8_t* data,
                         uint32_t* out_length, uint8_t* out) override;
  Result DisplayText(Handle, uint8_t line, uint8_t column, uint8_t attribute, uint8_t type,
                     const void* text) override;
  Result DisplayTextWithGlyphs(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                               uint8_t type, const void* text, const uint8_t* glyphs,
                               uint32_t spare) override;

  // aux_unit.cpp
  Result TransceiveAux(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                       uint8_t* out_length, uint8_t* out) override;
  Result SendAuxCode(Handle, uint8_t code) override;
  Result SendAuxCommand(Handle, uint8_t code, uint8_t a, uint8_t b) override;
  Result PingDevice(Handle) override;

  // bulk_transfers.cpp
  Result SendBlockGetValues0F37(Handle, int length, const uint8_t* data, int* count,
                                int32_t* values) override;
  Result SendValuesGetBlock0F38(Handle, int count, const int32_t* values, int* out_length,
                                uint8_t* out) override;

  // commands_04xx.cpp
  Result AccessRegister(Handle, uint8_t mode, uint8_t address, uint8_t* value) override;
  Result GetStateByte044B(Handle, uint8_t* out) override;

  // commands_26xx_28xx.cpp
  Result RunCmd2702Op00(Handle, uint8_t value) override;
  Result ReadCmd2702Op01(Handle, uint32_t* out_length, uint8_t* out) override;
  Result RunCmd2702Op02(Handle) override;
  Result SetCmd2703(Handle, uint8_t value) override;

  // commands_d0xx.cpp
  Result ReadBlockD010(Handle, uint8_t* out, int* out_length) override;
  Result WriteBlockD010(Handle, const uint8_t* data, int length) override;
  Result ExchangeShortD011(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                           uint8_t* out) override;
  Result ExchangeD011(Handle, int length, const uint8_t* data, int* out_length,
                      uint8_t* out) override;
  Result ExchangeShortD012(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                           uint8_t* out, uint8_t wait) override;
  Result ExchangeD012(Handle, int length, const uint8_t* data, int* out_length, uint8_t* out,
                      uint8_t wait) override;

  // commands_ec_fd.cpp
  Result GetByteEC(Handle, uint8_t value) override;
  Result ExchangeCmdF5(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                       uint8_t* out, uint8_t wait_s) override;
  Result ReadDataFD(Handle, uint8_t* out) override;

 private:
  // A command over the reader's own framing, which carries 255 bytes of parameters.
  Request Command(uint8_t code) { return channel_.Command(code, kDefaultRoom); }

  // A command over the long framing.
  Request LongCommand(uint8_t code, size_t room = kDefaultRoom) {
    return long_channel_.Command(code, room);
  }

  // reader_control.cpp
  Result ReadSerialNumber(ByteSpan out) override;
  Result SendDigits(uint8_t command, const char* text);

  // reader_memory.cpp. Each piece is asked for by a 16-bit address and a one-byte count.
  Result ReadPieces(uint8_t command, const Memory& memory, Number address, Number length,
                    uint8_t* out);
  Result WritePieces(uint8_t command, const Memory& memory, Number address, Number length,
                     const uint8_t* data);
  Result ReadFieldArea(int offset, Number length, uint8_t* out) override;
  Result WriteFieldArea(int offset, Number length, const uint8_t* data) override;

  // contact_cards.cpp
  struct Seat {
    bool t1 = false;  // what the card declared in its last answer to reset
    uint8_t pcb = 0;  // of the next I-block
  };
  Seat& seat() { return seats_[seat_index_]; }
  Result ResetSeat(const Request& request, uint8_t* atr_length, uint8_t* atr);
  Reply ExchangeWithSeat(uint8_t command, Data data);
  Result ExchangeT1(uint8_t command, Data data, Sink out, Count out_length);
  std::array<Seat, 6> seats_;
  size_t seat_index_ = 0;

  // contact_memory_cards.cpp
  Result WriteEepromPieces(uint8_t command, Number address, Number length, const uint8_t* data);

  // zone_cards.cpp
  Result WriteTwoZoneBytes(uint8_t address, Data data);

  // type_a_cards.cpp. RequestCard tries once more, with the Type A request, when no card answers.
  Result RequestCard(uint8_t first_command, uint8_t mode, uint16_t* tag_type);
  Reply AwaitCard(int seconds);
  Result InitValueBlock(uint8_t block, uint32_t amount) override;
  Result ReadValueBlock(uint8_t block, uint32_t* amount) override;
  Result SendDecrement(uint8_t block, uint32_t amount) override;
  Result CommitValue(Result change, uint8_t block) override;

  // contactless_cpu_cards.cpp
  bool TakesLargeFrames() const { return version_text_.front() != 'Z'; }
  uint8_t FrameSizeCode(bool large) const;
  Result SendRats(uint8_t frame_size_code, uint8_t* ats_length, uint8_t* ats);
  void ParseAts(ByteView ats);
  Reply SendReqb(uint8_t flags, uint8_t afi, uint8_t slots);
  Reply RequestTypeBOnce(uint8_t flags, uint8_t afi, uint8_t slots);
  Reply ReadAtqb() override;
  Result SendAttrib(uint8_t frame_size_code, const uint8_t* pupi, uint8_t cid);
  Reply CarryCardFrame(Data frame, uint8_t units);
  Reply RunBlockExchange(Data apdu, uint8_t units, size_t frame_size);
  Reply RunBlockExchangeLong(Data apdu, uint8_t units, size_t frame_size);
  // The result of a command with which the reader carried `length` bytes to the card in blocks of
  // its own. When it fails, the card may have had some of them.
  Result ReaderCarried(const Request& request, Number length, Result result);

  // aux_unit.cpp
  Reply AuxChannel(uint8_t wait, Data data);
  Reply ExchangeAuxFrame(uint8_t wait, Data payload);

  // clock_and_lights.cpp
  Result ReadBcdFields(ClockFields& fields) override;
  Result WriteBcdFields(const ClockFields& fields) override;

  // pin_pad.cpp
  PinPadRules PadRules() const override;
  Reply PadChannel(uint8_t wait, Data request) override;

  // module_channels.cpp
  Reply ModuleChannel(uint8_t wait, Data request) override;

  K5lFrame long_frame_;
  K5Channel channel_;
  K5Channel long_channel_;

  // Learnt after the open. They tell which card frame sizes the firmware can take.
  std::array<char, kVersionRoom> version_text_{};
  bool sp0_serial_ = false;

  // The PCB of the last I-block sent to a contactless card, by the host or by the reader.
  uint8_t card_block_byte_ = 0;
  BlockState card_block_state_ = BlockState::kInStep;
  // A card that holds part of a chain would add the next I-block to it, whoever sends that.
  bool HoldsBrokenChain() const { return card_block_state_ == BlockState::kChainBroken; }
  Packet card_answer_{0};  // the last ATS, or the last ATQB and a zero
  uint8_t frame_wait_class_ = kDefaultFrameWaitClass;
};

}  // namespace sdtapi
