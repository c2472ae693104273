#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "drivers/common/aes_session.h"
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

  // contact_memory_cards.cpp
  Result ReadCard256Hex(Handle, int16_t address, int16_t length, char* hex) final;
  Result WriteCard256Hex(Handle, int16_t address, int16_t length, const char* hex) final;
  Result VerifyCode256Hex(Handle, const char* hex) final;
  Result ReadCode256Hex(Handle, char* hex) final;
  Result ChangeCode256Hex(Handle, const char* hex) final;
  Result ReadProtect256Alt(Handle, int16_t offset, int16_t length, uint8_t* out) final;
  Result ReadProtect256HexAlt(Handle, int16_t offset, int16_t length, char* hex) final;
  Result ReadProtect256Hex(Handle, int16_t offset, int16_t length, char* hex) final;
  Result WriteProtect256Hex(Handle, int16_t offset, int16_t length, const char* hex) final;
  Result WriteEeprom2KHex(Handle, int16_t address, int16_t length, const char* hex) final;
  Result WriteEeprom8KHex(Handle, int16_t address, int16_t length, const char* hex) final;
  Result ReadEeprom2KHex(Handle, int16_t address, int16_t length, char* hex) final;
  Result ReadEeprom8KHex(Handle, int16_t address, int16_t length, char* hex) final;
  Result ReadCard1KHex(Handle, int16_t address, int16_t length, char* hex) final;
  Result WriteCard1KHex(Handle, int16_t address, int16_t length, const char* hex) final;
  Result VerifyCode1KHex(Handle, const char* hex) final;
  Result ReadCode1KHex(Handle, char* hex) final;
  Result ChangeCode1KHex(Handle, const char* hex) final;
  Result ReadCard1KWithProtectHex(Handle, int16_t address, int16_t length, char* hex) final;
  Result WriteCard1KWithProtectHex(Handle, int16_t address, int16_t length, const char* hex) final;
  Result CheckCard256(Handle) final;
  Result CheckCard1K(Handle) final;
  Result CheckEeprom128(Handle) final;
  Result CheckEeprom256(Handle) final;
  Result CheckEeprom512(Handle) final;
  Result CheckEeprom1K(Handle) final;
  Result CheckEeprom2K(Handle) final;
  Result CheckEeprom8K(Handle) final;
  Result DetectCardType(Handle) final;

  // zone_cards.cpp
  Result ReadTwoZoneCardHex(Handle, uint8_t address, uint8_t length, char* hex) final;
  Result WriteTwoZoneCardHex(Handle, uint8_t address, uint8_t length, const char* hex) final;
  Result VerifyTwoZoneCardCodeHex(Handle, int type, const char* hex) final;
  Result ChangeTwoZoneCardCode(Handle, int type, const uint8_t* code) final;
  Result ChangeTwoZoneCardCodeHex(Handle, int type, const char* hex) final;
  Result ReadTwoZoneCardErrorCount(Handle, int type) final;
  Result ReadFourZoneCardHex(Handle, uint32_t address, uint32_t length, char* hex) final;
  Result WriteFourZoneCardHex(Handle, uint32_t address, uint32_t length, const char* hex) final;
  Result VerifyFourZoneCardCodeHex(Handle, int type, const char* hex) final;
  Result ChangeFourZoneCardCode(Handle, int type, const uint8_t* code) final;
  Result ChangeFourZoneCardCodeHex(Handle, int type, const char* hex) final;
  Result ReadFourZoneCardErrorCount(Handle, int type) final;
  Result ReadFlashCardHex(Handle, uint32_t address, uint32_t length, char* hex) final;
  Result WriteFlashCardHex(Handle, uint32_t address, uint32_t length, const char* hex) final;
  Result ReadEightZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                              char* hex) final;
  Result WriteEightZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                               const char* hex) final;
  Result VerifyEightZoneCardCodeHex(Handle, uint8_t zone, uint8_t option, const char* hex) final;
  Result SendEightZoneCardKey1806Hex(Handle, const char* hex) final;
  Result SendEightZoneCardKey1807Hex(Handle, const char* hex) final;
  Result ReadThreeZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                              char* hex) final;
  Result WriteThreeZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                               const char* hex) final;
  Result VerifyThreeZoneCardCodeHex(Handle, uint8_t zone, uint8_t option, const char* hex) final;
  Result SendThreeZoneCardKey1906Hex(Handle, const char* hex) final;
  Result SendThreeZoneCardKey1907Hex(Handle, const char* hex) final;

  // type_a_cards.cpp
  Result FindCard(Handle, uint8_t mode, uint32_t* serial) final;
  Result FindCardHex(Handle, uint8_t mode, char* hex) final;
  Result FindCardSnrText(Handle, uint8_t mode, char* text) final;
  Result FindCardUid(Handle, uint8_t mode, uint8_t* uid) final;
  Result FindCardUidHex(Handle, uint8_t mode, char* hex) final;
  Result FindCardUidLevel3(Handle, uint8_t mode, int* length, uint8_t* uid) final;
  Result FindCardUidLevel3Hex(Handle, uint8_t mode, int* length, char* hex) final;
  Result WaitForCardHex(Handle, uint8_t seconds, char* hex) final;
  Result LoadSectorKeyHex(Handle, uint8_t key_selector, uint8_t sector, const char* hex) final;
  Result AuthSectorWithKey(Handle, uint8_t key_selector, uint8_t sector, const uint8_t* key) final;
  Result AuthSectorWithKeyHex(Handle, uint8_t key_selector, uint8_t sector, const char* hex) final;
  Result AuthBlockWithKeyHex(Handle, uint8_t key_selector, uint8_t block, const char* hex) final;
  Result ReadBlockHex(Handle, uint8_t block, char* hex) final;
  Result WriteBlockHex(Handle, uint8_t block, const char* hex) final;
  Result WriteSectorTrailer(Handle, uint8_t sector, const uint8_t* key_a, uint8_t c0, uint8_t c1,
                            uint8_t c2, uint8_t c3, uint8_t user_byte, const uint8_t* key_b) final;
  Result WriteSectorTrailerHex(Handle, uint8_t sector, const char* key_a, uint8_t c0, uint8_t c1,
                               uint8_t c2, uint8_t c3, uint8_t user_byte, const char* key_b) final;
  Result FindAndWriteBlockHex(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                              const char* hex) final;
  Result FindAndWriteBlockHexAlt(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                                 const char* hex) final;
  Result FindAndReadBlockHex(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint, char* hex,
                             uint32_t* serial) final;
  Result FindAndReadBlockHexAlt(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint,
                                char* hex, uint32_t* serial) final;
  Result VerifyBlock(Handle, uint32_t expected_serial, uint8_t key_selector, uint8_t block,
                     const uint8_t* expected) final;
  Result VerifyBlockHex(Handle, uint32_t expected_serial, uint8_t key_selector, uint8_t block,
                        const char* hex) final;
  Result VerifyBlockHexAlt(Handle, uint32_t expected_serial, uint8_t key_selector, uint8_t block,
                           const char* hex) final;
  Result InitValue(Handle, uint8_t block, uint32_t amount) final;
  Result ReadValue(Handle, uint8_t block, uint32_t* amount) final;
  Result DecrementValue(Handle, uint8_t block, uint32_t amount) final;
  Result InitValue16(Handle, uint16_t value) final;
  Result ReadValue16(Handle, uint16_t* value) final;
  Result DecrementValue16(Handle, uint16_t value) final;
  Result FindTag(Handle, uint8_t mode, uint32_t* id) final;
  Result ReadTagIdHex(Handle, char* hex) final;
  Result ReadTagWordHex(Handle, uint8_t address, char* hex) final;
  Result WriteTagWordHex(Handle, uint8_t address, const char* hex) final;

  // vicinity_cards.cpp
  Result InventoryIso15693Hex(Handle, uint8_t flags, uint8_t afi, uint8_t mask_length,
                              uint8_t* length, char* hex) final;
  Result StayQuietIso15693Hex(Handle, uint8_t flags, const char* uid) final;
  Result SelectIso15693Hex(Handle, uint8_t flags, const char* uid) final;
  Result ResetToReadyIso15693Hex(Handle, uint8_t flags, const char* uid) final;
  Result ReadBlocksIso15693Hex(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                               const char* uid, uint8_t* length, char* hex) final;
  Result WriteBlockIso15693Hex(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                               const char* uid, uint8_t data_length, const char* hex) override;
  Result LockBlockIso15693Hex(Handle, uint8_t flags, uint8_t block, const char* uid) final;
  Result WriteAfiIso15693Hex(Handle, uint8_t flags, uint8_t afi, const char* uid) final;
  Result LockAfiIso15693Hex(Handle, uint8_t flags, uint8_t value, const char* uid) final;
  Result WriteDsfidIso15693Hex(Handle, uint8_t flags, uint8_t dsfid, const char* uid) final;
  Result LockDsfidIso15693Hex(Handle, uint8_t flags, uint8_t value, const char* uid) final;
  Result GetSystemInfoIso15693Hex(Handle, uint8_t flags, const char* uid, uint8_t* length,
                                  char* hex) final;
  Result GetBlockSecurityIso15693Hex(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                     const char* uid, uint8_t* length, char* hex) final;

  // A command of a contactless card's own set. It travels as an APDU does, but whole: it has no Le
  // to drop, whatever its fifth byte happens to be.
  virtual Reply ExchangeNativeCommand(Data command, uint8_t units) = 0;

  // card_authentication.cpp
  Result AuthenticateDes(Handle, uint8_t key_number, uint8_t key_length, const uint8_t* key,
                         const uint8_t* rnd_a, uint8_t* rnd_b) final;
  Result AuthUltralightC(Handle, const uint8_t* key) final;
  Result WriteUltralightCKey(Handle, const uint8_t* key) final;
  Result WritePerso(Handle, uint16_t block, const uint8_t* data) final;
  Result CommitPerso(Handle) final;
  Result AuthLevel1Card(Handle, const uint8_t* key) final;
  Result AuthAesKey(Handle, uint16_t key_number, const uint8_t* key) final;
  Result AuthAesSector(Handle, uint8_t key_b, uint8_t sector, const uint8_t* key) final;
  Result SwitchToLevel2(Handle, const uint8_t* key) final;
  Result SwitchToLevel3(Handle, const uint8_t* key) final;
  Result SwitchToLevel3Alt(Handle, const uint8_t* key) final;
  Result ReadPlainMac(Handle, uint16_t block, uint8_t count, uint8_t* data) final;
  Result ReadEncryptedMac(Handle, uint16_t block, uint8_t count, uint8_t* data, uint8_t raw) final;
  Result WritePlainMac(Handle, uint16_t block, uint8_t count, const uint8_t* data) final;
  Result WriteEncryptedMac(Handle, uint16_t block, uint8_t count, const uint8_t* data,
                           uint8_t raw) final;
  Result AuthenticateDesHex(Handle, uint8_t key_number, uint8_t key_length, const char* key,
                            const char* rnd_a, char* rnd_b) final;
  Result AuthUltralightCHex(Handle, const char* key) final;
  Result WriteUltralightCKeyHex(Handle, const char* key) final;
  Result WritePersoHex(Handle, uint16_t block, const char* hex) final;
  Result AuthLevel1CardHex(Handle, const char* key) final;
  Result AuthAesKeyHex(Handle, uint16_t key_number, const char* key) final;
  Result AuthAesSectorHex(Handle, uint8_t key_b, uint8_t sector, const char* key) final;
  Result ReadPlainMacHex(Handle, uint16_t block, uint8_t count, char* hex) final;
  Result ReadEncryptedMacHex(Handle, uint16_t block, uint8_t count, char* hex, uint8_t raw) final;
  Result WritePlainMacHex(Handle, uint16_t block, uint8_t count, const char* hex) final;
  Result WriteEncryptedMacHex(Handle, uint16_t block, uint8_t count, const char* hex,
                              uint8_t raw) final;

  // citizen_card.cpp
  Result ClassifyCitizenCard(Handle, char* card_number, char* type_code) final;
  Result CitizenInternalAuth(Handle, const char* challenge_hex, char* response_hex) final;

  // contactless_cpu_cards.cpp
  Result ExchangeApdu(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                      uint8_t* out, uint8_t units) final;
  Result RequestAtsHex(Handle, uint8_t* ats_length, char* hex) final;
  Result RequestAtsLargeFrameHex(Handle, uint8_t* ats_length, char* hex) final;
  Result ExchangeApduHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                         char* out_hex, uint8_t units) final;
  Result ExchangeCardFrameHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                              char* out_hex, uint8_t units) final;
  Result ExchangeApduSizedHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                              char* out_hex, uint8_t units, uint8_t frame_size) final;
  Result RequestAtsHexAlt(Handle, uint8_t* ats_length, char* hex) final;
  Result ExchangeApduHexAlt(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                            char* out_hex, uint8_t units) final;
  Result ExchangeCardFrameHexAlt(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                 char* out_hex, uint8_t units) final;
  Result FindTypeBCard(Handle, uint8_t* atqb) final;
  Result FindTypeBCardHex(Handle, char* hex) final;
  Result ExchangeApduDirectHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                               char* out_hex, uint8_t units, uint8_t param) final;
  Result ExchangeApduFrameSizeHex(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                                  char* out_hex, uint8_t units, uint8_t frame_size) final;
  Result ExchangeApduWithCidHex(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                                char* out_hex, uint8_t units) final;
  Result ExchangeApduWithCidAlt(Handle, uint32_t length, const uint8_t* apdu, uint32_t* out_length,
                                uint8_t* out, uint8_t units) final;
  Result ExchangeApduWithCidHexAlt(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                                   char* out_hex, uint8_t units) final;
  Result GetLastCardAnswerHex(Handle, int* length, char* hex) final;
  Result ExchangeCardApduHex(Handle, int length, const char* hex, int* out_length, char* out_hex,
                             uint8_t units) final;

  // identity_card.cpp
  Result ReadIdCardUidAlt(Handle, uint8_t* out) final;
  Result ReadIdCardUidHex(Handle, char* hex) final;
  Result DecodeIdCardText(Handle, int form, int length, const uint16_t* block, void* name,
                          void* gender, void* nation, void* birth_date, void* address,
                          void* id_number, void* authority, void* valid_from, void* valid_to,
                          void* rest) final;
  Result DecodeForeignerCardText(Handle, int form, int length, const uint16_t* block,
                                 void* english_name, void* gender, void* card_number, void* country,
                                 void* chinese_name, void* valid_from, void* valid_to,
                                 void* birth_date, void* version, void* authority, void* card_type,
                                 void* rest) final;
  Result DecodeIdCardTextExtended(Handle, int form, int length, const uint16_t* block, void* name,
                                  void* gender, void* nation, void* birth_date, void* address,
                                  void* id_number, void* authority, void* valid_from,
                                  void* valid_to, void* pass_number, void* issue_count,
                                  void* reserved, void* card_type, void* rest) final;
  Result DecodeWltPhoto(Handle, int type, int length, const uint8_t* wlt, int* size,
                        char* buffer) final;
  Result LookupIdCardCode(Handle, uint32_t request, const void* code, void* name) final;

  // keypad.cpp
  Result ReadKeypadAlt(Handle, uint8_t wait, uint8_t* length, char* text) final;
  Result StartKeyInputAlt(Handle, uint8_t mode) final;
  Result StartKeyInputWithTextAlt(Handle, uint8_t mode, uint8_t flag, const char* text) final;
  Result ReadKeyInputAlt(Handle, uint8_t* length, char* text) final;
  Result EndKeyInputAlt(Handle) final;

  // clock_and_lights.cpp
  Result SetClockFields(Handle, uint8_t year, uint8_t month, uint8_t day, uint8_t hour,
                        uint8_t minute, uint8_t second) final;
  Result GetClockFields(Handle, uint8_t* year, uint8_t* month, uint8_t* day, uint8_t* hour,
                        uint8_t* minute, uint8_t* second) final;

  // display.cpp
  Result ShowTextAlt(Handle, uint8_t line, uint8_t column, const char* text) final;
  Result ShowTextWrappedAlt(Handle, uint8_t position, const char* text) final;

  // aux_unit.cpp
  Result TransceiveAuxHex(Handle, uint8_t wait, uint8_t length, const char* hex,
                          uint8_t* out_length, char* out_hex) final;

  // pin_pad.cpp
  Result PinPadTransceive(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                          uint8_t* out_length, uint8_t* out) final;
  Result PinPadReadTextF8(Handle, char* text) final;
  Result PinPadReadText60(Handle, char* text) final;
  Result PinPadWriteMasked61(Handle, const char* text) final;
  Result PinPadRunFD(Handle, uint8_t value) final;
  Result PinPadRunR(Handle) final;
  Result PinPadSetKeyLength(Handle, uint8_t type) final;
  Result PinPadLoadKeyM(Handle, uint8_t index, const uint8_t* value1, const uint8_t* value2) final;
  Result PinPadLoadKeyS(Handle, uint8_t a, uint8_t b, const uint8_t* value) final;
  Result PinPadRunA(Handle, uint8_t a, uint8_t b) final;
  Result PinPadRunN(Handle, uint8_t a) final;
  Result PinPadSendTextD(Handle, uint8_t number, uint8_t offset, const char* text,
                         uint8_t wait) final;
  Result PinPadReadTextA182(Handle, char* text) final;
  Result PinPadReadTextA1(Handle, char* text, uint8_t sub, uint8_t wait) final;
  Result PinPadReadPinF01(Handle, char* hex) final;
  Result PinPadReadPinF(Handle, char* hex, uint8_t digit1, uint8_t digit2, uint8_t wait) final;
  Result PinPadReadPinI(Handle, char* hex, uint8_t digit1, uint8_t digit2, const char* field,
                        uint8_t wait) final;
  Result PinPadExchangeH(Handle, uint8_t number, const char* hex, char* out_hex) final;
  Result PinPadExchangeHE(Handle, uint8_t length, const uint8_t* data, char* out_hex,
                          uint8_t flag) final;
  Result PinPadExchangeG(Handle, uint8_t length, const uint8_t* data, char* out_hex) final;
  Result PinPadRunDA00(Handle) final;
  Result PinPadReadDA01(Handle, int* total, uint8_t* out) final;
  Result PinPadRunDA02(Handle) final;
  Result PinPadExchange0B01(Handle, uint8_t sub, int* out_length, uint8_t* out) final;
  Result PinPadSend0B02(Handle, uint32_t length, const uint8_t* data) final;

  // module_channels.cpp
  Result ExchangeModule(Handle, uint32_t length, const uint8_t* data, uint32_t* out_length,
                        uint8_t* out, uint8_t wait) final;
  Result ExchangeModuleHex(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                           char* out_hex, uint8_t wait) final;
  Result QueryModuleA231(Handle, uint8_t* out_length, uint8_t* out) final;
  Result QueryModuleA231Hex(Handle, uint8_t* out_length, char* out_hex) final;
  Result SendModuleA233(Handle, uint32_t length, const uint8_t* data, uint32_t* out_length,
                        uint8_t* out) final;
  Result SendModuleA233Hex(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                           char* out_hex) final;

  // commands_04xx.cpp
  Result AccessRegisterHex(Handle, uint8_t mode, uint8_t address, char* hex) final;

  // commands_17xx_24xx.cpp
  Result RunCmd1700Alt(Handle, uint8_t value) final;

  // commands_d0xx.cpp
  Result ExchangeShortD011Hex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                              char* out_hex) final;
  Result ExchangeD011Hex(Handle, int length, const char* hex, int* out_length, char* out_hex) final;
  Result ExchangeShortD012Hex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                              char* out_hex, uint8_t wait) final;
  Result ExchangeD012Hex(Handle, int length, const char* hex, int* out_length, char* out_hex,
                         uint8_t wait) final;

  // commands_ec_fd.cpp
  Result ExchangeCmdF5Hex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                          char* out_hex, uint8_t wait_s) final;
  Result ReadDataFDHex(Handle, char* hex) final;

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

  // contact_memory_cards.cpp. Whether the code just presented has opened the card for writing.
  Result ConfirmCode256();
  Result ConfirmCode1K();

  // type_a_cards.cpp
  static constexpr uint8_t kUidNotComplete = 0x04;  // in a SAK
  static constexpr size_t kCardNoticeSize = 5;      // what WaitForCard hands out

  Result WriteBuiltBlock(uint8_t block, const Packet& data);

  // Value blocks, in the way of each series. CommitValue makes a successful change permanent.
  virtual Result InitValueBlock(uint8_t block, uint32_t amount) = 0;
  virtual Result ReadValueBlock(uint8_t block, uint32_t* amount) = 0;
  virtual Result SendDecrement(uint8_t block, uint32_t amount) = 0;
  virtual Result CommitValue(Result change, uint8_t block) = 0;

  uint16_t last_tag_type_ = 0;  // the answer of the card that was requested last

  // contactless_cpu_cards.cpp
  static constexpr size_t kAtqbSize = 12;
  static constexpr uint8_t kDefaultFrameSize = 64;
  Result ActivateEitherType(Handle, uint8_t* length, uint8_t* data, char* letter);
  // Requests any Type B card. The reply holds its ATQB.
  virtual Reply ReadAtqb() = 0;

  // identity_card.cpp
  static constexpr size_t kIdCardUidSize = 8;
  static Result SavePhoto(ByteView wlt, const char* path);

  // clock_and_lights.cpp. Year of the century, month, day, hour, minute, second.
  using ClockFields = std::array<uint8_t, 6>;
  virtual Result ReadBcdFields(ClockFields& fields) = 0;
  virtual Result WriteBcdFields(const ClockFields& fields) = 0;

  // pin_pad.cpp
  struct PinPadRules {
    ByteView mask;
    const char* text_entry_prefix;
    int piece_pause_ms;
    // The reader's status tells how the pad took a request, in place of a code in the pad's reply.
    bool codes_as_status;
  };
  virtual PinPadRules PadRules() const = 0;
  virtual Reply PadChannel(uint8_t wait, Data request) = 0;

  // module_channels.cpp. The reply holds the module's answer alone.
  virtual Reply ModuleChannel(uint8_t wait, Data request) = 0;

  // commands_04xx.cpp
  static Result TakeStateByte(Reply reply, uint8_t* out);

  std::string name_;
  Port& port_;
  FrameProtocol& frame_;
  int last_status_ = 0;

 private:
  Result ReadStoredText(int offset, char* out);
  Result WriteStoredText(int offset, const Packet& field);

  // contact_memory_cards.cpp. The probe gives the type that DetectCardType reports, or kFailed.
  Result ProbeEepromCapacity();
  Result CheckEeprom(Result type);

  // type_a_cards.cpp
  Result FindUid(uint8_t mode, size_t levels, Sink out, Count length = {});
  // The first whole copy of a 16-bit value, and the address by which the card knows that copy.
  Result FindValue16(Count value, Count address);

  // card_authentication.cpp
  Result ReadWithMac(uint8_t code, uint16_t block, uint8_t count, uint8_t* out, bool decipher);
  Result WriteWithMac(uint8_t code, uint16_t block, uint8_t count, const uint8_t* data,
                      bool encipher);
  std::optional<AesSession> aes_session_;

  // pin_pad.cpp
  Reply AskPad(uint8_t wait, Data request, int pause_ms = 50);
  Reply AskPadForEntry(uint8_t wait, Data request);
  Reply Acknowledged(Reply reply) const;
  Result TellPad(uint8_t wait, Data request);
  size_t pad_key_size_ = 8;

  uint16_t usb_vendor_id_ = 0;
  uint16_t usb_product_id_ = 0;
  AppArea app_area_;
};

}  // namespace sdtapi
