#pragma once

#include <array>

#include "drivers/common/common_device.h"
#include "drivers/r70/r70_channel.h"
#include "idcard/decode/card_record.h"

namespace sdtapi {

struct ZonedCard;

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

  // aux_serial_port.cpp
  Result SetAuxPortAF00(Handle, uint8_t value) override;
  Result ReadAuxPortAF01(Handle, uint8_t* out, uint32_t* out_length) override;
  Result WriteAuxPortAF02(Handle, const uint8_t* data, uint32_t length) override;
  Result WriteAuxPortAF03(Handle, const uint8_t* data, uint32_t length) override;
  Result WriteAuxPortAF04(Handle, const uint8_t* data, uint32_t length) override;
  Result SerialLoopbackTest(Handle, uint8_t value, const char* port_text, uint8_t* data,
                            uint32_t* length) override;
  Result WriteAuxPortAF06(Handle, const uint8_t* data, uint32_t length) override;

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

  // contact_memory_cards.cpp
  Result ReadCard256(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result WriteCard256(Handle, int16_t address, int16_t length, const uint8_t* data) override;
  Result VerifyCode256(Handle, const uint8_t* code) override;
  Result ReadCode256(Handle, uint8_t* code) override;
  Result ReadErrorCount256(Handle) override;
  Result ChangeCode256(Handle, const uint8_t* code) override;
  Result ReadProtect256(Handle, int16_t offset, int16_t length, uint8_t* out) override;
  Result WriteProtect256(Handle, int16_t offset, int16_t length, const uint8_t* data) override;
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
  Result ReadCard1KWithProtect(Handle, int16_t address, int16_t length, uint8_t* out) override;
  Result WriteCard1KWithProtect(Handle, int16_t address, int16_t length,
                                const uint8_t* data) override;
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
  Result CheckFourZoneCard(Handle) override;
  Result PowerOffFourZoneCard(Handle) override;
  Result ReadFourZoneCard(Handle, uint32_t address, uint32_t length, uint8_t* out) override;
  Result WriteFourZoneCard(Handle, uint32_t address, uint32_t length, const uint8_t* data) override;
  Result VerifyFourZoneCardCode(Handle, int type, const uint8_t* code) override;
  Result ResetFourZoneCard(Handle) override;
  Result CheckFlashCard(Handle) override;
  Result PowerOffFlashCard(Handle) override;
  Result ReadFlashCard(Handle, uint32_t address, uint32_t length, uint8_t* out) override;
  Result WriteFlashCard(Handle, uint32_t address, uint32_t length, const uint8_t* data) override;
  Result CheckEightZoneCard(Handle) override;
  Result PowerOffEightZoneCard(Handle) override;
  Result ReadEightZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                           uint8_t* out) override;
  Result WriteEightZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                            const uint8_t* data) override;
  Result VerifyEightZoneCardCode(Handle, uint8_t zone, uint8_t option,
                                 const uint8_t* code) override;
  Result SendEightZoneCardKey1806(Handle, const uint8_t* key) override;
  Result SendEightZoneCardKey1807(Handle, const uint8_t* key) override;
  Result RunEightZoneCard1808(Handle, int) override;
  Result ReadEightZoneCard1809(Handle, uint8_t* value) override;
  Result CheckThreeZoneCard(Handle) override;
  Result PowerOffThreeZoneCard(Handle) override;
  Result ReadThreeZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                           uint8_t* out) override;
  Result WriteThreeZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                            const uint8_t* data) override;
  Result VerifyThreeZoneCardCode(Handle, uint8_t zone, uint8_t option,
                                 const uint8_t* code) override;
  Result SendThreeZoneCardKey1906(Handle, const uint8_t* key) override;
  Result SendThreeZoneCardKey1907(Handle, const uint8_t* key) override;
  Result RunThreeZoneCard1908(Handle, int) override;
  Result ReadThreeZoneCard1909(Handle, uint8_t* value) override;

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

  // vicinity_cards.cpp
  Result TransceiveIso15693(Handle, uint16_t wait_ms, const uint8_t* frame, uint16_t length,
                            uint8_t* answer, uint32_t* answer_length) override;
  Result InventoryIso15693(Handle, uint8_t flags, uint8_t afi, uint8_t mask_length, uint8_t* length,
                           uint8_t* records) override;
  Result StayQuietIso15693(Handle, uint8_t flags, const uint8_t* uid) override;
  Result SelectIso15693(Handle, uint8_t flags, const uint8_t* uid) override;
  Result ResetToReadyIso15693(Handle, uint8_t flags, const uint8_t* uid) override;
  Result ReadBlocksIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                            const uint8_t* uid, uint8_t* length, uint8_t* data) override;
  Result WriteBlockIso15693(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                            const uint8_t* uid, uint8_t data_length, const uint8_t* data) override;
  Result WriteBlockIso15693Hex(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                               const char* uid, uint8_t data_length, const char* hex) override;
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
  Reply ExchangeNativeCommand(Data command, uint8_t units) override;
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

  // identity_card.cpp
  Result ReadIdCardAuto(Handle) override;
  Result RunCmd0421(Handle) override;
  Result RunCmd0426(Handle) override;
  Result ReadIdCardRaw(Handle, uint8_t* out) override;
  int ReadIdCardToRecord(Handle) override;
  int ReadIdCardWithFingerprint(Handle) override;
  const char* GetIdCardName(Handle) override;
  Result CopyIdCardName(Handle, char* out) override;
  const char* GetIdCardGender(Handle) override;
  Result CopyIdCardGender(Handle, char* out) override;
  const char* GetIdCardNation(Handle) override;
  Result CopyIdCardNation(Handle, char* out) override;
  const char* GetIdCardBirthDate(Handle) override;
  Result CopyIdCardBirthDate(Handle, char* out) override;
  const char* GetIdCardAddress(Handle) override;
  Result CopyIdCardAddress(Handle, char* out) override;
  const char* GetIdCardNumber(Handle) override;
  Result CopyIdCardNumber(Handle, char* out) override;
  const char* GetIdCardAuthority(Handle) override;
  Result CopyIdCardAuthority(Handle, char* out) override;
  const char* GetIdCardValidity(Handle) override;
  Result CopyIdCardValidity(Handle, char* out) override;
  const uint8_t* GetIdCardPhoto(Handle) override;
  Result CopyIdCardPhoto(Handle, uint8_t* out) override;
  int GetIdCardPhotoLength(Handle) override;
  const uint8_t* GetIdCardFingerprint(Handle) override;
  Result CopyIdCardFingerprint(Handle, uint8_t* out) override;
  int GetIdCardFingerprintLength(Handle) override;
  Result SaveIdCardPhotoBmp(Handle, const char* path) override;
  Result GetIdCardPhotoBmp(Handle, uint8_t* out, int* size) override;
  Result ReadIdCardUid(Handle, uint8_t* out) override;
  // Stores `parts` of a reader's card data in the record: see IdCardRecord::Store.
  bool DecodeIdCardReply(int parts, const uint8_t* data, int length);

  // keypad.cpp
  Result ReadKeypad(Handle, uint8_t wait, uint8_t* length, char* text) override;
  Result ReadKeypad2(Handle, uint8_t wait, char* text) override;
  Result ReadKeypad0601(Handle, uint8_t wait, uint8_t* length, char* text) override;
  Result ReadKeypadC003(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                        uint8_t* out_length, uint8_t* out) override;
  Result StartKeyInput(Handle, uint8_t mode) override;
  Result StartKeyInputWithText(Handle, uint8_t mode, uint8_t flag, const char* text) override;
  Result ReadKeyInput(Handle, uint8_t* length, char* text) override;
  Result EndKeyInput(Handle) override;

  // magnetic_stripe.cpp
  Result ReadMagTracksAll(Handle, uint8_t wait, char* track1, uint32_t* length1, char* track2,
                          uint32_t* length2, char* track3, uint32_t* length3) override;
  Result ReadMagTracks(Handle, uint8_t wait, char* track2, uint32_t* length2, char* track3,
                       uint32_t* length3) override;
  Result WriteMagTracks(Handle, uint8_t wait, const uint8_t* track1, uint8_t length1,
                        const uint8_t* track2, uint8_t length2, const uint8_t* track3,
                        uint8_t length3) override;
  Result StartMagRead(Handle) override;
  Result StartMagReadWithFlag(Handle, uint8_t flag) override;
  Result StopMagRead(Handle) override;
  Result ReadMagThreeFields(Handle, char* field1, uint32_t* length1, char* field2,
                            uint32_t* length2, char* field3, uint32_t* length3) override;
  Result ReadMagTwelveFields(Handle, char* field1, uint32_t* length1, char* field2,
                             uint32_t* length2, char* field3, uint32_t* length3, char* field4,
                             uint32_t* length4, char* field5, uint32_t* length5, char* field6,
                             uint32_t* length6, char* field7, uint32_t* length7, char* field8,
                             uint32_t* length8, char* field9, uint32_t* length9, char* field10,
                             uint32_t* length10, char* field11, uint32_t* length11, char* field12,
                             uint32_t* length12) override;
  Result WaitMagRead(Handle, uint8_t wait, char* field1, uint32_t* length1, char* field2,
                     uint32_t* length2, char* field3, uint32_t* length3) override;

  // clock_and_lights.cpp
  Result BeepCoarse(Handle, uint8_t time) override;
  Result SetBacklight(Handle, uint8_t on) override;
  Result SetLed(Handle, uint8_t light, uint8_t state) override;
  Result SetLedAlt(Handle, uint8_t light, uint8_t state) override;
  Result PingDevice(Handle) override;

  // display.cpp
  Result ShowTextAtPosition(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                            const char* text) override;
  Result ShowText(Handle, uint8_t line, uint8_t column, const char* text) override;
  Result ShowTextWrapped(Handle, uint8_t position, const char* text) override;
  Result ClearScreen(Handle, uint8_t mode) override;
  Result ClearScreenAlt(Handle, uint8_t mode) override;
  Result ShowWelcomeScreen(Handle) override;
  Result ShowDisplayText0803(Handle, uint8_t a, uint8_t b, const char* text) override;
  Result DisplayText(Handle, uint8_t line, uint8_t column, uint8_t attribute, uint8_t type,
                     const void* text) override;
  Result DisplayTextWithGlyphs(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                               uint8_t type, const void* text, const uint8_t* glyphs,
                               uint32_t spare) override;
  Result LoadDisplayImage0807(Handle, uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint32_t e,
                              const uint8_t* block) override;
  Result LoadDisplayData0809(Handle, uint8_t value, const uint8_t* block) override;
  Result RunDisplay0806(Handle) override;
  Result RunDisplay0808(Handle, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                        uint32_t e) override;
  Result RunDisplay080A(Handle, uint8_t value, uint16_t a, uint16_t b, uint16_t c,
                        uint16_t d) override;
  Result GetDisplay080B(Handle, uint8_t value, uint8_t* out) override;
  Result SetDisplay080B(Handle, uint8_t value, const uint8_t* block) override;
  Result DrawDisplayText080C(Handle, uint8_t value, const uint8_t* point1, const uint8_t* point2,
                             uint16_t a, uint16_t b, uint32_t c, uint8_t d, uint8_t e,
                             const char* text) override;
  Result RunDisplay080D(Handle, const uint8_t* point, uint16_t a, uint16_t b, uint16_t c,
                        uint16_t d) override;
  Result DrawDisplayData080E(Handle, uint8_t value, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                             const uint8_t* data, uint32_t length) override;
  Result ExchangeDisplay080F(Handle, uint8_t channel, uint32_t length, const uint8_t* data,
                             uint32_t* out_length, uint8_t* out) override;
  Result RunDisplay080FOp00(Handle, uint8_t channel, uint32_t id, uint32_t value,
                            uint32_t* result) override;
  Result RunDisplay080FOp01(Handle, uint8_t channel, uint32_t id, uint32_t value1, uint32_t value2,
                            uint32_t* result) override;
  Result WriteDisplay080FOp02(Handle, uint8_t channel, uint32_t id, uint32_t* value,
                              uint32_t* length, const uint8_t* data) override;
  Result GetDisplay080FOp81(Handle, uint8_t channel, uint32_t id, uint32_t value, uint32_t* result1,
                            uint32_t* result2) override;
  Result ReadDisplay080FOp82(Handle, uint8_t channel, uint32_t id, uint32_t* value,
                             uint32_t* length, uint8_t* out) override;

  // key_module.cpp
  Result LoadKeyC002(Handle, uint8_t key, uint8_t length, const uint8_t* data,
                     uint8_t mode) override;
  Result RunCmdC001(Handle, uint8_t value) override;
  Result ExchangeCmdA201(Handle, int length, const uint8_t* data, uint8_t* first,
                         uint32_t* rest_length, uint8_t* rest) override;
  Result ExchangeCmdA202(Handle, int length, const uint8_t* data, uint8_t* first,
                         uint8_t* second) override;
  Result SendCmdA009(Handle, uint16_t length, const uint8_t* data) override;
  Result ComputeMacA306(Handle, uint8_t key, uint8_t mode, uint32_t length, const uint8_t* data,
                        uint8_t* out) override;
  Result ComputeMacA307(Handle, uint8_t key, uint8_t mode, uint16_t length, const uint8_t* data,
                        uint8_t* out) override;
  Result ComputeMac16A307(Handle, uint8_t key, uint8_t mode, uint16_t length, const uint8_t* data,
                          uint8_t* out) override;
  Result CipherBlock8(Handle, uint8_t key, uint8_t mode, const uint8_t* block,
                      uint8_t* out) override;
  Result CipherBlock16(Handle, uint8_t key, uint8_t mode, const uint8_t* block,
                       uint8_t* out) override;
  Result CipherData8(Handle, uint8_t key, uint8_t mode, int length, const uint8_t* data,
                     int* out_length, uint8_t* out) override;
  Result CipherData16(Handle, uint8_t key, uint8_t mode, int length, const uint8_t* data,
                      int* out_length, uint8_t* out) override;
  Result ComputeMacByType(Handle, uint8_t key, uint8_t type, int length, const uint8_t* data,
                          int* out_length, char* out_hex) override;
  Result WriteBlock0511(Handle, int offset, int length, const uint8_t* data) override;
  Result ReadBlock0510(Handle, int offset, int length, uint8_t* out) override;
  Result RunCmd0F25(Handle, uint8_t value) override;

  // pin_encryption.cpp
  Result GetKeyModuleText0A01(Handle, uint8_t value, char* text) override;
  Result RunKeyModule0A02(Handle, uint8_t value) override;
  Result ExchangeKeyModule0A03(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                               const uint8_t* data1, uint16_t length1, uint8_t f, uint8_t* data2,
                               uint32_t* length2) override;
  Result RunKeyModule0A04(Handle, uint8_t a, uint8_t b, uint8_t c) override;
  Result GetKeyModuleByte0A05(Handle, uint8_t a, uint8_t b, uint8_t c, int* out) override;
  Result CipherWithKeyModule(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                             const uint8_t* data, uint16_t length, uint8_t* out,
                             uint32_t* out_length) override;
  Result ExchangeKeyModule0A07(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                               const uint8_t* data, uint16_t length, uint8_t e, uint8_t f,
                               uint8_t g, uint8_t h, uint8_t i, uint8_t* out,
                               uint32_t* out_length) override;
  Result GetKeyModuleByte0A08(Handle, uint8_t value, uint8_t* out) override;
  Result ReadKeyModule0A09(Handle, uint8_t a, uint8_t b, uint8_t* out,
                           uint32_t* out_length) override;
  Result RunKeyModule0A0A(Handle, uint8_t a, uint8_t b) override;
  Result EncryptPinBlock(Handle, uint8_t a, uint8_t spare, uint8_t b, uint8_t c, const char* pan,
                         int pan_length, const char* pin, uint8_t pin_length, uint8_t* out,
                         uint32_t* out_length) override;
  Result EncryptPinBlockFixedKey(Handle, uint8_t spare, uint8_t pan_length, const char* pan,
                                 uint8_t pin_length, const char* pin, uint8_t* out_length,
                                 uint8_t* out) override;

  // module_channels.cpp
  Result ExchangeCmd2202(Handle, uint16_t wait, uint16_t length, const uint8_t* data,
                         uint32_t* out_length, uint8_t* out) override;
  Result ExchangeCmd2203(Handle, uint8_t a, uint16_t wait, uint16_t length, const uint8_t* data,
                         uint32_t* out_length, uint8_t* out) override;
  Result SetCmd2200(Handle, uint8_t value) override;
  Result GetCmd2200(Handle, uint8_t* out) override;
  Result SendStrings190A(Handle, const char* first, const char* second) override;
  Result ExchangeCmd2501(Handle, uint8_t wait, const uint8_t* data, uint16_t length, uint8_t* out,
                         uint32_t* out_length) override;
  Result ExchangeCmd1A00(Handle, uint32_t a, uint32_t b, uint32_t c, const uint8_t* data,
                         uint32_t* length) override;

  // bulk_transfers.cpp
  Result SendBlockGetValues0F37(Handle, int length, const uint8_t* data, int* count,
                                int32_t* values) override;
  Result SendValuesGetBlock0F38(Handle, int count, const int32_t* values, int* out_length,
                                uint8_t* out) override;
  Result SendBlockGetValues0F43(Handle, int length, const uint8_t* data, int* count,
                                int32_t* values) override;
  Result SendValuesGetBlock0F44(Handle, int count, const int32_t* values, int* out_length,
                                uint8_t* out) override;

  // commands_01xx_07xx.cpp
  Result RunCmd0102(Handle, uint16_t a, uint16_t b, uint16_t c) override;
  Result RunCmd0202(Handle, uint8_t a, uint8_t b, uint8_t c) override;
  Result RunCmd0203(Handle, uint8_t value) override;
  Result RunCmd0507(Handle, uint16_t value) override;
  Result RunCmd050E(Handle) override;
  Result ReadText051A(Handle, uint8_t value, char* out) override;
  Result WriteText051B(Handle, uint8_t value, const char* text) override;
  Result SetMagParams(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d) override;
  Result RunCmd0711(Handle, uint8_t a, uint8_t b, uint8_t c) override;
  Result RunCmd0712(Handle, uint8_t value) override;
  Result GetByte0713(Handle, int* out) override;
  Result GetFourBytes0714(Handle, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* d) override;
  Result RunCmd0715(Handle, uint8_t value) override;
  Result WaitDataCmd0716(Handle, uint8_t value, int wait_ms, int* out_length,
                         uint8_t* out) override;
  Result RunCmd0720(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d) override;

  // commands_04xx.cpp
  Result GetByte0427(Handle, uint8_t a, uint8_t b, int* out) override;
  Result RunCmd0428(Handle, uint8_t a, uint8_t b, uint8_t c) override;
  Result RunCmd042B(Handle, uint8_t mode, uint32_t* value) override;
  Result ReadCmd042C(Handle, int* out_length, uint8_t* out) override;
  Result ReadFourFields042D(Handle, uint8_t a, uint8_t b, int* length1, uint8_t* field1,
                            int* length2, uint8_t* field2, int* length3, uint8_t* field3,
                            int* length4, uint8_t* field4) override;
  Result AccessRegister(Handle, uint8_t mode, uint8_t address, uint8_t* value) override;
  Result ExchangeCmd043A(Handle, int length, const uint8_t* data, int* out_length,
                         uint8_t* out) override;
  Result GetByte0442(Handle) override;
  Result GetCardState0446(Handle) override;
  Result RunCmd0447(Handle, uint8_t value) override;
  Result GetRecord0448(Handle, Record0448* out) override;
  Result RunCmd0449(Handle, uint8_t a, uint8_t b) override;
  Result ReadWord044A(Handle, uint16_t* out) override;
  Result GetStateByte044B(Handle, uint8_t* out) override;
  Result ReadCmd044C(Handle, uint8_t* out) override;
  Result SendCmd044D(Handle, uint8_t length, const uint8_t* data) override;
  Result GetStateCode044E(Handle) override;
  Result RunCmd0450(Handle) override;
  Result ReadCmd0451(Handle, uint8_t* out, int* out_length) override;
  Result RunCmd0452(Handle) override;
  Result SendCmd0453(Handle, const uint8_t* data, int length) override;
  Result RunCmd0454(Handle, uint8_t value) override;
  Result RunCmd0455(Handle, uint8_t a, uint8_t b) override;
  Result WaitUnsolicitedData(Handle, uint8_t* out, int* out_length, int timeout_ms) override;
  Result WaitDataCmd0456(Handle, int timeout_ms, uint8_t* first, uint8_t* out,
                         int* out_length) override;
  Result RunCmd0460(Handle, uint8_t value) override;
  Result SetCmd0465(Handle, uint16_t* value, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                    uint8_t f) override;
  Result GetCmd0466(Handle, uint16_t* value, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* d,
                    uint8_t* e, uint8_t* f) override;

  // commands_09xx.cpp
  Result GetByte0900(Handle, uint8_t* out) override;
  Result WaitStateCode0901(Handle, uint8_t wait_s, uint8_t value) override;
  Result WaitStateCode0902(Handle, uint8_t wait_s, uint8_t value) override;
  Result WaitStateCode0903(Handle, uint8_t wait_s, uint8_t value) override;
  Result GetByte0904(Handle, uint8_t* out) override;
  Result RunCmd0905(Handle, uint8_t value) override;
  Result RunCmd0906(Handle, uint8_t value) override;
  Result RunCmd0907(Handle, uint8_t value) override;
  Result RunCmd0908(Handle, uint8_t value) override;
  Result GetByte0909(Handle) override;
  Result RunCmd090A(Handle) override;
  Result RunCmd090B(Handle, uint8_t value) override;
  Result SetVerifyByte090C(Handle, uint8_t value) override;
  Result GetByte090D(Handle, uint8_t* out) override;
  Result RunCmd090E(Handle, uint8_t value) override;
  Result ReadCmd090F(Handle, uint32_t* out_length, uint8_t* out) override;
  Result RunCmd0910(Handle, uint8_t value) override;
  Result SendStrings0911(Handle, const uint8_t* data1, int length1, const uint8_t* data2,
                         int length2, const uint8_t* data3, int length3) override;
  Result ReadCmd0912(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t* out,
                     uint32_t* out_length) override;
  Result RunCmd0913(Handle, uint8_t value) override;

  // commands_0dxx_0exx.cpp
  Result ReadCmd0D00(Handle, uint8_t value, uint8_t length, uint8_t* out) override;
  Result WriteCmd0D01(Handle, uint8_t value, uint8_t length, const uint8_t* data) override;
  Result WriteCmd0D02(Handle, uint8_t value, uint8_t length, const uint8_t* data) override;
  Result ReadThreeFields0D03(Handle, uint8_t value, uint8_t* length1, uint8_t* field1,
                             uint8_t* length2, uint8_t* field2, uint8_t* length3,
                             uint8_t* field3) override;
  Result WriteCmd0D04(Handle, uint8_t value, uint8_t length, const uint8_t* data) override;
  Result WriteCmd0D05(Handle, uint8_t value, uint8_t length, const uint8_t* data) override;
  Result ReadThreeFields0D06(Handle, uint8_t value, uint8_t* length1, uint8_t* field1,
                             uint8_t* length2, uint8_t* field2, uint8_t* length3,
                             uint8_t* field3) override;
  Result ExchangeCmd0D07(Handle, uint8_t value, int length, const uint8_t* data,
                         uint32_t* out_length, uint8_t* out) override;
  Result ExchangeCmd0D08(Handle, uint8_t value, uint16_t length, const uint8_t* data,
                         uint32_t* out_length, uint8_t* out) override;
  Result ReadCmd0D09(Handle, uint8_t value, uint32_t* out_length, uint8_t* out) override;
  Result SendCmd0E00(Handle, const uint8_t* data1, uint8_t length1, const uint8_t* data2,
                     uint16_t length2) override;

  // commands_17xx_24xx.cpp
  Result RunCmd1700(Handle, uint8_t value) override;
  Result SendBlock1701(Handle, uint16_t number, uint16_t length, const uint8_t* data) override;
  Result RunCmd1702(Handle, uint8_t a, uint8_t b) override;
  Result SendCmd1710(Handle, uint8_t value, const uint8_t* data, int length) override;
  Result RunCmd1711(Handle, uint8_t a, uint8_t b) override;
  Result Set2100(Handle, uint8_t value) override;
  Result Get2100(Handle, uint8_t* out) override;
  Result Setup2400(Handle, uint8_t type, uint8_t a, uint8_t b, uint8_t c, uint8_t value,
                   uint8_t d) override;
  Result Set2400(Handle, uint8_t* type, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* value,
                 uint8_t* d) override;
  Result Send2401(Handle, uint16_t length, const uint8_t* data) override;
  Result Send2402(Handle, uint8_t a, uint8_t b, uint8_t c, uint16_t length,
                  const uint8_t* data) override;
  Result Send2403(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint16_t length,
                  const uint8_t* data) override;
  Result Read2404(Handle, uint8_t* a, uint8_t* b, uint8_t* c) override;
  Result Set2405(Handle, uint8_t value) override;

  // commands_20xx.cpp
  Result RunCmd2000(Handle, uint8_t value) override;
  Result AccessByte2001(Handle, uint8_t mode, uint8_t* value) override;
  Result AccessText2002(Handle, uint8_t mode, char* text) override;
  Result AccessData2003(Handle, uint8_t mode, uint8_t* length, uint8_t* data) override;
  Result AccessText2004(Handle, uint8_t mode, char* text) override;
  Result AccessData2005(Handle, uint8_t mode, uint8_t value, int length, uint8_t* data) override;
  Result RunCmd2006(Handle) override;
  Result SendCmd2007(Handle, uint8_t length, const uint8_t* data) override;
  Result AccessByte2008(Handle, uint8_t mode, uint8_t* value) override;
  Result ExchangeCmd2009(Handle, int length, const uint8_t* data, int* out_length,
                         uint8_t* out) override;
  Result ReadText200A(Handle, uint8_t index, char* out) override;
  Result WriteText200A(Handle, uint8_t index, const char* text) override;
  Result GetCmd200B(Handle, uint8_t* first, uint16_t* second) override;
  Result ReadCmd200C(Handle, int* out_length, uint8_t* out) override;
  Result ExchangeCmd200D(Handle, int length, const uint8_t* data, int* out_length,
                         uint8_t* out) override;

  // commands_26xx_28xx.cpp
  Result RunCmd2600(Handle, uint8_t value) override;
  Result SendStrings2601(Handle, uint8_t value, const char* text1, const char* text2) override;
  Result RunCmd2602(Handle) override;
  Result GetCmd2603(Handle, uint8_t* out) override;
  Result SendCmd2604(Handle, uint8_t value, const uint8_t* data, int length) override;
  Result ReadCmd2605(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t* out,
                     uint32_t* out_length) override;
  Result SendStrings2610(Handle, uint8_t value, const char* text1, const char* text2) override;
  Result ReadCmd261F(Handle, uint8_t value, uint8_t* out, uint32_t* out_length) override;
  Result SendCmd2620(Handle, uint8_t a, uint8_t b, const uint8_t* data, uint32_t length) override;
  Result SendStrings2621(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                         uint32_t value, const char* text1, uint16_t number, const char* text2,
                         const char* text3, const char* text4) override;
  Result RunCmd2622(Handle, uint8_t a, uint8_t b) override;
  Result RunCmd2623(Handle, uint8_t a, uint8_t b) override;
  Result SendCmd2625(Handle, uint8_t value, const uint8_t* data, uint32_t length) override;
  Result ReadCmd2626(Handle, uint8_t a, uint8_t* b, uint8_t* out, uint32_t* out_length) override;
  Result SendCmd2700(Handle, const uint8_t* data, int length) override;
  Result WaitTextCmd2701(Handle, uint16_t wait_ms, char* out) override;
  Result RunCmd2702Op00(Handle, uint8_t value) override;
  Result ReadCmd2702Op01(Handle, uint32_t* out_length, uint8_t* out) override;
  Result RunCmd2702Op02(Handle) override;
  Result SetCmd2703(Handle, uint8_t value) override;
  Result WaitDataCmd2800(Handle, int wait_ms, uint8_t* out, uint32_t* out_length) override;

  // commands_29xx_30xx.cpp
  Result ReadText2900(Handle, uint16_t index, char* out) override;
  Result SetCmd2901(Handle, uint16_t a, uint8_t b) override;
  Result SetCmd2902(Handle, uint16_t a, uint8_t b) override;
  Result RunCmd2903(Handle, uint8_t value) override;
  Result RunCmd2904(Handle, uint8_t a, uint8_t b) override;
  Result GetFourWords2A00(Handle, uint16_t* a, uint16_t* b, uint16_t* c, uint16_t* d) override;
  Result ExchangeCmd2B00(Handle, uint16_t wait, uint8_t* a, uint8_t* b, int length,
                         const uint8_t* data, int* out_length, uint8_t* out) override;
  Result SetCmd3002(Handle, uint8_t a, uint8_t b, uint32_t c, uint32_t d) override;
  Result GetByte3010(Handle, uint8_t* out) override;
  Result SetByte3011(Handle, uint8_t value) override;

  // commands_b0xx.cpp
  Result ReadStatusB000(Handle) override;
  Result ReadNumberB001(Handle, char* out) override;
  Result WriteNumberB002(Handle, const char* number, const char* hex) override;
  Result WriteNumberB003(Handle, const char* number) override;
  Result WritePairB004(Handle, const uint8_t* first, const uint8_t* second) override;
  Result WriteDataB005(Handle, uint8_t length, const uint8_t* data) override;
  Result ReadDataB005(Handle, uint8_t length, char* out) override;
  Result WriteDataB006(Handle, uint8_t length, const uint8_t* data) override;
  Result ReadDataB006(Handle, uint8_t length, char* out) override;
  Result SetValueB007(Handle, uint8_t value) override;
  Result GetValueB007(Handle, uint8_t* out) override;
  Result WriteDataB008(Handle, const uint8_t* data) override;
  Result ReadDataB008(Handle, uint8_t* out) override;
  Result WriteDataB009(Handle, uint8_t length, const uint8_t* data) override;
  Result ReadDataB009(Handle, uint8_t length, char* out) override;
  Result RunCmdB010(Handle) override;
  Result ReadTextB011(Handle, uint8_t length, char* out) override;
  Result ReadRecordB012(Handle, uint8_t mode, uint8_t value, uint8_t* first,
                        uint8_t* record) override;

  // commands_d0xx.cpp
  Result TransceiveD001(Handle, uint8_t wait_s, const uint8_t* data, int length, uint8_t* out,
                        int* out_length) override;
  Result RunD001Op01(Handle, uint8_t* out, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                     const uint8_t* data, int length) override;
  Result RunD001Op02(Handle, int value) override;
  Result RunD001Op04(Handle) override;
  Result RunD001Op05(Handle, uint8_t flag, uint8_t a, uint8_t b, uint8_t c) override;
  Result RunD001Op07(Handle, int16_t a, uint8_t b) override;
  Result WaitD001Op09(Handle, int wait_ms, uint8_t* out) override;
  Result ReadD001Op0B(Handle, int length, uint8_t* out) override;
  Result ExchangeD001Op0A(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                          uint8_t* out, int* out_length) override;
  Result ExchangeD001Op0C(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                          uint8_t* out, int* out_length) override;
  Result ExchangeD001Op0D(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                          uint8_t* out, int* out_length) override;
  Result ExchangeD001Op0E(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                          uint8_t* out, int* out_length) override;
  Result ExchangeD001Op0F(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                          uint8_t* out, int* out_length) override;
  Result ExchangeD001Op11(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                          uint8_t* out, int* out_length) override;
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

  // reader_settings.cpp
  Result RunCmd0F01(Handle) override;
  Result WriteText0F11(Handle, const char* text) override;
  Result ReadText0F12(Handle, char* out) override;
  Result ReadText0F13(Handle, char* out) override;
  Result RunCmd0F18(Handle) override;
  Result SetByte0F26(Handle, uint8_t value) override;
  Result GetByte0F27(Handle, uint8_t* out) override;
  Result GetByte0F28(Handle, uint8_t* out) override;
  Result GetByte0F29(Handle, uint8_t* out) override;
  Result SetVerifyByte0F31(Handle, uint8_t value) override;
  Result GetByte0F32(Handle, uint8_t* out) override;
  Result SetByte0F33(Handle, uint8_t value) override;
  Result GetByte0F34(Handle, uint8_t* out) override;
  Result ReadHex0F40(Handle, char* hex) override;
  Result ExchangeCmd0F41(Handle, uint8_t value, const uint8_t* data, int length, uint8_t* out,
                         int* out_length) override;
  Result ExchangeCmd0F42(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                         uint8_t* out, int* out_length) override;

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

  // contact_cards.cpp
  struct SeatParams {
    uint8_t p1 = 0;
    uint8_t p2 = 0x5C;
  };
  Reply ExchangeWithSeat(Data data);
  std::array<SeatParams, 64> seat_params_;
  uint8_t reset_mode_ = 0;
  uint8_t reset_option_ = 0;

  // contact_memory_cards.cpp
  Result ReadCard1KPieces(bool protect, Number address, Number length, uint8_t* out);
  Result WriteCard1KPieces(bool protect, Number address, Number length, const uint8_t* data);

  // zone_cards.cpp. OpenZone checks the range of a transfer and selects the zone if it needs that.
  Result OpenZone(const ZonedCard& card, uint8_t zone, Number offset, Number length,
                  const uint8_t* data);
  Result ReadZone(const ZonedCard& card, uint8_t zone, Number offset, Number length, uint8_t* out);
  Result WriteZone(const ZonedCard& card, uint8_t zone, Number offset, Number length,
                   const uint8_t* data);
  Result VerifyZoneCode(const ZonedCard& card, uint8_t zone, uint8_t option, const uint8_t* code);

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

  // vicinity_cards.cpp
  Reply VicinityExchange(Data frame, uint16_t wait_ms = 5000);
  Result VicinityWrite(uint8_t flags, uint8_t code, const uint8_t* uid,
                       Data parameters = ByteView());

  // contactless_cpu_cards.cpp
  struct Activation {
    Reply answer;  // holds the ATS or ATQB
    bool old_firmware;
  };
  Reply SetCardTypeCode(size_t code);
  // The reply holds the record's two counted fields.
  Reply ReadActivationRecord(uint8_t kind, uint16_t command = 0x0443);
  Activation Activate(uint8_t kind);
  Reply ReadAtqb() override;
  Request CardFrameCommand(Data frame, uint8_t units);
  Result RunCardApdu(Data apdu, Count out_length, uint8_t* out, uint8_t units);

  // identity_card.cpp
  bool ReadIntoRecord(const Request& request, int parts);
  IdCardRecord card_record_;

  // magnetic_stripe.cpp
  Reply AwaitSwipe(uint8_t wait);
  Reply PollSwipe();

  // display.cpp
  Result PutText(int line, int column, uint8_t attribute, Data text);
  Result Download(uint16_t command, Data parameters, const uint8_t* block);
  Reply DisplayChannel(uint8_t channel, Data data);
  Reply DisplayOperation(uint8_t channel, uint32_t id, uint8_t operation, Data operands);

  // key_module.cpp
  Result CipherBlock(uint8_t key, uint8_t mode, Data block, uint8_t* out);
  Result CipherData(size_t block_size, uint8_t key, uint8_t mode, Data data, int* out_length,
                    uint8_t* out);

  // pin_encryption.cpp
  Request KeyModuleCommand(uint16_t sub_command);
  Reply CipherPinBlock(uint8_t a, uint8_t b, uint8_t c, Data block);

  // clock_and_lights.cpp
  Result ReadBcdFields(ClockFields& fields) override;
  Result WriteBcdFields(const ClockFields& fields) override;

  // pin_pad.cpp
  PinPadRules PadRules() const override;
  Reply PadChannel(uint8_t wait, Data request) override;

  // module_channels.cpp
  Reply ModuleChannel(uint8_t wait, Data request) override;

  // commands_d0xx.cpp
  Request CommandD001();
  Result ExchangeD001(uint8_t operation, uint8_t a, uint8_t b, Data data, Sink out,
                      Count out_length);
  Reply RunD011(Data data);
  Reply RunD012(Data data, uint8_t wait);

  R70Channel channel_;
  uint8_t seat_ = 0;  // the contact seat that seat-addressed commands go to
};

}  // namespace sdtapi
