// The operations of a reader. Their order is part of the interface.
//
// Unless an operation says otherwise:
//  - It returns kOk (0), kFailed (-1) or kRefused (-2). On a series that lacks it, it returns
//    kUnsupported (-1) and sends nothing; "r70:" or "k5:" marks those that only one series has.
//  - A negative length, data that does not fit the command or malformed hex text gives kFailed,
//    and nothing is sent. So does a null pointer for data to send.
//  - An answer that is shorter than its fields, or too long for an output or its length variable,
//    gives kFailed. Outputs are written only from a whole answer, but a transfer in pieces keeps
//    the pieces that were done before one failed.
//  - "Room" is the number of bytes that an output must hold, a text's terminator included.
//  - A name that ends in Hex takes and gives upper-case hex text in place of the bytes of the
//    operation without that ending. Lengths still count bytes, so an output needs twice the room
//    and one more. A name that ends in Alt is a second entry of the same operation.
//  - A name that ends in a command word sends that command; what it means is up to the firmware.
//  - Each read and each write on the port has 5 seconds, on top of any wait that the caller asks
//    for. A command makes several, so a slow reader can take longer over it.
//  - Over USB an answer of a k5 reader ends after 66 reports. Whatever the Room, one with more than
//    2040 bytes after its status gives kFailed.
//  - The Reserved operations only hold their places.
//
// Headings mark where a family begins. Its later additions stand wherever the order puts them, each
// with a comment of its own.
//
// A device has no lock: call it from one thread at a time, or hold call_lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "drivers/result.h"

namespace sdtapi {

// The reader's handle as the caller knows it. The device already knows which reader it drives.
using Handle = int;

// The code of the seat into which the holder inserts a contact card.
inline constexpr uint8_t kUserCardSeat = 12;

// The blocks, requests for more time included, that a T=1 card may take for one answer.
inline constexpr int kMostT1Blocks = 1000;

// An extended APDU: header, Lc, data and Le; and its answer: data and status word.
inline constexpr size_t kLongestApdu = 65544;
inline constexpr size_t kLongestApduAnswer = 65538;

// What one of the `units` of a contactless exchange adds to its time-out.
inline constexpr int kCardWaitUnitMs = 250;

// A time for ResetRfField in which every card loses its state.
inline constexpr uint16_t kFieldResetTime = 10;

// What SamAReadCardInfo reads.
inline constexpr int kReadHolder = 1;  // text, photo and fingerprint
inline constexpr int kReadAppendedAddress = 2;

// The encodings of a decoded text. Every GB18030 result, those of the card record included, needs
// Windows to have code page 54936 or a Chinese ANSI page; otherwise its Chinese characters are
// lost.
inline constexpr int kFormGb18030 = 0;
inline constexpr int kFormUcs2 = 1;
inline constexpr int kFormUtf8 = 2;

// Where LookupIdCardCode looks.
inline constexpr uint32_t kGenderTable = 0;
inline constexpr uint32_t kNationTable = 1;
inline constexpr uint32_t kCountryTable = 2;

// How DecodeWltPhoto delivers.
inline constexpr int kPhotoAsFile = 0;
inline constexpr int kPhotoAsBytes = 1;
inline constexpr int kPhotoAsBase64 = 2;

inline constexpr size_t kTextRoom = 260;
inline constexpr size_t kPhotoRoom = 1028;
inline constexpr size_t kFingerprintRoom = 1028;
inline constexpr size_t kExtraRoom = 72;
inline constexpr size_t kModuleNumberRoom = 45;
inline constexpr size_t kVersionRoom = 256;
inline constexpr size_t kVicinityUidSize = 8;

// The mode of an Access operation.
inline constexpr uint8_t kAccessRead = 0;
inline constexpr uint8_t kAccessWrite = 1;

// What GetRecord0448 hands out.
struct Record0448 {
  uint32_t first;
  uint32_t second;
  uint16_t third;
  uint8_t fourth;
};

// The status with which an r70 reader refuses a command that its firmware does not know.
inline constexpr uint16_t kUnknownCommand = 0x0010;

// How an entry at a keypad or PIN pad can end without keys.
inline constexpr Result kEntryCancelled = 161;
inline constexpr Result kEntryTimedOut = 162;
inline constexpr Result kEntryRejected = 163;

// What a poll of the stripe reader can find: the reader's statuses 0x0705 and 0x0703.
inline constexpr Result kNoSwipeYet = 1;
inline constexpr Result kSwipeFailed = 2;

inline constexpr size_t kPinPadDataRoom = 65536;
inline constexpr int kPinPadBusyTries = 1200;

// The type of a char16_t text in DisplayText.
inline constexpr uint8_t kUcs2Text = 5;

// The defaults name their parameters for the reader of this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// NOLINTBEGIN(misc-unused-parameters)

class ReaderDevice {
 public:
  ReaderDevice() = default;
  ReaderDevice(const ReaderDevice&) = delete;
  ReaderDevice& operator=(const ReaderDevice&) = delete;

  // ---- The device object ----

  virtual ~ReaderDevice() = 0;
  // What the openers call on a reader that they have accepted: the first after an open by port
  // number, the second after an open by name. Always -1.
  virtual int InitAfterOpen(Handle, int option) { return kUnsupported; }
  virtual int ConfigureAfterOpen(Handle, int option, const char* text) { return kUnsupported; }

  virtual Result Reserved3(Handle) { return kUnsupported; }

  // The name of the model's table row. Room: 64.
  virtual Result GetDeviceName(Handle, char* out) { return kUnsupported; }
  // The ids of a USB model; -1 for any other.
  virtual Result GetUsbIds(Handle, uint16_t* vendor, uint16_t* product) { return kUnsupported; }

  // ---- Type A memory cards ----
  //
  // `mode` 0 finds only cards that are not halted, 1 any card. A serial number or tag word has the
  // card's first byte in its lowest place. A block has 16 bytes, a key 6. `key_selector` 0 to 2 is
  // key A of that key set, 4 to 6 key B. Sectors run from 0 to 39. An operation that requests a
  // card gives kNoCard when none answers.

  // k5.
  virtual Result SendCmd52(Handle, uint8_t p1, uint8_t p2) { return kUnsupported; }
  // The three steps that find a card. k5: the anticollision also reads `serial`. r70: the select of
  // a complete UID can give kNoCard.
  virtual Result RequestTypeA(Handle, uint8_t mode, uint16_t* tag_type) { return kUnsupported; }
  virtual Result AnticollisionTypeA(Handle, uint8_t bit_count, uint32_t* serial) {
    return kUnsupported;
  }
  virtual Result SelectTypeA(Handle, uint32_t serial, uint8_t* sak) { return kUnsupported; }
  // Authenticates with a key that LoadSectorKey stored.
  virtual Result AuthSector(Handle, uint8_t key_selector, uint8_t sector) { return kUnsupported; }
  // k5: always 0.
  virtual Result HaltTypeA(Handle) { return kUnsupported; }
  // Room: 16.
  virtual Result ReadBlock(Handle, uint8_t block, uint8_t* data) { return kUnsupported; }
  virtual Result ReadBlockHex(Handle, uint8_t block, char* hex) { return kUnsupported; }
  virtual Result WriteBlock(Handle, uint8_t block, const uint8_t* data) { return kUnsupported; }
  virtual Result WriteBlockHex(Handle, uint8_t block, const char* hex) { return kUnsupported; }
  // k5.
  virtual Result RunCmd60(Handle) { return kUnsupported; }
  // Stores a key in the reader.
  virtual Result LoadSectorKey(Handle, uint8_t key_selector, uint8_t sector, const uint8_t* key) {
    return kUnsupported;
  }
  virtual Result LoadSectorKeyHex(Handle, uint8_t key_selector, uint8_t sector, const char* hex) {
    return kUnsupported;
  }
  // Request, anticollision and select.
  virtual Result FindCard(Handle, uint8_t mode, uint32_t* serial) { return kUnsupported; }
  // The serial number with its highest byte first. Room: 9.
  virtual Result FindCardHex(Handle, uint8_t mode, char* hex) { return kUnsupported; }
  // Writes a sector's keys and the access conditions of its blocks, `c3` being the trailer's. Each
  // is 0 to 7: the bits C1 C2 C3.
  virtual Result WriteSectorTrailer(Handle, uint8_t sector, const uint8_t* key_a, uint8_t c0,
                                    uint8_t c1, uint8_t c2, uint8_t c3, uint8_t user_byte,
                                    const uint8_t* key_b) {
    return kUnsupported;
  }
  virtual Result WriteSectorTrailerHex(Handle, uint8_t sector, const char* key_a, uint8_t c0,
                                       uint8_t c1, uint8_t c2, uint8_t c3, uint8_t user_byte,
                                       const char* key_b) {
    return kUnsupported;
  }
  // Copy a value block: the first names the source, the second the target.
  virtual Result RestoreValue(Handle, uint8_t block) { return kUnsupported; }
  virtual Result TransferValue(Handle, uint8_t block) { return kUnsupported; }
  virtual Result IncrementValue(Handle, uint8_t block, uint32_t amount) { return kUnsupported; }
  // After a request that found the tag type 0x0010 these three are their 16-bit forms below:
  // `block` is ignored, and an amount above 65535 refused.
  virtual Result DecrementValue(Handle, uint8_t block, uint32_t amount) { return kUnsupported; }
  virtual Result InitValue(Handle, uint8_t block, uint32_t amount) { return kUnsupported; }
  virtual Result ReadValue(Handle, uint8_t block, uint32_t* amount) { return kUnsupported; }
  // The one value of a 16-bit value card; -1 when neither of its copies is whole.
  virtual Result InitValue16(Handle, uint16_t value) { return kUnsupported; }
  virtual Result ReadValue16(Handle, uint16_t* value) { return kUnsupported; }
  virtual Result DecrementValue16(Handle, uint16_t value) { return kUnsupported; }
  // AuthSector at one block of the sector.
  virtual Result AuthBlock(Handle, uint8_t key_selector, uint8_t sector, uint8_t block_offset) {
    return kUnsupported;
  }
  // The further cascade levels of a UID of 7 or 10 bytes.
  virtual Result AnticollisionTypeALevel2(Handle, uint8_t bit_count, uint32_t* serial) {
    return kUnsupported;
  }
  virtual Result SelectTypeALevel2(Handle, uint32_t serial, uint8_t* sak) { return kUnsupported; }
  virtual Result AnticollisionTypeALevel3(Handle, uint8_t bit_count, uint32_t* serial) {
    return kUnsupported;
  }
  virtual Result SelectTypeALevel3(Handle, uint32_t serial, uint8_t* sak) { return kUnsupported; }
  // FindCard and WriteBlock. r70 writes `serial`; k5 reads it, as its `serial_hint`.
  virtual Result FindAndWriteBlock(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                                   const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result FindAndWriteBlockHex(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                                      const char* hex) {
    return kUnsupported;
  }
  // FindCard and ReadBlock. Only a k5 reader is told `serial_hint`. Room: 16.
  virtual Result FindAndReadBlock(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint,
                                  uint8_t* data, uint32_t* serial) {
    return kUnsupported;
  }
  virtual Result FindAndReadBlockHex(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint,
                                     char* hex, uint32_t* serial) {
    return kUnsupported;
  }
  // FindCard and AuthSector.
  virtual Result FindAndAuthSector(Handle, uint8_t mode, uint32_t serial_hint, uint8_t key_selector,
                                   uint8_t sector) {
    return kUnsupported;
  }
  // Finds a card, authenticates and compares a block: -1 for another card, -2 for other contents.
  virtual Result VerifyBlock(Handle, uint32_t expected_serial, uint8_t key_selector, uint8_t block,
                             const uint8_t* expected) {
    return kUnsupported;
  }
  virtual Result VerifyBlockHex(Handle, uint32_t expected_serial, uint8_t key_selector,
                                uint8_t block, const char* hex) {
    return kUnsupported;
  }

  // ---- Reader control ----

  // The firmware's version text; two characters from a k5 reader, which has 200 ms to answer and
  // is asked once more when the first try fails. Room: 256.
  virtual Result ReadVersion(Handle, char* out) { return kUnsupported; }
  // Restarts the reader.
  virtual Result ResetReader(Handle) { return kUnsupported; }

  virtual Result Reserved46(Handle, int) { return kUnsupported; }
  virtual Result Reserved47(Handle, int) { return kUnsupported; }

  // Switches the field off, and on again unless `time`, in units of 10 ms, is 0.
  virtual Result ResetRfField(Handle, uint16_t time) { return kUnsupported; }
  // Beeps for `time` units of 10 ms; r70: at most 6553.
  virtual Result Beep(Handle, uint16_t time) { return kUnsupported; }
  // k5: shows up to 16 characters, right-aligned: hex digits, each perhaps followed by '.'.
  virtual Result ShowDigits(Handle, const char* text) { return kUnsupported; }

  // ---- The application's area of the reader's memory ----

  // Room: `length`. The hex forms take up to 16384 bytes (r70) or 8192 (k5).
  virtual Result ReadAppArea(Handle, int16_t offset, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteAppArea(Handle, int16_t offset, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteAppAreaAlt(Handle, int16_t offset, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result ReadAppAreaAlt(Handle, int16_t offset, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadAppAreaHex(Handle, int16_t offset, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteAppAreaHex(Handle, int16_t offset, int16_t length, const char* hex) {
    return kUnsupported;
  }

  // ---- Reader control: clock, settings and numeric display ----

  // The clock as 7 BCD bytes: year of the century, day of the week (r70: 1 is Monday), month, day,
  // hour, minute, second.
  virtual Result ReadClock(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result ReadClockHex(Handle, char* hex) { return kUnsupported; }
  virtual Result SetClock(Handle, const uint8_t* clock) { return kUnsupported; }
  virtual Result SetClockHex(Handle, const char* hex) { return kUnsupported; }
  // k5: write the settings byte at that address of the reader's memory.
  virtual Result SetSettingByte189(Handle, uint8_t value) { return kUnsupported; }
  virtual Result SetSettingByte18A(Handle, uint8_t value) { return kUnsupported; }
  virtual Result SetSettingByte188(Handle, uint8_t value) { return kUnsupported; }
  // Sets the indicator light.
  virtual Result SetIndicator(Handle, uint8_t value) { return kUnsupported; }
  // k5: puts `count` bytes on the numeric display as they are.
  virtual Result ShowSegments(Handle, uint8_t position, uint8_t count, const uint8_t* bytes) {
    return kUnsupported;
  }

  // ---- Contact CPU cards and module seats ----

  // Chooses the seat that the contact operations go to: kUserCardSeat, or 13-15 and 17-21 for the
  // module seats. An r70 reader refuses 10, and 16 keeps its seat. On k5, 18-21 have no T=1 state
  // of their own: they share that of the seat chosen before them.
  virtual Result SelectIccSlot(Handle, uint8_t seat_code) { return kUnsupported; }
  // Powers the card up and hands out its answer to reset. Room: 255.
  virtual Result ResetIcc(Handle, uint8_t* atr_length, uint8_t* atr) { return kUnsupported; }
  // Passes the bytes to the card as they are; it has 60 seconds, as in every exchange. Room: 255.
  virtual Result ExchangeIccApdu(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                                 uint8_t* out) {
    return kUnsupported;
  }
  // The same in the card's protocol, which for a k5 reader the host runs. There a T=1 card takes
  // up to 250 bytes and must finish within kMostT1Blocks; when a chained answer breaks off, its
  // first blocks stay in `out`; an S-block that does not ask for time is handed out whole.
  // Room: 255.
  virtual Result ExchangeIccApduProtocol(Handle, uint8_t length, const uint8_t* apdu,
                                         uint8_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ResetIccHex(Handle, uint8_t* atr_length, char* atr_hex) { return kUnsupported; }
  virtual Result ExchangeIccApduHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                    char* out_hex) {
    return kUnsupported;
  }
  virtual Result ExchangeIccApduProtocolHex(Handle, uint8_t length, const char* hex,
                                            uint8_t* out_length, char* out_hex) {
    return kUnsupported;
  }
  // ExchangeIccApduProtocol that follows up one 6Cxx (again, with that Le as its last byte; an
  // APDU of 4 bytes or fewer goes again unchanged) or 61xx (GET RESPONSE). The 6Cxx of a command
  // that has data but no Le is handed out. Room: 255.
  virtual Result ExchangeIccApduAuto(Handle, uint8_t length, const uint8_t* apdu,
                                     uint8_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeIccApduAutoHex(Handle, uint8_t length, const char* hex,
                                        uint8_t* out_length, char* out_hex) {
    return kUnsupported;
  }
  virtual Result PowerOffIcc(Handle) { return kUnsupported; }

  virtual int Reserved76(Handle, int) { return kUnsupported; }

  // ---- Reader control: line speed ----

  // r70: sets the reader's speed to 1200, 2400, 4800, 9600, 19200, 38400, 57600 or 115200. The port
  // keeps its own.
  virtual Result SetBaud(Handle, int baud) { return kUnsupported; }
  // r70: writes the settings byte at that address of the reader's memory.
  virtual Result SetSettingByte5CA(Handle, uint8_t value) { return kUnsupported; }

  // ---- Contactless CPU cards (ISO/IEC 14443-4) ----
  //
  // `units` gives the card that many times 250 ms more to answer.
  //
  // For a k5 reader the host runs the block protocol of the APDU exchanges. It takes commands of up
  // to kLongestApdu bytes and drops the Le of one that also has data. It gives -1 rather than a
  // fourth retry, or after 1000 time extensions and empty blocks in one exchange. One call never
  // runs a command twice, but after -1 the card may have run it. From a failed exchange, the
  // reader's own ExchangeCardApdu and 0xD012 exchanges included, or a failed RATS or REQB, until an
  // exchange that the host runs succeeds or a RATS or REQB that the card answers, a lost block is
  // not recovered and gives -1 too. A command longer than one frame that gives -1 before the card
  // has answered may leave part of it with the card, which would add the next I-block to it, and so
  // may a failed exchange of the reader's with more than 12 bytes: from then until a RATS or REQB
  // that the card answers, every exchange in blocks, ExchangeCardApdu, ExchangeApduDirect and the
  // 0xD012 exchanges included, gives -1 with nothing sent.

  // Activates the selected Type A card and hands out its ATS. Room: 255.
  virtual Result RequestAts(Handle, uint8_t* ats_length, uint8_t* ats) { return kUnsupported; }
  // One APDU, in frames of 64 bytes. Room: 255.
  virtual Result ExchangeApdu(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                              uint8_t* out, uint8_t units) {
    return kUnsupported;
  }
  virtual Result RequestAtsHex(Handle, uint8_t* ats_length, char* hex) { return kUnsupported; }
  // RequestAts, offering the card frames of 256 bytes where the reader takes them. Room: 255.
  virtual Result RequestAtsLargeFrame(Handle, uint8_t* ats_length, uint8_t* ats) {
    return kUnsupported;
  }
  virtual Result RequestAtsLargeFrameHex(Handle, uint8_t* ats_length, char* hex) {
    return kUnsupported;
  }
  virtual Result ExchangeApduHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                 char* out_hex, uint8_t units) {
    return kUnsupported;
  }
  // One frame to the card as it is, and one back. Room: 255.
  virtual Result ExchangeCardFrame(Handle, uint8_t length, const uint8_t* frame,
                                   uint8_t* out_length, uint8_t* out, uint8_t units) {
    return kUnsupported;
  }
  virtual Result ExchangeCardFrameHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                      char* out_hex, uint8_t units) {
    return kUnsupported;
  }
  // The same for longer frames. Room: 2047.
  virtual Result ExchangeCardFrameLong(Handle, uint32_t length, const uint8_t* frame,
                                       uint32_t* out_length, uint8_t* out, uint8_t units) {
    return kUnsupported;
  }
  virtual Result DeselectCard(Handle) { return kUnsupported; }
  // k5: a card request that falls back on the one of Type A. kNoCard when none answers.
  virtual Result RequestCardC0(Handle, uint8_t mode, uint16_t* tag_type) { return kUnsupported; }
  // k5: commands for the card that it found.
  virtual Result SendWordC1(Handle, const uint32_t* word) { return kUnsupported; }
  virtual Result ReadWordC2(Handle, uint8_t index, uint32_t* word) { return kUnsupported; }
  // k5: reads the word back when the reader cannot confirm it. A refused write gives -1.
  virtual Result WriteWordC3(Handle, uint8_t index, const uint32_t* word) { return kUnsupported; }
  virtual Result RunCmdC4(Handle) { return kUnsupported; }
  // Which cards the reader talks to: 'A', 'B', '1' or '2'. k5: always 0.
  virtual Result SetCardType(Handle, uint8_t type) { return kUnsupported; }
  // The ATQB of a Type B card; from k5, 12 bytes and a zero. r70 uses only `atqb`. Room: 256 (r70)
  // or 13 (k5).
  virtual Result RequestTypeB(Handle, uint8_t flags, uint8_t afi, uint8_t slots, uint8_t* atqb) {
    return kUnsupported;
  }
  // r70: activates the card again and hands out its ATS without the length byte. k5: what the
  // reader answers for `param`. Room: 255.
  virtual Result GetCardAnswer(Handle, uint8_t param, uint8_t* out) { return kUnsupported; }
  // Selects the Type B card with these 4 bytes of PUPI. An r70 reader has done so already.
  virtual Result AttribTypeB(Handle, const uint8_t* pupi, uint8_t cid) { return kUnsupported; }

  virtual Result Reserved98(Handle, int) { return kUnsupported; }
  virtual Result Reserved99(Handle, int) { return kUnsupported; }
  virtual Result Reserved100(Handle, int) { return kUnsupported; }
  virtual Result Reserved101(Handle, int, int) { return kUnsupported; }
  virtual Result Reserved102(Handle, int) { return kUnsupported; }
  virtual Result Reserved103(Handle, int, int) { return kUnsupported; }
  virtual Result Reserved104(Handle, int) { return kUnsupported; }

  // Mutual authentication with a DES (8 bytes) or triple-DES (16) key and the caller's 8 random
  // bytes. `rnd_b` receives the card's as soon as they come. -2 when the card rejects the key.
  // Room: 8.
  virtual Result AuthenticateDes(Handle, uint8_t key_number, uint8_t key_length, const uint8_t* key,
                                 const uint8_t* rnd_a, uint8_t* rnd_b) {
    return kUnsupported;
  }

  // AuthSector with the caller's 6-byte key.
  virtual Result AuthSectorWithKey(Handle, uint8_t key_selector, uint8_t sector,
                                   const uint8_t* key) {
    return kUnsupported;
  }

  // k5: ShowDigits by a second command.
  virtual Result ShowDigits2(Handle, const char* text) { return kUnsupported; }

  // ExchangeApdu with a frame size, which only k5 uses: -2 when it is below 7. Room: 255.
  virtual Result ExchangeApduSized(Handle, uint8_t length, const uint8_t* apdu, uint8_t* out_length,
                                   uint8_t* out, uint8_t units, uint8_t frame_size) {
    return kUnsupported;
  }
  virtual Result ExchangeApduSizedHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                      char* out_hex, uint8_t units, uint8_t frame_size) {
    return kUnsupported;
  }

  // FindCard over two cascade levels: a UID of 4 or 7 bytes, in the card's order. Room: 7.
  virtual Result FindCardUid(Handle, uint8_t mode, uint8_t* uid) { return kUnsupported; }
  virtual Result FindCardUidHex(Handle, uint8_t mode, char* hex) { return kUnsupported; }
  // Waits until a card comes; r70: at most 65 seconds. Room: 5.
  virtual Result WaitForCard(Handle, uint8_t seconds, uint8_t* out) { return kUnsupported; }
  virtual Result WaitForCardHex(Handle, uint8_t seconds, char* hex) { return kUnsupported; }
  virtual Result AuthSectorWithKeyHex(Handle, uint8_t key_selector, uint8_t sector,
                                      const char* hex) {
    return kUnsupported;
  }

  // Selects a contact seat (r70: codes up to 75) and sets its two parameters. On r70 a `p2` of
  // 0x5C, 0x14 or 0x0E also chooses the mode of every later ResetIcc.
  virtual Result SetIccSlotParams(Handle, uint8_t seat_code, uint8_t p1, uint8_t p2) {
    return kUnsupported;
  }

  // ---- Reader control: any command ----

  // k5: hands out the whole answer, status byte first, and gives 0 whatever that is. Room: 255.
  virtual Result SendReaderCommand(Handle, uint8_t command, uint8_t length, const uint8_t* data,
                                   uint8_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result SendReaderCommandHex(Handle, uint8_t command, uint8_t length, const char* hex,
                                      uint8_t* out_length, char* out_hex) {
    return kUnsupported;
  }

  virtual Result Reserved118(Handle, int, int, int, int) { return kUnsupported; }
  virtual Result Reserved119(Handle, int, int, int, int) { return kUnsupported; }

  virtual Result FindAndWriteBlockHexAlt(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                                         const char* hex) {
    return kUnsupported;
  }
  virtual Result FindAndReadBlockHexAlt(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint,
                                        char* hex, uint32_t* serial) {
    return kUnsupported;
  }
  virtual Result VerifyBlockHexAlt(Handle, uint32_t expected_serial, uint8_t key_selector,
                                   uint8_t block, const char* hex) {
    return kUnsupported;
  }

  virtual Result ReadAppAreaHexAlt(Handle, int16_t offset, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteAppAreaHexAlt(Handle, int16_t offset, int16_t length, const char* hex) {
    return kUnsupported;
  }

  virtual Result ReadClockHexAlt(Handle, char* hex) { return kUnsupported; }
  virtual Result SetClockHexAlt(Handle, const char* hex) { return kUnsupported; }

  virtual Result RequestAtsHexAlt(Handle, uint8_t* ats_length, char* hex) { return kUnsupported; }
  virtual Result ExchangeApduHexAlt(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                    char* out_hex, uint8_t units) {
    return kUnsupported;
  }
  virtual Result ExchangeCardFrameHexAlt(Handle, uint8_t length, const char* hex,
                                         uint8_t* out_length, char* out_hex, uint8_t units) {
    return kUnsupported;
  }

  virtual Result Reserved130(Handle, int) { return kUnsupported; }

  // Authenticates at a block with the caller's 6-byte key. r70: between ReadTagId and the next
  // request it does so in the way of tag cards, which have no use for `key_selector`.
  virtual Result AuthBlockWithKey(Handle, uint8_t key_selector, uint8_t block, const uint8_t* key) {
    return kUnsupported;
  }
  virtual Result AuthBlockWithKeyHex(Handle, uint8_t key_selector, uint8_t block, const char* hex) {
    return kUnsupported;
  }
  // RequestTypeA and ReadTagId.
  virtual Result FindTag(Handle, uint8_t mode, uint32_t* id) { return kUnsupported; }

  // k5: sets the bit rate, 0 (106 kbit/s) to 2 (424), of the card (`flags` 1), the reader (2) or
  // both.
  virtual Result SetBitRate(Handle, uint8_t rate, uint8_t flags) { return kUnsupported; }

  virtual Result AuthenticateDesHex(Handle, uint8_t key_number, uint8_t key_length, const char* key,
                                    const char* rnd_a, char* rnd_b) {
    return kUnsupported;
  }

  // k5: the two halves of ExchangeCardFrame. Room: 255.
  virtual Result SendCardFrame(Handle, uint8_t length, const uint8_t* frame, uint8_t units) {
    return kUnsupported;
  }
  virtual Result ReceiveCardFrame(Handle, uint8_t* length, uint8_t* data) { return kUnsupported; }

  // ---- Vicinity cards: ISO/IEC 15693 ----
  //
  // `flags` are the request flags of the standard, and a UID has 8 bytes. r70: an error response
  // gives -1, except that the flag 0x80, which is not sent, lets a write or lock accept any
  // response.

  // Records of 9 bytes: DSFID and UID. r70: `mask_length` is ignored; with sixteen slots each must
  // answer, and the records before one that does not stay handed out. Room: 144 (r70) or 255 (k5).
  virtual Result InventoryIso15693(Handle, uint8_t flags, uint8_t afi, uint8_t mask_length,
                                   uint8_t* length, uint8_t* records) {
    return kUnsupported;
  }
  virtual Result InventoryIso15693Hex(Handle, uint8_t flags, uint8_t afi, uint8_t mask_length,
                                      uint8_t* length, char* hex) {
    return kUnsupported;
  }
  // Keeps a card out of inventories.
  virtual Result StayQuietIso15693(Handle, uint8_t flags, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result StayQuietIso15693Hex(Handle, uint8_t flags, const char* uid) {
    return kUnsupported;
  }
  // Move a card into the selected state, and back to the ready state.
  virtual Result SelectIso15693(Handle, uint8_t flags, const uint8_t* uid) { return kUnsupported; }
  virtual Result SelectIso15693Hex(Handle, uint8_t flags, const char* uid) { return kUnsupported; }
  virtual Result ResetToReadyIso15693(Handle, uint8_t flags, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result ResetToReadyIso15693Hex(Handle, uint8_t flags, const char* uid) {
    return kUnsupported;
  }
  // `count` goes to the card as it is; r70: not 0. Room: 255.
  virtual Result ReadBlocksIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                    const uint8_t* uid, uint8_t* length, uint8_t* data) {
    return kUnsupported;
  }
  virtual Result ReadBlocksIso15693Hex(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                       const char* uid, uint8_t* length, char* hex) {
    return kUnsupported;
  }
  // r70: `block_count` must be 1, and 4 bytes are taken whatever `data_length` is, though the hex
  // form needs that many. k5: after a write that the reader cannot confirm, the blocks are read
  // back; 1 when they differ in any byte that was written, -1 when fewer bytes come back.
  virtual Result WriteBlockIso15693(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                                    const uint8_t* uid, uint8_t data_length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteBlockIso15693Hex(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                                       const char* uid, uint8_t data_length, const char* hex) {
    return kUnsupported;
  }
  // Locks cannot be undone. Only a k5 reader is told `value`.
  virtual Result LockBlockIso15693(Handle, uint8_t flags, uint8_t block, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result LockBlockIso15693Hex(Handle, uint8_t flags, uint8_t block, const char* uid) {
    return kUnsupported;
  }
  virtual Result WriteAfiIso15693(Handle, uint8_t flags, uint8_t afi, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result WriteAfiIso15693Hex(Handle, uint8_t flags, uint8_t afi, const char* uid) {
    return kUnsupported;
  }
  virtual Result LockAfiIso15693(Handle, uint8_t flags, uint8_t value, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result LockAfiIso15693Hex(Handle, uint8_t flags, uint8_t value, const char* uid) {
    return kUnsupported;
  }
  virtual Result WriteDsfidIso15693(Handle, uint8_t flags, uint8_t dsfid, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result WriteDsfidIso15693Hex(Handle, uint8_t flags, uint8_t dsfid, const char* uid) {
    return kUnsupported;
  }
  virtual Result LockDsfidIso15693(Handle, uint8_t flags, uint8_t value, const uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result LockDsfidIso15693Hex(Handle, uint8_t flags, uint8_t value, const char* uid) {
    return kUnsupported;
  }
  // Room: 255.
  virtual Result GetSystemInfoIso15693(Handle, uint8_t flags, const uint8_t* uid, uint8_t* length,
                                       uint8_t* data) {
    return kUnsupported;
  }
  virtual Result GetSystemInfoIso15693Hex(Handle, uint8_t flags, const char* uid, uint8_t* length,
                                          char* hex) {
    return kUnsupported;
  }
  // Which blocks are locked. `count` as for ReadBlocksIso15693. Room: 255.
  virtual Result GetBlockSecurityIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                          const uint8_t* uid, uint8_t* length, uint8_t* data) {
    return kUnsupported;
  }
  virtual Result GetBlockSecurityIso15693Hex(Handle, uint8_t flags, uint8_t first_block,
                                             uint8_t count, const char* uid, uint8_t* length,
                                             char* hex) {
    return kUnsupported;
  }

  // ---- Tag cards: Type A cards made of 4-byte words ----

  // The hex forms keep the card's byte order. Room of their outputs: 9.
  virtual Result ReadTagId(Handle, uint32_t* id) { return kUnsupported; }
  virtual Result ReadTagIdHex(Handle, char* hex) { return kUnsupported; }
  virtual Result WriteTagWord(Handle, uint8_t address, const uint32_t* word) {
    return kUnsupported;
  }
  virtual Result ReadTagWord(Handle, uint8_t address, uint32_t* word) { return kUnsupported; }
  virtual Result ReadTagWordHex(Handle, uint8_t address, char* hex) { return kUnsupported; }
  virtual Result WriteTagWordHex(Handle, uint8_t address, const char* hex) { return kUnsupported; }

  // ---- The auxiliary unit behind a k5 reader ----

  // Sends up to 253 bytes to the unit, then waits 5600 + 1120 * `wait` ms for its answer. Room:
  // 255.
  virtual Result TransceiveAux(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                               uint8_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result TransceiveAuxHex(Handle, uint8_t wait, uint8_t length, const char* hex,
                                  uint8_t* out_length, char* out_hex) {
    return kUnsupported;
  }
  // A unit command without parameters; the answer is checked and dropped.
  virtual Result SendAuxCode(Handle, uint8_t code) { return kUnsupported; }

  // ---- Keypad, magnetic stripe, display text, clock and lights ----

  // On k5 most of these go to the auxiliary unit. `wait` is in seconds.

  // The keys that the customer enters. With the empty text, r70: kEntryCancelled or kEntryTimedOut,
  // and -1 for any other refusal; k5: the reader's own code, from 0 to 255. Room: 256.
  virtual Result ReadKeypad(Handle, uint8_t wait, uint8_t* length, char* text) {
    return kUnsupported;
  }
  virtual Result ReadKeypadAlt(Handle, uint8_t wait, uint8_t* length, char* text) {
    return kUnsupported;
  }
  // Tracks 2 and 3 of a swiped card. r70: the results of ReadMagTracksAll. k5: a parity error gives
  // -1; one in track 3 leaves track 2 handed out. Rooms: 256.
  virtual Result ReadMagTracks(Handle, uint8_t wait, char* track2, uint32_t* length2, char* track3,
                               uint32_t* length3) {
    return kUnsupported;
  }
  // r70: writes the three tracks. A refusal gives the negated status.
  virtual Result WriteMagTracks(Handle, uint8_t wait, const uint8_t* track1, uint8_t length1,
                                const uint8_t* track2, uint8_t length2, const uint8_t* track3,
                                uint8_t length3) {
    return kUnsupported;
  }
  // Whether the reader (r70) or its unit (k5) answers.
  virtual Result PingDevice(Handle) { return kUnsupported; }
  // r70: shows the two lines from config/product.h. k5: the unit's own screen.
  virtual Result ShowWelcomeScreen(Handle) { return kUnsupported; }
  // The clock as plain numbers. The year is taken modulo 100; any other number above 99 gives -1.
  virtual Result SetClockFields(Handle, uint8_t year, uint8_t month, uint8_t day, uint8_t hour,
                                uint8_t minute, uint8_t second) {
    return kUnsupported;
  }
  virtual Result GetClockFields(Handle, uint8_t* year, uint8_t* month, uint8_t* day, uint8_t* hour,
                                uint8_t* minute, uint8_t* second) {
    return kUnsupported;
  }
  // r70: ShowTextAtPosition with the attribute 0.
  virtual Result ShowText(Handle, uint8_t line, uint8_t column, const char* text) {
    return kUnsupported;
  }
  // r70: goes on in the next line after 16 columns. `position` is 16 * line + column.
  virtual Result ShowTextWrapped(Handle, uint8_t position, const char* text) {
    return kUnsupported;
  }
  // Beeps for `time` units of 50 ms.
  virtual Result BeepCoarse(Handle, uint8_t time) { return kUnsupported; }
  virtual Result SetBacklight(Handle, uint8_t on) { return kUnsupported; }
  // r70: a state above 1 is a command of its own, which carries no state.
  virtual Result SetLed(Handle, uint8_t light, uint8_t state) { return kUnsupported; }
  virtual Result ClearScreen(Handle, uint8_t mode) { return kUnsupported; }
  // Key input that goes on between calls: start it, read what was typed, end it. r70: a refusal
  // gives the negated status.
  virtual Result StartKeyInput(Handle, uint8_t mode) { return kUnsupported; }
  virtual Result StartKeyInputAlt(Handle, uint8_t mode) { return kUnsupported; }
  // r70: `flag` 0 sends up to 255 characters of text along, 1 sends none, any other gives -1.
  virtual Result StartKeyInputWithText(Handle, uint8_t mode, uint8_t flag, const char* text) {
    return kUnsupported;
  }
  virtual Result StartKeyInputWithTextAlt(Handle, uint8_t mode, uint8_t flag, const char* text) {
    return kUnsupported;
  }
  // k5 writes no terminator. Room: 256.
  virtual Result ReadKeyInput(Handle, uint8_t* length, char* text) { return kUnsupported; }
  virtual Result ReadKeyInputAlt(Handle, uint8_t* length, char* text) { return kUnsupported; }
  virtual Result EndKeyInput(Handle) { return kUnsupported; }
  virtual Result EndKeyInputAlt(Handle) { return kUnsupported; }
  // k5: waits for an entry. Room: 256.
  virtual Result GetKeyInput(Handle, uint8_t a, uint8_t b, uint8_t wait, uint8_t* length,
                             char* text) {
    return kUnsupported;
  }

  // k5: a unit command with two parameters; the answer is checked and dropped.
  virtual Result SendAuxCommand(Handle, uint8_t code, uint8_t a, uint8_t b) { return kUnsupported; }

  // The three tracks of a card swiped within `wait` seconds. r70: the statuses 0x0701, 0x0702 and
  // 0x0011 give -2, -3 and -4, any other -1. Rooms: 256.
  virtual Result ReadMagTracksAll(Handle, uint8_t wait, char* track1, uint32_t* length1,
                                  char* track2, uint32_t* length2, char* track3,
                                  uint32_t* length3) {
    return kUnsupported;
  }

  // ---- Reader control: the reader's serial number ----

  // Stores 32 bytes as the serial number.
  virtual Result WriteDevSnr(Handle, const uint8_t* data) { return kUnsupported; }
  // The serial number; the empty text when it is not printable. Room: 33.
  virtual Result readdevsnr(Handle, char* out) { return kUnsupported; }
  // Its characters 16 to 31. Room: 17.
  virtual Result ReadDevSnr16(Handle, char* out) { return kUnsupported; }
  virtual Result RunCmd0F20(Handle) { return kUnsupported; }
  // r70: SetBaud by the reader's own code, from 0 (115200) to 7 (1200).
  virtual Result SetBaudCode(Handle, uint8_t code) { return kUnsupported; }

  // ---- Contact memory cards: 256 bytes, with a code of 3 bytes ----

  // Room: `length`.
  virtual Result ReadCard256(Handle, int16_t address, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadCard256Hex(Handle, int16_t address, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteCard256(Handle, int16_t address, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteCard256Hex(Handle, int16_t address, int16_t length, const char* hex) {
    return kUnsupported;
  }
  // Presents the code, then changes byte 255 and puts it back; -1 when the change did not hold.
  virtual Result VerifyCode256(Handle, const uint8_t* code) { return kUnsupported; }
  virtual Result VerifyCode256Hex(Handle, const char* hex) { return kUnsupported; }
  // Room: 3.
  virtual Result ReadCode256(Handle, uint8_t* code) { return kUnsupported; }
  virtual Result ReadCode256Hex(Handle, char* hex) { return kUnsupported; }
  // The attempts that are left, 0 to 3.
  virtual Result ReadErrorCount256(Handle) { return kUnsupported; }
  virtual Result ChangeCode256(Handle, const uint8_t* code) { return kUnsupported; }
  virtual Result ChangeCode256Hex(Handle, const char* hex) { return kUnsupported; }
  // r70: the protection area of 32 bytes. Room: `length`.
  virtual Result ReadProtect256Alt(Handle, int16_t offset, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadProtect256HexAlt(Handle, int16_t offset, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result ReadProtect256(Handle, int16_t offset, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadProtect256Hex(Handle, int16_t offset, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteProtect256(Handle, int16_t offset, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteProtect256Hex(Handle, int16_t offset, int16_t length, const char* hex) {
    return kUnsupported;
  }

  // ---- Contact memory cards: serial EEPROMs ----

  // The 2K operations drive cards of up to 2048 bytes, the 8K ones cards of 8192 bytes. On k5 both
  // writes take addresses up to 8191.
  virtual Result WriteEeprom2K(Handle, int16_t address, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteEeprom2KHex(Handle, int16_t address, int16_t length, const char* hex) {
    return kUnsupported;
  }
  virtual Result WriteEeprom8K(Handle, int16_t address, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteEeprom8KHex(Handle, int16_t address, int16_t length, const char* hex) {
    return kUnsupported;
  }
  // Room: `length`.
  virtual Result ReadEeprom2K(Handle, int16_t address, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadEeprom2KHex(Handle, int16_t address, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result ReadEeprom8K(Handle, int16_t address, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadEeprom8KHex(Handle, int16_t address, int16_t length, char* hex) {
    return kUnsupported;
  }

  // ---- Contact memory cards: 1024 bytes, with a code of 2 bytes ----

  // Room: `length`.
  virtual Result ReadCard1K(Handle, int16_t address, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadCard1KHex(Handle, int16_t address, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteCard1K(Handle, int16_t address, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteCard1KHex(Handle, int16_t address, int16_t length, const char* hex) {
    return kUnsupported;
  }
  // As VerifyCode256, and then writes 0xFF at address 1021.
  virtual Result VerifyCode1K(Handle, const uint8_t* code) { return kUnsupported; }
  virtual Result VerifyCode1KHex(Handle, const char* hex) { return kUnsupported; }
  // Room: 2.
  virtual Result ReadCode1K(Handle, uint8_t* code) { return kUnsupported; }
  virtual Result ReadCode1KHex(Handle, char* hex) { return kUnsupported; }
  // The attempts that are left, 0 to 8.
  virtual Result ReadErrorCount1K(Handle) { return kUnsupported; }
  virtual Result ChangeCode1K(Handle, const uint8_t* code) { return kUnsupported; }
  virtual Result ChangeCode1KHex(Handle, const char* hex) { return kUnsupported; }
  // r70: the same transfers with the protection flag set. The reader answers a read with two
  // halves, of which the second is handed out. Room: `length`.
  virtual Result ReadCard1KWithProtect(Handle, int16_t address, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadCard1KWithProtectHex(Handle, int16_t address, int16_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteCard1KWithProtect(Handle, int16_t address, int16_t length,
                                        const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteCard1KWithProtectHex(Handle, int16_t address, int16_t length,
                                           const char* hex) {
    return kUnsupported;
  }

  // ---- Contact cards: telling them apart ----

  // 0 when the card identifies itself as of that kind, -1 when as of another.
  virtual Result CheckCard256(Handle) { return kUnsupported; }
  virtual Result CheckCard1K(Handle) { return kUnsupported; }
  // 0 for an EEPROM of that size, else -1. They write test bytes and put the old ones back, and
  // give -1 when it is in doubt whether a test byte was written or taken back.
  virtual Result CheckEeprom128(Handle) { return kUnsupported; }
  virtual Result CheckEeprom256(Handle) { return kUnsupported; }
  virtual Result CheckEeprom512(Handle) { return kUnsupported; }
  virtual Result CheckEeprom1K(Handle) { return kUnsupported; }
  virtual Result CheckEeprom2K(Handle) { return kUnsupported; }
  virtual Result CheckEeprom8K(Handle) { return kUnsupported; }

  // Resets a CPU card and gives 1 when it declares T=1, else 0. r70: selects kUserCardSeat first.
  virtual Result CheckIccProtocol(Handle) { return kUnsupported; }

  // Tries the checks above. 8: the 256-byte card; 9: the 1024-byte card; 31: a CPU card with T=1;
  // 30: any other CPU card; 21 to 26: an EEPROM of 128, 256, 512, 1024, 2048 or 8192 bytes; else
  // -1.
  virtual Result DetectCardType(Handle) { return kUnsupported; }

  // k5: a record of 9 bytes. Room: 9.
  virtual Result ReadDataFD(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result ReadDataFDHex(Handle, char* hex) { return kUnsupported; }

  // k5: 16 characters of version data. r70: ReadVersion. Room: 256.
  virtual Result ReadVersionBlock(Handle, char* out) { return kUnsupported; }

  // FindCard, with the serial number in decimal. Room: 11.
  virtual Result FindCardSnrText(Handle, uint8_t mode, char* text) { return kUnsupported; }

  // ---- Finding a contactless CPU card ----

  // Resets the field and activates a card of either type. `letter`, one character, is 'A' with its
  // ATS or 'B' with the 12 bytes of its ATQB. Room: 255.
  virtual Result FindIsoCard(Handle, uint8_t* length, uint8_t* data, char* letter) {
    return kUnsupported;
  }
  // Requests and selects a Type B card. Room: 12.
  virtual Result FindTypeBCard(Handle, uint8_t* atqb) { return kUnsupported; }
  virtual Result FindTypeBCardHex(Handle, char* hex) { return kUnsupported; }

  // r70 only.
  virtual Result ShowTextAlt(Handle, uint8_t line, uint8_t column, const char* text) {
    return kUnsupported;
  }
  virtual Result ShowTextWrappedAlt(Handle, uint8_t position, const char* text) {
    return kUnsupported;
  }
  virtual Result ClearScreenAlt(Handle, uint8_t mode) { return kUnsupported; }
  virtual Result SetLedAlt(Handle, uint8_t light, uint8_t state) { return kUnsupported; }

  virtual Result Reserved264(Handle, int) { return kUnsupported; }
  virtual Result Reserved265(Handle, int, int) { return kUnsupported; }

  // Reads the register at `address` into `*value` (mode kAccessRead) or writes it (any other mode).
  virtual Result AccessRegister(Handle, uint8_t mode, uint8_t address, uint8_t* value) {
    return kUnsupported;
  }
  // Room: 3.
  virtual Result AccessRegisterHex(Handle, uint8_t mode, uint8_t address, char* hex) {
    return kUnsupported;
  }

  virtual Result Reserved268(Handle, int, int, int, int) { return kUnsupported; }
  virtual Result Reserved269(Handle, int) { return kUnsupported; }
  virtual Result Reserved270(Handle, int, int, int) { return kUnsupported; }

  // One exchange with a contactless card that the reader runs as `param` says. Room: 255.
  virtual Result ExchangeApduDirect(Handle, uint8_t length, const uint8_t* data,
                                    uint8_t* out_length, uint8_t* out, uint8_t units,
                                    uint8_t param) {
    return kUnsupported;
  }
  virtual Result ExchangeApduDirectHex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                       char* out_hex, uint8_t units, uint8_t param) {
    return kUnsupported;
  }

  // ---- Cards with AES keys ----
  //
  // Keys and blocks have 16 bytes. A card that answers with a status other than 0x90 gives that
  // status negated, or -1 if it is 0. A wrong MAC or proof of the key gives -1, as does a failure
  // of the system's random generator.

  // Write a block or key of a new card, and end its personalisation.
  virtual Result WritePerso(Handle, uint16_t block, const uint8_t* data) { return kUnsupported; }
  virtual Result WritePersoHex(Handle, uint16_t block, const char* hex) { return kUnsupported; }
  virtual Result CommitPerso(Handle) { return kUnsupported; }
  // Proves a card in security level 1 genuine. It begins no session.
  virtual Result AuthLevel1Card(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result AuthLevel1CardHex(Handle, const char* key) { return kUnsupported; }
  // Raise the card's security level for good.
  virtual Result SwitchToLevel2(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result SwitchToLevel3(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result SwitchToLevel3Alt(Handle, const uint8_t* key) { return kUnsupported; }
  // Begin a session, with any key or with key A or B of a sector from 0 to 39. They end the earlier
  // one before they ask the card, so a failure there leaves none. The switches above do the same.
  virtual Result AuthAesKey(Handle, uint16_t key_number, const uint8_t* key) {
    return kUnsupported;
  }
  virtual Result AuthAesKeyHex(Handle, uint16_t key_number, const char* key) {
    return kUnsupported;
  }
  virtual Result AuthAesSector(Handle, uint8_t key_b, uint8_t sector, const uint8_t* key) {
    return kUnsupported;
  }
  virtual Result AuthAesSectorHex(Handle, uint8_t key_b, uint8_t sector, const char* key) {
    return kUnsupported;
  }
  // 1 to 15 blocks, with a MAC each way. Without a session they give -1 and send nothing. With
  // `raw` 1 the caller's bytes are the enciphered ones. Room: 16 * `count`.
  virtual Result ReadPlainMac(Handle, uint16_t block, uint8_t count, uint8_t* data) {
    return kUnsupported;
  }
  virtual Result ReadPlainMacHex(Handle, uint16_t block, uint8_t count, char* hex) {
    return kUnsupported;
  }
  virtual Result ReadEncryptedMac(Handle, uint16_t block, uint8_t count, uint8_t* data,
                                  uint8_t raw) {
    return kUnsupported;
  }
  virtual Result ReadEncryptedMacHex(Handle, uint16_t block, uint8_t count, char* hex,
                                     uint8_t raw) {
    return kUnsupported;
  }
  virtual Result WritePlainMac(Handle, uint16_t block, uint8_t count, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WritePlainMacHex(Handle, uint16_t block, uint8_t count, const char* hex) {
    return kUnsupported;
  }
  virtual Result WriteEncryptedMac(Handle, uint16_t block, uint8_t count, const uint8_t* data,
                                   uint8_t raw) {
    return kUnsupported;
  }
  virtual Result WriteEncryptedMacHex(Handle, uint16_t block, uint8_t count, const char* hex,
                                      uint8_t raw) {
    return kUnsupported;
  }

  // ---- Memory cards with a triple-DES key of 16 bytes ----

  // Mutual authentication; -1 when either side fails it.
  virtual Result AuthUltralightC(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result AuthUltralightCHex(Handle, const char* key) { return kUnsupported; }
  // Writes pages 44 to 47. A failure part of the way leaves the card with a mixed key.
  virtual Result WriteUltralightCKey(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result WriteUltralightCKeyHex(Handle, const char* key) { return kUnsupported; }

  // ---- Contact CPU cards: longer exchanges ----

  // What SetIccSlotParams set; r70: for codes up to 21.
  virtual Result GetIccSlotParams(Handle, uint8_t seat_code, uint8_t* p1, uint8_t* p2) {
    return kUnsupported;
  }
  // ExchangeIccApdu and ExchangeIccApduProtocol with 16-bit lengths, and no P3 added. Room: 2048.
  virtual Result ExchangeIccRaw(Handle, uint16_t length, const uint8_t* data, uint16_t* out_length,
                                uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeIccRawHex(Handle, uint16_t length, const char* hex, uint16_t* out_length,
                                   char* out_hex) {
    return kUnsupported;
  }
  virtual Result ExchangeIccRawProtocol(Handle, uint16_t length, const uint8_t* data,
                                        uint16_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeIccRawProtocolHex(Handle, uint16_t length, const char* hex,
                                           uint16_t* out_length, char* out_hex) {
    return kUnsupported;
  }
  // Sends an APDU as T=0 wants it: a bare header gains a P3 of 0 unless its class is 0xFF, and on
  // r70 an Le behind the data is dropped. Room: 2048.
  virtual Result ExchangeIccApduT0(Handle, int length, const uint8_t* apdu, int* out_length,
                                   uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeIccApduT0Hex(Handle, int length, const char* hex, int* out_length,
                                      char* out_hex) {
    return kUnsupported;
  }

  // ---- Long APDUs for contactless cards ----

  // ExchangeApduSized with wide lengths. Room: 2043 (r70) or 255 (k5).
  virtual Result ExchangeApduFrameSize(Handle, uint32_t length, const uint8_t* apdu,
                                       uint32_t* out_length, uint8_t* out, uint8_t units,
                                       uint8_t frame_size) {
    return kUnsupported;
  }
  virtual Result ExchangeApduFrameSizeHex(Handle, uint32_t length, const char* hex,
                                          uint32_t* out_length, char* out_hex, uint8_t units,
                                          uint8_t frame_size) {
    return kUnsupported;
  }
  // One APDU to a card activated for large frames. Room: 2043 (r70) or kLongestApduAnswer (k5).
  virtual Result ExchangeApduWithCid(Handle, uint32_t length, const uint8_t* apdu,
                                     uint32_t* out_length, uint8_t* out, uint8_t units) {
    return kUnsupported;
  }
  virtual Result ExchangeApduWithCidHex(Handle, uint32_t length, const char* hex,
                                        uint32_t* out_length, char* out_hex, uint8_t units) {
    return kUnsupported;
  }

  // k5: at most 253 bytes in. Room: 255.
  virtual Result ExchangeCmdF5(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                               uint8_t* out, uint8_t wait_s) {
    return kUnsupported;
  }
  virtual Result ExchangeCmdF5Hex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                  char* out_hex, uint8_t wait_s) {
    return kUnsupported;
  }

  // ---- The 128 KB memory of a k5 reader ----

  virtual Result WriteMemory128K(Handle, int32_t address, uint32_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteMemory128KHex(Handle, int32_t address, uint32_t length, const char* hex) {
    return kUnsupported;
  }
  // Room: `length`.
  virtual Result ReadMemory128K(Handle, int32_t address, uint32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadMemory128KHex(Handle, int32_t address, uint32_t length, char* hex) {
    return kUnsupported;
  }
  // k5: writes AA 00 55 at the start of the user memory.
  virtual Result WriteUserMemoryMark(Handle) { return kUnsupported; }

  // ResetIcc with the reader's default settings. Room: 255.
  virtual Result ResetIccDefault(Handle, uint8_t* atr_length, uint8_t* atr) { return kUnsupported; }
  virtual Result ResetIccDefaultHex(Handle, uint8_t* atr_length, char* atr_hex) {
    return kUnsupported;
  }

  // r70: 1, and no value, for the status 0x0307.
  virtual Result ReadWord044A(Handle, uint16_t* out) { return kUnsupported; }

  // The state of the contact seat. r70: 0, or 1 in place of kRefused. k5: the reader's byte, 0-255.
  virtual Result GetIccState(Handle) { return kUnsupported; }

  // r70: 0 for the status 0x0307, 1 to 3 for those statuses, -2 for any other, 0 included.
  virtual Result GetCardState0446(Handle) { return kUnsupported; }

  // FindCardUid over three cascade levels: 4, 7 or 10 bytes. Room: 10.
  virtual Result FindCardUidLevel3(Handle, uint8_t mode, int* length, uint8_t* uid) {
    return kUnsupported;
  }
  virtual Result FindCardUidLevel3Hex(Handle, uint8_t mode, int* length, char* hex) {
    return kUnsupported;
  }

  virtual Result Reserved322(Handle, int, int) { return kUnsupported; }

  // The keys entered within `wait` seconds. r70: the empty text when the time runs out, and -1 for
  // any other refusal. Room: 2046 (r70), 256 (k5).
  virtual Result ReadKeypad2(Handle, uint8_t wait, char* text) { return kUnsupported; }

  // ---- Commands 0x17xx, 0x21xx and 0x24xx (r70) ----

  virtual Result RunCmd1700(Handle, uint8_t value) { return kUnsupported; }
  virtual Result RunCmd1700Alt(Handle, uint8_t value) { return kUnsupported; }
  // -1 unless the reader echoes `number`.
  virtual Result SendBlock1701(Handle, uint16_t number, uint16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  // Sets the parameters of the magnetic-stripe reader.
  virtual Result SetMagParams(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return kUnsupported;
  }
  // A `type` or `a` above 2 is sent as 0, a `d` above 3 as 3. For the types 0, 1 and 2, a `b` or
  // `c` above 47, 31 and 23 is sent as 30, 20 and 10.
  virtual Result Setup2400(Handle, uint8_t type, uint8_t a, uint8_t b, uint8_t c, uint8_t value,
                           uint8_t d) {
    return kUnsupported;
  }
  // Despite its name, reads the values of Setup2400.
  virtual Result Set2400(Handle, uint8_t* type, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* value,
                         uint8_t* d) {
    return kUnsupported;
  }

  virtual Result Send2401(Handle, uint16_t length, const uint8_t* data) { return kUnsupported; }
  virtual Result Send2402(Handle, uint8_t a, uint8_t b, uint8_t c, uint16_t length,
                          const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result Send2403(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                          uint16_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result Set2405(Handle, uint8_t value) { return kUnsupported; }
  virtual Result Read2404(Handle, uint8_t* a, uint8_t* b, uint8_t* c) { return kUnsupported; }
  virtual Result Set2100(Handle, uint8_t value) { return kUnsupported; }
  virtual Result Get2100(Handle, uint8_t* out) { return kUnsupported; }

  // ---- The module behind the reader's framed channel ----

  // ExchangeModule with A2 31 00 00 and a wait of 5 seconds. Room: 255.
  virtual Result QueryModuleA231(Handle, uint8_t* out_length, uint8_t* out) { return kUnsupported; }
  virtual Result QueryModuleA231Hex(Handle, uint8_t* out_length, char* out_hex) {
    return kUnsupported;
  }
  // Up to 2037 bytes (r70) or 2046 (k5) to the module, which has `wait` seconds. Room: 2047.
  virtual Result ExchangeModule(Handle, uint32_t length, const uint8_t* data, uint32_t* out_length,
                                uint8_t* out, uint8_t wait) {
    return kUnsupported;
  }
  virtual Result ExchangeModuleHex(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                                   char* out_hex, uint8_t wait) {
    return kUnsupported;
  }

  // ---- Two-zone cards ----

  // 0 for a two-zone card. k5: finds out by leaving a marker at addresses 176 and 177.
  virtual Result CheckTwoZoneCard(Handle) { return kUnsupported; }
  virtual Result PowerOffTwoZoneCard(Handle) { return kUnsupported; }
  // Room: `length`. k5: a read that runs past address 255 gives -1 with nothing sent.
  virtual Result ReadTwoZoneCard(Handle, uint8_t address, uint8_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadTwoZoneCardHex(Handle, uint8_t address, uint8_t length, char* hex) {
    return kUnsupported;
  }
  // k5: erases and rewrites the 16-bit words that hold the data. When both the address and the
  // length are odd, the word after the data is erased and rewritten too, though it holds none of
  // it: one byte at 21 touches 20 to 23. A write whose words span more than 250 bytes is refused,
  // so 249 bytes at address 1 give -1. Data that runs past address 255 does not fit, and no word
  // beyond it is touched. A failure on the way can leave the words erased, and repeating the write
  // does not bring back the neighbouring bytes among them.
  virtual Result WriteTwoZoneCard(Handle, uint8_t address, uint8_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteTwoZoneCardHex(Handle, uint8_t address, uint8_t length, const char* hex) {
    return kUnsupported;
  }
  // The codes of type 0, 11 and 12 have 2, 6 and 4 bytes.
  virtual Result VerifyTwoZoneCardCode(Handle, int type, const uint8_t* code) {
    return kUnsupported;
  }
  virtual Result VerifyTwoZoneCardCodeHex(Handle, int type, const char* hex) {
    return kUnsupported;
  }
  virtual Result ChangeTwoZoneCardCode(Handle, int type, const uint8_t* code) {
    return kUnsupported;
  }
  virtual Result ChangeTwoZoneCardCodeHex(Handle, int type, const char* hex) {
    return kUnsupported;
  }
  // The attempts that are left, 0 to 16. Only type 0 has a counter.
  virtual Result ReadTwoZoneCardErrorCount(Handle, int type) { return kUnsupported; }
  virtual Result ResetTwoZoneCard(Handle) { return kUnsupported; }

  // ---- Four-zone cards (r70) ----

  virtual Result CheckFourZoneCard(Handle) { return kUnsupported; }
  virtual Result PowerOffFourZoneCard(Handle) { return kUnsupported; }
  // The card has 2048 addresses. Room: `length`.
  virtual Result ReadFourZoneCard(Handle, uint32_t address, uint32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadFourZoneCardHex(Handle, uint32_t address, uint32_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteFourZoneCard(Handle, uint32_t address, uint32_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteFourZoneCardHex(Handle, uint32_t address, uint32_t length, const char* hex) {
    return kUnsupported;
  }
  // The codes, of type 0 to 4 and 11 to 14, have 2 bytes.
  virtual Result VerifyFourZoneCardCode(Handle, int type, const uint8_t* code) {
    return kUnsupported;
  }
  virtual Result VerifyFourZoneCardCodeHex(Handle, int type, const char* hex) {
    return kUnsupported;
  }
  virtual Result ChangeFourZoneCardCode(Handle, int type, const uint8_t* code) {
    return kUnsupported;
  }
  virtual Result ChangeFourZoneCardCodeHex(Handle, int type, const char* hex) {
    return kUnsupported;
  }
  // The attempts that are left, 0 to 8. Types 2 to 4 have no counter.
  virtual Result ReadFourZoneCardErrorCount(Handle, int type) { return kUnsupported; }
  virtual Result ResetFourZoneCard(Handle) { return kUnsupported; }

  // ---- Flash cards (r70) ----

  virtual Result CheckFlashCard(Handle) { return kUnsupported; }
  virtual Result PowerOffFlashCard(Handle) { return kUnsupported; }
  // The card has 540672 addresses. The hex forms take up to 2048 bytes. Room: `length`.
  virtual Result ReadFlashCard(Handle, uint32_t address, uint32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadFlashCardHex(Handle, uint32_t address, uint32_t length, char* hex) {
    return kUnsupported;
  }
  virtual Result WriteFlashCard(Handle, uint32_t address, uint32_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteFlashCardHex(Handle, uint32_t address, uint32_t length, const char* hex) {
    return kUnsupported;
  }

  // ---- Contact memory cards: power ----

  virtual Result PowerOffCard1K(Handle) { return kUnsupported; }
  virtual Result PowerOffCard256(Handle) { return kUnsupported; }
  virtual Result PowerOffEeprom(Handle) { return kUnsupported; }

  // ---- Commands 0xB0xx (r70) ----

  // In this family a refusal gives the status itself, as a signed number, in place of -2.
  virtual Result ReadStatusB000(Handle) { return kUnsupported; }
  // A 32-bit number in decimal, cut to its first 8 digits. Room: 9.
  virtual Result ReadNumberB001(Handle, char* out) { return kUnsupported; }
  // `number`: decimal, 0 to 4294967295. `hex`: 3 bytes.
  virtual Result WriteNumberB002(Handle, const char* number, const char* hex) {
    return kUnsupported;
  }
  virtual Result WriteNumberB003(Handle, const char* number) { return kUnsupported; }
  // 8 bytes each.
  virtual Result WritePairB004(Handle, const uint8_t* first, const uint8_t* second) {
    return kUnsupported;
  }
  // Room of the reads 0xB005, 0xB006 and 0xB009: `length` + 1.
  virtual Result WriteDataB005(Handle, uint8_t length, const uint8_t* data) { return kUnsupported; }
  virtual Result ReadDataB005(Handle, uint8_t length, char* out) { return kUnsupported; }
  virtual Result WriteDataB006(Handle, uint8_t length, const uint8_t* data) { return kUnsupported; }
  virtual Result ReadDataB006(Handle, uint8_t length, char* out) { return kUnsupported; }

  virtual Result SetValueB007(Handle, uint8_t value) { return kUnsupported; }
  virtual Result GetValueB007(Handle, uint8_t* out) { return kUnsupported; }
  // 8 bytes, handed out with a terminator. Room: 9.
  virtual Result WriteDataB008(Handle, const uint8_t* data) { return kUnsupported; }
  virtual Result ReadDataB008(Handle, uint8_t* out) { return kUnsupported; }

  virtual Result WriteDataB009(Handle, uint8_t length, const uint8_t* data) { return kUnsupported; }
  virtual Result ReadDataB009(Handle, uint8_t length, char* out) { return kUnsupported; }
  // 1 for any refusal.
  virtual Result RunCmdB010(Handle) { return kUnsupported; }
  // Room: `length` + 1.
  virtual Result ReadTextB011(Handle, uint8_t length, char* out) { return kUnsupported; }
  // One byte, and a terminated record of 64 bytes (mode 0) or 4 (mode 1); none in any other mode.
  // Room: 1 and 65.
  virtual Result ReadRecordB012(Handle, uint8_t mode, uint8_t value, uint8_t* first,
                                uint8_t* record) {
    return kUnsupported;
  }

  // ---- Reading a magnetic stripe by polling (r70) ----

  virtual Result StartMagRead(Handle) { return kUnsupported; }
  virtual Result StopMagRead(Handle) { return kUnsupported; }
  // Pauses 200 ms and asks for the swipe: kNoSwipeYet, kSwipeFailed, or -1 for any other refusal.
  // Rooms: 256.
  virtual Result ReadMagThreeFields(Handle, char* field1, uint32_t* length1, char* field2,
                                    uint32_t* length2, char* field3, uint32_t* length3) {
    return kUnsupported;
  }
  // Starts a read and polls until that gives 0 or kSwipeFailed. After `wait` seconds it stops the
  // read and gives -2. Rooms: 256.
  virtual Result WaitMagRead(Handle, uint8_t wait, char* field1, uint32_t* length1, char* field2,
                             uint32_t* length2, char* field3, uint32_t* length3) {
    return kUnsupported;
  }

  // ---- The key and cipher module of an r70 reader ----

  // `key` names a place in the module, and `mode` tells it what to do with the key there.

  virtual Result LoadKeyC002(Handle, uint8_t key, uint8_t length, const uint8_t* data,
                             uint8_t mode) {
    return kUnsupported;
  }
  virtual Result RunCmdC001(Handle, uint8_t value) { return kUnsupported; }
  // An entry within `wait` seconds; kEntryTimedOut, or kEntryCancelled with the length 0. Room:
  // 255.
  virtual Result ReadKeypadC003(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                                uint8_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  // Room of `rest`: 2044.
  virtual Result ExchangeCmdA201(Handle, int length, const uint8_t* data, uint8_t* first,
                                 uint32_t* rest_length, uint8_t* rest) {
    return kUnsupported;
  }
  virtual Result ExchangeCmdA202(Handle, int length, const uint8_t* data, uint8_t* first,
                                 uint8_t* second) {
    return kUnsupported;
  }
  virtual Result SendCmdA009(Handle, uint16_t length, const uint8_t* data) { return kUnsupported; }
  // MACs that the module computes by itself. Room: 8.
  virtual Result ComputeMacA306(Handle, uint8_t key, uint8_t mode, uint32_t length,
                                const uint8_t* data, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ComputeMacA307(Handle, uint8_t key, uint8_t mode, uint16_t length,
                                const uint8_t* data, uint8_t* out) {
    return kUnsupported;
  }
  // Room: 16.
  virtual Result ComputeMac16A307(Handle, uint8_t key, uint8_t mode, uint16_t length,
                                  const uint8_t* data, uint8_t* out) {
    return kUnsupported;
  }
  // One block of 8 or of 16 bytes. Room: the block.
  virtual Result CipherBlock8(Handle, uint8_t key, uint8_t mode, const uint8_t* block,
                              uint8_t* out) {
    return kUnsupported;
  }
  virtual Result CipherBlock16(Handle, uint8_t key, uint8_t mode, const uint8_t* block,
                               uint8_t* out) {
    return kUnsupported;
  }
  // Block by block, without chaining. Mode 0 first pads with 0x80 and zeros. Any other takes whole
  // blocks, and drops the last 0x80 of the result with all that follows; -1 when there is none. No
  // data gives no output, and a failure the length 0. Room: in mode 0 the next multiple of the
  // block size above `length`, otherwise `length`.
  virtual Result CipherData8(Handle, uint8_t key, uint8_t mode, int length, const uint8_t* data,
                             int* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result CipherData16(Handle, uint8_t key, uint8_t mode, int length, const uint8_t* data,
                              int* out_length, uint8_t* out) {
    return kUnsupported;
  }
  // A MAC that the host chains from the module's block operations, as hex text without a
  // terminator: 8 characters for the types 0, 1, 5 and 7, 16 for 3, 4 and 6, and 32 for 2. No data
  // gives no output, and a failure the length 0. Room: those characters.
  virtual Result ComputeMacByType(Handle, uint8_t key, uint8_t type, int length,
                                  const uint8_t* data, int* out_length, char* out_hex) {
    return kUnsupported;
  }
  // The module's data area. Room: `length`.
  virtual Result WriteBlock0511(Handle, int offset, int length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result ReadBlock0510(Handle, int offset, int length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result RunCmd0F25(Handle, uint8_t value) { return kUnsupported; }

  // ---- The PIN pad behind the reader ----

  // A request holds up to 255 bytes (k5: 254) and a reply up to 255. `wait` is in seconds; a k5
  // reader waits less than 64. On r70, a command that hands nothing out gives -1 unless the pad
  // acknowledges it.

  // Any request. Room: 255.
  virtual Result PinPadTransceive(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                                  uint8_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  // Room: 256.
  virtual Result PinPadReadTextF8(Handle, char* text) { return kUnsupported; }
  virtual Result PinPadReadText60(Handle, char* text) { return kUnsupported; }
  // Exactly 32 characters, sent under the mask from config/product.h.
  virtual Result PinPadWriteMasked61(Handle, const char* text) { return kUnsupported; }
  virtual Result PinPadRunFD(Handle, uint8_t value) { return kUnsupported; }
  virtual Result PinPadRunR(Handle) { return kUnsupported; }
  // Each value has 8 bytes, or 16 after PinPadSetKeyLength with type 2.
  virtual Result PinPadLoadKeyM(Handle, uint8_t index, const uint8_t* value1,
                                const uint8_t* value2) {
    return kUnsupported;
  }
  virtual Result PinPadLoadKeyS(Handle, uint8_t a, uint8_t b, const uint8_t* value) {
    return kUnsupported;
  }
  virtual Result PinPadRunA(Handle, uint8_t a, uint8_t b) { return kUnsupported; }
  virtual Result PinPadRunN(Handle, uint8_t a) { return kUnsupported; }
  // The next five wait for the customer. When the reader refuses, they give kEntryTimedOut (r70) or
  // the reader's status (k5).

  // PinPadReadTextA1 with 0x82 and 20 seconds.
  virtual Result PinPadReadTextA182(Handle, char* text) { return kUnsupported; }
  // An enciphered PIN, entered within 20 seconds. r70: or kEntryCancelled. Room: 17.
  virtual Result PinPadReadPinF01(Handle, char* hex) { return kUnsupported; }
  // A clear text. A `sub` outside 0x80 to 0x8F stands for 0x82. r70: or kEntryCancelled. Room: 256.
  virtual Result PinPadReadTextA1(Handle, char* text, uint8_t sub, uint8_t wait) {
    return kUnsupported;
  }
  // An enciphered PIN, kEntryCancelled or kEntryRejected. The pad's code 'w' gives sixteen zeros. A
  // digit outside '0' to '?' stands for '0'; `field` has 12 characters. Room: 17.
  virtual Result PinPadReadPinF(Handle, char* hex, uint8_t digit1, uint8_t digit2, uint8_t wait) {
    return kUnsupported;
  }
  virtual Result PinPadReadPinI(Handle, char* hex, uint8_t digit1, uint8_t digit2,
                                const char* field, uint8_t wait) {
    return kUnsupported;
  }
  // Type 1: keys of 8 bytes, type 2: of 16. Any other is sent as 1, and the host keeps its size.
  virtual Result PinPadSetKeyLength(Handle, uint8_t type) { return kUnsupported; }
  // `offset` is not sent, but with the length of the text it must not pass 15.
  virtual Result PinPadSendTextD(Handle, uint8_t number, uint8_t offset, const char* text,
                                 uint8_t wait) {
    return kUnsupported;
  }
  // Whole blocks of 16 hex digits. Room: 17.
  virtual Result PinPadExchangeH(Handle, uint8_t number, const char* hex, char* out_hex) {
    return kUnsupported;
  }
  // `flag` 0 sends command H, 1 sends E, any other gives -1. Room: 511.
  virtual Result PinPadExchangeHE(Handle, uint8_t length, const uint8_t* data, char* out_hex,
                                  uint8_t flag) {
    return kUnsupported;
  }
  // Room: 9.
  virtual Result PinPadExchangeG(Handle, uint8_t length, const uint8_t* data, char* out_hex) {
    return kUnsupported;
  }
  virtual Result PinPadRunDA00(Handle) { return kUnsupported; }
  // Collects the pad's data piece by piece; -1 when there is none, or more than the room. On k5 a
  // refusal ends the data. Room: kPinPadDataRoom.
  virtual Result PinPadReadDA01(Handle, int* total, uint8_t* out) { return kUnsupported; }
  // Asks again every 50 ms while the pad is busy; -1 after kPinPadBusyTries.
  virtual Result PinPadRunDA02(Handle) { return kUnsupported; }
  // Four bytes for a `sub` of 0 to 2, one for 3, and -1 for any other. Room: 4.
  virtual Result PinPadExchange0B01(Handle, uint8_t sub, int* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result PinPadSend0B02(Handle, uint32_t length, const uint8_t* data) {
    return kUnsupported;
  }

  // ---- Whole identity cards and the card record ----

  // r70: RunCmd0426, which leaves the record as it was. Only on firmware that does not know that
  // command, ReadIdCardToRecord, with the result 0 or -1.
  virtual Result ReadIdCardAuto(Handle) { return kUnsupported; }
  // r70.
  virtual Result RunCmd0421(Handle) { return kUnsupported; }
  virtual Result RunCmd0426(Handle) { return kUnsupported; }
  // r70: a card's data as the reader gives it: 3 bytes, the 16-bit lengths of the text and of the
  // photo, then those two. Room: 10235.
  virtual Result ReadIdCardRaw(Handle, uint8_t* out) { return kUnsupported; }
  // r70: replaces the record with a card's texts and photo, and no fingerprint. Returns `handle`;
  // or -1, also for a refusal, and then the record still holds the card that was read before.
  virtual int ReadIdCardToRecord(Handle handle) { return kUnsupported; }
  // r70: ReadIdCardToRecord, then the fingerprint block. When only that second step fails, the
  // result is -1 and the record holds the new card without a fingerprint. The library cannot tell
  // whether the card was changed between the two steps.
  virtual int ReadIdCardWithFingerprint(Handle handle) { return kUnsupported; }

  // r70: the fields of the record, empty before the first read; texts are GB18030. A Get points
  // into the device, where the next read overwrites it. On k5 it gives null, or the length 0.
  //
  // The name. Room: 64.
  virtual const char* GetIdCardName(Handle) { return nullptr; }
  virtual Result CopyIdCardName(Handle, char* out) { return kUnsupported; }
  // The gender, as a name. Room: 32.
  virtual const char* GetIdCardGender(Handle) { return nullptr; }
  virtual Result CopyIdCardGender(Handle, char* out) { return kUnsupported; }
  // The nation, as a name. Room: 32.
  virtual const char* GetIdCardNation(Handle) { return nullptr; }
  virtual Result CopyIdCardNation(Handle, char* out) { return kUnsupported; }
  // The date of birth, YYYYMMDD. Room: 32.
  virtual const char* GetIdCardBirthDate(Handle) { return nullptr; }
  virtual Result CopyIdCardBirthDate(Handle, char* out) { return kUnsupported; }
  // The address. Room: 128.
  virtual const char* GetIdCardAddress(Handle) { return nullptr; }
  virtual Result CopyIdCardAddress(Handle, char* out) { return kUnsupported; }
  // The identity number. Room: 64.
  virtual const char* GetIdCardNumber(Handle) { return nullptr; }
  virtual Result CopyIdCardNumber(Handle, char* out) { return kUnsupported; }
  // The issuing authority. Room: 64.
  virtual const char* GetIdCardAuthority(Handle) { return nullptr; }
  virtual Result CopyIdCardAuthority(Handle, char* out) { return kUnsupported; }
  // The start and the end of validity, with nothing between them. Room: 64.
  virtual const char* GetIdCardValidity(Handle) { return nullptr; }
  virtual Result CopyIdCardValidity(Handle, char* out) { return kUnsupported; }
  // The photo in WLT form. Room: 4096.
  virtual const uint8_t* GetIdCardPhoto(Handle) { return nullptr; }
  virtual Result CopyIdCardPhoto(Handle, uint8_t* out) { return kUnsupported; }
  virtual int GetIdCardPhotoLength(Handle) { return 0; }

  // r70: DecodeWltPhoto of the record's photo, as kPhotoAsFile and as kPhotoAsBytes. Room: `*size`.
  virtual Result SaveIdCardPhotoBmp(Handle, const char* path) { return kUnsupported; }
  virtual Result GetIdCardPhotoBmp(Handle, uint8_t* out, int* size) { return kUnsupported; }

  // r70: the record's fingerprint block, with the head that the reader gave it. Room: 4096.
  virtual const uint8_t* GetIdCardFingerprint(Handle) { return nullptr; }
  virtual Result CopyIdCardFingerprint(Handle, uint8_t* out) { return kUnsupported; }
  virtual int GetIdCardFingerprintLength(Handle) { return 0; }

  virtual Result Reserved468(Handle, int) { return kUnsupported; }
  virtual Result Reserved469(Handle, int, int) { return kUnsupported; }
  virtual void Reserved470(Handle) {}

  // The UID of an identity card. Room: 8.
  virtual Result ReadIdCardUid(Handle, uint8_t* out) { return kUnsupported; }

  // r70: up to 8185 characters.
  virtual Result ShowDisplayText0803(Handle, uint8_t a, uint8_t b, const char* text) {
    return kUnsupported;
  }

  // r70: an identity card's fingerprint block through the security module, and its length in
  // characters. Room: 2 * kFingerprintRoom + 1.
  virtual Result ReadIdCardFingerprintHex(Handle, int* out_length, char* out) {
    return kUnsupported;
  }

  // r70: a byte of the contact interface. Both give 1 in place of kRefused.
  virtual Result GetIccByte0305(Handle, uint8_t* value) { return kUnsupported; }
  virtual Result SetIccByte0306(Handle, uint8_t value) { return kUnsupported; }

  // r70: up to 8171 characters in all.
  virtual Result SendStrings190A(Handle, const char* first, const char* second) {
    return kUnsupported;
  }
  // r70: passes data to a module, which has `wait` seconds. Room: 8187.
  virtual Result ExchangeCmd2501(Handle, uint8_t wait, const uint8_t* data, uint16_t length,
                                 uint8_t* out, uint32_t* out_length) {
    return kUnsupported;
  }

  // ---- The module channel 0xD001 (r70) ----

  // Any block, whose first byte is the operation. At most 8189 bytes in. Room: 8189.
  virtual Result TransceiveD001(Handle, uint8_t wait_s, const uint8_t* data, int length,
                                uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  // Room: 8.
  virtual Result RunD001Op01(Handle, uint8_t* out, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                             const uint8_t* data, int length) {
    return kUnsupported;
  }
  // `value`: a byte, or -1 for operation 3.
  virtual Result RunD001Op02(Handle, int value) { return kUnsupported; }
  // An `a` of -1 makes it operation 8.
  virtual Result RunD001Op07(Handle, int16_t a, uint8_t b) { return kUnsupported; }
  // A `flag` other than 0 makes it operation 6.
  virtual Result RunD001Op05(Handle, uint8_t flag, uint8_t a, uint8_t b, uint8_t c) {
    return kUnsupported;
  }

  virtual Result RunD001Op04(Handle) { return kUnsupported; }
  // Waits up to 65535 ms. Gives one byte with 0, or with 2 for the status 0xFF00; no byte with 1
  // for 0xD009 and with 3 for 0xFF01.
  virtual Result WaitD001Op09(Handle, int wait_ms, uint8_t* out) { return kUnsupported; }
  // Room: 2048.
  virtual Result ExchangeD001Op0A(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  // Room: `length`, at most 255.
  virtual Result ReadD001Op0B(Handle, int length, uint8_t* out) { return kUnsupported; }
  // Room of each: 2048.
  virtual Result ExchangeD001Op0C(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  virtual Result ExchangeD001Op0D(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  virtual Result ExchangeD001Op0E(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  virtual Result ExchangeD001Op0F(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  virtual Result ExchangeD001Op11(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
    return kUnsupported;
  }

  // r70: the byte is the result.
  virtual Result GetByte0442(Handle) { return kUnsupported; }
  // r70: three further commands of the contactless group.
  virtual Result RunCmd0447(Handle, uint8_t value) { return kUnsupported; }
  virtual Result GetRecord0448(Handle, Record0448* out) { return kUnsupported; }
  virtual Result RunCmd0449(Handle, uint8_t a, uint8_t b) { return kUnsupported; }

  // See ReadIdCardUid. Rooms: 8 and 17.
  virtual Result ReadIdCardUidAlt(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result ReadIdCardUidHex(Handle, char* hex) { return kUnsupported; }

  // r70: pass data to a module, which has `wait` units of 100 ms. Room: 102397.
  virtual Result ExchangeCmd2202(Handle, uint16_t wait, uint16_t length, const uint8_t* data,
                                 uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeCmd2203(Handle, uint8_t a, uint16_t wait, uint16_t length,
                                 const uint8_t* data, uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }

  // r70: a further area of the reader's memory. Room: `length`.
  virtual Result ReadBlock0508(Handle, int32_t address, int32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteBlock0509(Handle, int32_t address, int32_t length, const uint8_t* data) {
    return kUnsupported;
  }

  // ---- Commands 0x09xx (r70) ----

  virtual Result GetByte0900(Handle, uint8_t* out) { return kUnsupported; }
  // 1 to 6 for the statuses 0x0901 to 0x0906.
  virtual Result WaitStateCode0901(Handle, uint8_t wait_s, uint8_t value) { return kUnsupported; }
  // 1 to 5 for the statuses 0x0907, 0x0902, 0x0904, 0x0908 and 0x0909.
  virtual Result WaitStateCode0902(Handle, uint8_t wait_s, uint8_t value) { return kUnsupported; }
  // 1 to 4 for the statuses 0x0907, 0x0902, 0x0904 and 0x0909.
  virtual Result WaitStateCode0903(Handle, uint8_t wait_s, uint8_t value) { return kUnsupported; }
  // 1, and no byte, for the status 0x0900.
  virtual Result GetByte0904(Handle, uint8_t* out) { return kUnsupported; }

  virtual Result RunCmd0905(Handle, uint8_t value) { return kUnsupported; }
  virtual Result RunCmd0906(Handle, uint8_t value) { return kUnsupported; }
  virtual Result RunCmd0907(Handle, uint8_t value) { return kUnsupported; }
  virtual Result RunCmd0908(Handle, uint8_t value) { return kUnsupported; }
  // The byte is the result.
  virtual Result GetByte0909(Handle) { return kUnsupported; }

  virtual Result RunCmd090A(Handle) { return kUnsupported; }

  // r70: two commands of the magnetic-stripe group.
  virtual Result RunCmd0715(Handle, uint8_t value) { return kUnsupported; }
  virtual Result RunCmd0711(Handle, uint8_t a, uint8_t b, uint8_t c) { return kUnsupported; }

  // ---- Commands 0x09xx, continued (r70) ----

  virtual Result RunCmd090B(Handle, uint8_t value) { return kUnsupported; }
  // -1 unless GetByte090D then reads the same value.
  virtual Result SetVerifyByte090C(Handle, uint8_t value) { return kUnsupported; }

  virtual Result GetByte090D(Handle, uint8_t* out) { return kUnsupported; }
  // May take 10 seconds.
  virtual Result RunCmd090E(Handle, uint8_t value) { return kUnsupported; }
  // 1, and no data, for the status 0x0900. Room: 2045.
  virtual Result ReadCmd090F(Handle, uint32_t* out_length, uint8_t* out) { return kUnsupported; }

  virtual Result RunCmd0910(Handle, uint8_t value) { return kUnsupported; }
  // Three strings of up to 254 bytes; a negative length marks one as absent. May take 20 seconds.
  virtual Result SendStrings0911(Handle, const uint8_t* data1, int length1, const uint8_t* data2,
                                 int length2, const uint8_t* data3, int length3) {
    return kUnsupported;
  }

  // Both series: 0 and a byte for the reader's state 1; no byte with 1 for state 0 and with 2 for
  // state 2.
  virtual Result GetStateByte044B(Handle, uint8_t* out) { return kUnsupported; }

  // r70: the keys entered within `wait` seconds; kEntryTimedOut, or kEntryCancelled with the empty
  // text. Room: 256.
  virtual Result ReadKeypad0601(Handle, uint8_t wait, uint8_t* length, char* text) {
    return kUnsupported;
  }

  // r70: a further area of the reader's memory. Room: `length`.
  virtual Result ReadBlock050A(Handle, int32_t address, int32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteBlock050B(Handle, int32_t address, int32_t length, const uint8_t* data) {
    return kUnsupported;
  }

  // WaitForCard with all that the reader says about the card. r70: at most 65535 ms. k5: whole
  // seconds, at most 255. Room: 2045 (r70) or 5 (k5).
  virtual Result WaitForCardData(Handle, int wait_ms, int* length, uint8_t* data) {
    return kUnsupported;
  }

  // ---- Module commands 0xD010 to 0xD012 ----

  // Room: 2045 (r70) or 255 (k5).
  virtual Result ReadBlockD010(Handle, uint8_t* out, int* out_length) { return kUnsupported; }
  // r70: the data is cut, or filled with zeros, to 16 bytes. k5: at most 254 bytes.
  virtual Result WriteBlockD010(Handle, const uint8_t* data, int length) { return kUnsupported; }
  // An exchange in the selected contact seat, which may take a minute (the short form on k5: 5
  // seconds). Room: 255 for the short form, else 2047.
  virtual Result ExchangeShortD011(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                                   uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeShortD011Hex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                      char* out_hex) {
    return kUnsupported;
  }
  virtual Result ExchangeD011(Handle, int length, const uint8_t* data, int* out_length,
                              uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeD011Hex(Handle, int length, const char* hex, int* out_length,
                                 char* out_hex) {
    return kUnsupported;
  }
  // An exchange that waits `wait` units of 250 ms. k5: sends the contactless card's block byte and
  // keeps the one that comes back. Room: 255 for the short form, else 2046.
  virtual Result ExchangeShortD012(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                                   uint8_t* out, uint8_t wait) {
    return kUnsupported;
  }
  virtual Result ExchangeShortD012Hex(Handle, uint8_t length, const char* hex, uint8_t* out_length,
                                      char* out_hex, uint8_t wait) {
    return kUnsupported;
  }
  virtual Result ExchangeD012(Handle, int length, const uint8_t* data, int* out_length,
                              uint8_t* out, uint8_t wait) {
    return kUnsupported;
  }
  virtual Result ExchangeD012Hex(Handle, int length, const char* hex, int* out_length,
                                 char* out_hex, uint8_t wait) {
    return kUnsupported;
  }

  virtual Result ExchangeApduWithCidAlt(Handle, uint32_t length, const uint8_t* apdu,
                                        uint32_t* out_length, uint8_t* out, uint8_t units) {
    return kUnsupported;
  }
  virtual Result ExchangeApduWithCidHexAlt(Handle, uint32_t length, const char* hex,
                                           uint32_t* out_length, char* out_hex, uint8_t units) {
    return kUnsupported;
  }

  // ---- Commands 0x04xx (r70) ----

  virtual Result GetByte0427(Handle, uint8_t a, uint8_t b, int* out) { return kUnsupported; }
  virtual Result RunCmd0428(Handle, uint8_t a, uint8_t b, uint8_t c) { return kUnsupported; }
  virtual Result RunCmd0450(Handle) { return kUnsupported; }
  // Room: 2045.
  virtual Result ReadCmd0451(Handle, uint8_t* out, int* out_length) { return kUnsupported; }

  virtual Result RunCmd0452(Handle) { return kUnsupported; }
  virtual Result SendCmd0453(Handle, const uint8_t* data, int length) { return kUnsupported; }
  virtual Result RunCmd0454(Handle, uint8_t value) { return kUnsupported; }
  // Purges the port, sends nothing and waits for a frame that the reader sends by itself. Over USB
  // that may be one that is already waiting. No data with 2 for the status 1 and with 1 for any
  // other but 0. Room: 2045.
  virtual Result WaitUnsolicitedData(Handle, uint8_t* out, int* out_length, int timeout_ms) {
    return kUnsupported;
  }
  // `timeout_ms` is the whole time-out. Room: 1 and 2044.
  virtual Result WaitDataCmd0456(Handle, int timeout_ms, uint8_t* first, uint8_t* out,
                                 int* out_length) {
    return kUnsupported;
  }

  virtual Result RunCmd0460(Handle, uint8_t value) { return kUnsupported; }

  // r70: a command of the magnetic-stripe group.
  virtual Result RunCmd0712(Handle, uint8_t value) { return kUnsupported; }

  // r70: the text stored under `index`. Room: 2046.
  virtual Result ReadText200A(Handle, uint8_t index, char* out) { return kUnsupported; }
  // r70: at most 255 characters.
  virtual Result WriteText200A(Handle, uint8_t index, const char* text) { return kUnsupported; }

  // The ATS or ATQB of the card activated last. Room: 2045 (r70) or 255 (k5).
  virtual Result GetLastCardAnswer(Handle, int* length, uint8_t* data) { return kUnsupported; }
  virtual Result GetLastCardAnswerHex(Handle, int* length, char* hex) { return kUnsupported; }

  // r70: three single commands. RunCmd0507 may take a minute.
  virtual Result RunCmd0720(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return kUnsupported;
  }
  virtual Result RunCmd0507(Handle, uint16_t value) { return kUnsupported; }
  virtual Result RunCmd0102(Handle, uint16_t a, uint16_t b, uint16_t c) { return kUnsupported; }

  // ---- Commands 0x20xx (r70) ----

  virtual Result RunCmd2000(Handle, uint8_t value) { return kUnsupported; }
  // Each Access operation reads its item (mode kAccessRead) or writes it (any other mode).
  virtual Result AccessByte2001(Handle, uint8_t mode, uint8_t* value) { return kUnsupported; }
  // Room: 2046.
  virtual Result AccessText2002(Handle, uint8_t mode, char* text) { return kUnsupported; }
  // Room: 255.
  virtual Result AccessData2003(Handle, uint8_t mode, uint8_t* length, uint8_t* data) {
    return kUnsupported;
  }
  // Room: 2046.
  virtual Result AccessText2004(Handle, uint8_t mode, char* text) { return kUnsupported; }
  // `length`: at most 255. A read hands out all that the reader answers. Room: 2045.
  virtual Result AccessData2005(Handle, uint8_t mode, uint8_t value, int length, uint8_t* data) {
    return kUnsupported;
  }

  virtual Result RunCmd2006(Handle) { return kUnsupported; }
  virtual Result SendCmd2007(Handle, uint8_t length, const uint8_t* data) { return kUnsupported; }
  virtual Result AccessByte2008(Handle, uint8_t mode, uint8_t* value) { return kUnsupported; }
  // Room: 2043.
  virtual Result ExchangeCmd2009(Handle, int length, const uint8_t* data, int* out_length,
                                 uint8_t* out) {
    return kUnsupported;
  }

  virtual Result GetCmd200B(Handle, uint8_t* first, uint16_t* second) { return kUnsupported; }
  // Room of each: 2045.
  virtual Result ReadCmd200C(Handle, int* out_length, uint8_t* out) { return kUnsupported; }
  virtual Result ExchangeCmd200D(Handle, int length, const uint8_t* data, int* out_length,
                                 uint8_t* out) {
    return kUnsupported;
  }

  // ---- The identity-card security module of an r70 reader ----

  // One module command; -1 when the module reports a failure. Room: 8180.
  virtual Result SendSamCommand(Handle, uint16_t command, int length, const uint8_t* data,
                                int* out_length, uint8_t* out) {
    return kUnsupported;
  }
  // Finds, selects and reads a card. `flags`: kReadHolder, kReadAppendedAddress or both. 0 when at
  // least one of them was read; a block that was not has the length 0. Rooms: kTextRoom,
  // kPhotoRoom, kFingerprintRoom and kExtraRoom; a longer block fails the whole read.
  virtual Result SamAReadCardInfo(Handle, int flags, int* text_length, uint8_t* text,
                                  int* photo_length, uint8_t* photo, int* fingerprint_length,
                                  uint8_t* fingerprint, int* extra_length, uint8_t* extra) {
    return kUnsupported;
  }

  // ---- Decoding identity cards; nothing is sent to the reader ----

  // These three cut a card's text block, of `length` 256 or more, into its fields, without the
  // spaces at their ends. Codes stay codes. `form`: kFormGb18030, kFormUcs2 or kFormUtf8, in which
  // a field of n characters needs the Room 4n + 1, 2n + 2 or 3n + 1.
  //
  // A resident's card. Characters: 15, 1, 2, 8, 35, 18, 15, 8, 8, 18.
  virtual Result DecodeIdCardText(Handle, int form, int length, const uint16_t* block, void* name,
                                  void* gender, void* nation, void* birth_date, void* address,
                                  void* id_number, void* authority, void* valid_from,
                                  void* valid_to, void* rest) {
    return kUnsupported;
  }
  // A foreigner's permanent-residence card. Characters: 60, 1, 15, 3, 15, 8, 8, 8, 2, 4, 1, 3.
  virtual Result DecodeForeignerCardText(Handle, int form, int length, const uint16_t* block,
                                         void* english_name, void* gender, void* card_number,
                                         void* country, void* chinese_name, void* valid_from,
                                         void* valid_to, void* birth_date, void* version,
                                         void* authority, void* card_type, void* rest) {
    return kUnsupported;
  }
  // A card with a pass number. Characters: 15, 1, 2, 8, 35, 18, 15, 8, 8, 9, 2, 3, 1, 3.
  virtual Result DecodeIdCardTextExtended(Handle, int form, int length, const uint16_t* block,
                                          void* name, void* gender, void* nation, void* birth_date,
                                          void* address, void* id_number, void* authority,
                                          void* valid_from, void* valid_to, void* pass_number,
                                          void* issue_count, void* reserved, void* card_type,
                                          void* rest) {
    return kUnsupported;
  }
  // Turns a WLT photo into a bitmap with the photo library, wltrs_getbmp.dll or else WltRS.dll,
  // its name put after log_folder. With log_folder empty, Windows' usual search applies (the
  // program's folder, the system folders, the current directory, PATH); a full path ending in a
  // backslash keeps it to one place. A `length` below 0 counts as 0. `type`:
  //  - kPhotoAsFile: `buffer` is the bitmap's path; a file there is replaced only on success.
  //  - kPhotoAsBytes, kPhotoAsBase64: `buffer` takes the bitmap, or its base64 text and a
  //    terminator. Room: `*size`, which then becomes the length, less any terminator.
  // For the time of the call two files lie in the folder before the path's last backslash, or else
  // in the current directory; 10000 names are tried for them. -1: too little room, or a path above
  // 511 bytes, theirs included. -2: no photo library. -3: a file failed. -4: the photo was refused.
  virtual Result DecodeWltPhoto(Handle, int type, int length, const uint8_t* wlt, int* size,
                                char* buffer) {
    return kUnsupported;
  }
  // The name behind a code. `request` is kGenderTable, kNationTable or kCountryTable plus 16 times
  // a form, which is that of `code` too; higher bits are ignored. An unknown code gives 女 as a
  // gender, otherwise 无. Room, by form: 3, 4, 4 for a gender; 19, 20, 28 for a nation; 25, 26, 37
  // for a country.
  virtual Result LookupIdCardCode(Handle, uint32_t request, const void* code, void* name) {
    return kUnsupported;
  }

  // r70: 1, 2, 3 or 4 when the contact seat's status is 0x0302, 0x0301, 0x1004 or 0x1003, and 0 for
  // any other. k5: always 0.
  virtual Result GetIccSlotState(Handle) { return kUnsupported; }

  // ---- Reader control: handshake (r70) ----

  // Asks up to three times, waiting 200, 500 and 1000 ms.
  virtual Result HandshakeOn(Handle) { return kUnsupported; }
  virtual Result HandshakeOff(Handle) { return kUnsupported; }
  virtual Result GetByte200F(Handle, uint8_t* out) { return kUnsupported; }

  // The steps of any cascade level, named by its select code: 0x93, 0x95 or 0x97.
  virtual Result AnticollisionTypeALevel(Handle, uint8_t level, uint8_t bit_count,
                                         uint32_t* serial) {
    return kUnsupported;
  }
  virtual Result SelectTypeALevel(Handle, uint8_t level, uint32_t serial, uint8_t* sak) {
    return kUnsupported;
  }

  // AttribTypeB, offering the card frames of 256 bytes where the reader takes them.
  virtual Result AttribTypeBLargeFrame(Handle, const uint8_t* pupi, uint8_t cid) {
    return kUnsupported;
  }

  virtual Result Reserved584(Handle, int, int) { return kUnsupported; }
  virtual Result Reserved585(Handle, int) { return kUnsupported; }
  virtual Result Reserved586(Handle, int) { return kUnsupported; }
  virtual Result Reserved587(Handle, int, int, int, int) { return kUnsupported; }

  // r70: the length of the data is not handed out. Room: 2045.
  virtual Result ReadCmd044C(Handle, uint8_t* out) { return kUnsupported; }
  // r70.
  virtual Result SendCmd044D(Handle, uint8_t length, const uint8_t* data) { return kUnsupported; }

  // The status of the last command that the reader answered.
  virtual Result GetLastStatus(Handle, int* status) { return kUnsupported; }

  // ---- The large storage of an r70 reader ----

  // May take a minute.
  virtual Result RunStorage0516(Handle, uint8_t area, uint32_t value) { return kUnsupported; }
  // Offset and length are 64-bit numbers in two halves. Room: the length.
  virtual Result ReadStorage(Handle, uint8_t area, uint32_t offset_high, uint32_t offset_low,
                             uint32_t length_high, uint32_t length_low, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteStorage(Handle, uint8_t area, uint32_t offset_high, uint32_t offset_low,
                              uint32_t length_high, uint32_t length_low, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result GetStorageInfo(Handle, uint8_t area, uint32_t* value1, uint32_t* value2) {
    return kUnsupported;
  }

  // r70: 1 for the status 0x0423, 2 to 6 for 0x0429 to 0x042D.
  virtual Result GetStateCode044E(Handle) { return kUnsupported; }

  // r70: two further commands 0x17xx.
  virtual Result SendCmd1710(Handle, uint8_t value, const uint8_t* data, int length) {
    return kUnsupported;
  }
  virtual Result RunCmd1711(Handle, uint8_t a, uint8_t b) { return kUnsupported; }

  // r70: at most 2045 bytes.
  virtual Result SendCmd2700(Handle, const uint8_t* data, int length) { return kUnsupported; }
  // r70. Room: 2046.
  virtual Result WaitTextCmd2701(Handle, uint16_t wait_ms, char* out) { return kUnsupported; }

  // ---- PIN encryption in the key module of an r70 reader ----

  // A failure that the module itself reports gives -1.

  // Room: 2044.
  virtual Result GetKeyModuleText0A01(Handle, uint8_t value, char* text) { return kUnsupported; }
  virtual Result RunKeyModule0A02(Handle, uint8_t value) { return kUnsupported; }
  // Sends `*length2` bytes of `data2`, and replaces both with the answer. Room: 2041.
  virtual Result ExchangeKeyModule0A03(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                                       uint8_t e, const uint8_t* data1, uint16_t length1, uint8_t f,
                                       uint8_t* data2, uint32_t* length2) {
    return kUnsupported;
  }
  virtual Result RunKeyModule0A04(Handle, uint8_t a, uint8_t b, uint8_t c) { return kUnsupported; }
  virtual Result GetKeyModuleByte0A05(Handle, uint8_t a, uint8_t b, uint8_t c, int* out) {
    return kUnsupported;
  }
  // Room: 2041.
  virtual Result CipherWithKeyModule(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                                     const uint8_t* data, uint16_t length, uint8_t* out,
                                     uint32_t* out_length) {
    return kUnsupported;
  }
  virtual Result ExchangeKeyModule0A07(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                                       const uint8_t* data, uint16_t length, uint8_t e, uint8_t f,
                                       uint8_t g, uint8_t h, uint8_t i, uint8_t* out,
                                       uint32_t* out_length) {
    return kUnsupported;
  }
  virtual Result GetKeyModuleByte0A08(Handle, uint8_t value, uint8_t* out) { return kUnsupported; }
  // Room: 2041.
  virtual Result ReadKeyModule0A09(Handle, uint8_t a, uint8_t b, uint8_t* out,
                                   uint32_t* out_length) {
    return kUnsupported;
  }
  virtual Result RunKeyModule0A0A(Handle, uint8_t a, uint8_t b) { return kUnsupported; }
  // Builds the PIN block of ISO 9564-1 format 0 and has it enciphered as by CipherWithKeyModule
  // with a, b, c, 0, 0. The PAN has 12 digits or more, the PIN at most 14. A PAN of 12 digits is
  // taken whole, its check digit included, which is not format 0. Every failure gives -1.
  // Room: 2041.
  virtual Result EncryptPinBlock(Handle, uint8_t a, uint8_t spare, uint8_t b, uint8_t c,
                                 const char* pan, int pan_length, const char* pin,
                                 uint8_t pin_length, uint8_t* out, uint32_t* out_length) {
    return kUnsupported;
  }

  // ---- Fields stored in the reader ----

  // Three texts of up to 32 characters, handed out without spaces at their ends. Room: 33.
  virtual Result ReadStoredText1(Handle, char* out) { return kUnsupported; }
  virtual Result WriteStoredText1(Handle, const char* text) { return kUnsupported; }
  virtual Result ReadStoredText2(Handle, char* out) { return kUnsupported; }
  virtual Result WriteStoredText2(Handle, const char* text) { return kUnsupported; }
  virtual Result ReadStoredText3(Handle, char* out) { return kUnsupported; }
  virtual Result WriteStoredText3(Handle, const char* text) { return kUnsupported; }
  // 8 bytes.
  virtual Result ReadStoredBytes(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result WriteStoredBytes(Handle, const uint8_t* data) { return kUnsupported; }
  // A fourth text, which reads as empty until it has been written. Room: 33.
  virtual Result ReadStoredTaggedText(Handle, char* out) { return kUnsupported; }
  virtual Result WriteStoredTaggedText(Handle, const char* text) { return kUnsupported; }

  // ---- Commands 0x26xx and 0x28xx (r70) ----

  virtual Result RunCmd2600(Handle, uint8_t value) { return kUnsupported; }
  // Texts of up to 255 characters. May take three minutes.
  virtual Result SendStrings2601(Handle, uint8_t value, const char* text1, const char* text2) {
    return kUnsupported;
  }

  virtual Result RunCmd2602(Handle) { return kUnsupported; }
  virtual Result GetCmd2603(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result SendCmd2604(Handle, uint8_t value, const uint8_t* data, int length) {
    return kUnsupported;
  }
  // Room: 2045.
  virtual Result ReadCmd2605(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t* out,
                             uint32_t* out_length) {
    return kUnsupported;
  }
  // Texts of up to 255 characters.
  virtual Result SendStrings2610(Handle, uint8_t value, const char* text1, const char* text2) {
    return kUnsupported;
  }
  // Waits up to 65535 ms. Room: 2045.
  virtual Result WaitDataCmd2800(Handle, int wait_ms, uint8_t* out, uint32_t* out_length) {
    return kUnsupported;
  }

  // r70: a setting of the reader.
  virtual Result SetByte0F26(Handle, uint8_t value) { return kUnsupported; }
  virtual Result GetByte0F27(Handle, uint8_t* out) { return kUnsupported; }
  // r70: the answer as hex text. Room: 4091.
  virtual Result ReadHex0F40(Handle, char* hex) { return kUnsupported; }

  // r70: two commands of the indicator group.
  virtual Result RunCmd0202(Handle, uint8_t a, uint8_t b, uint8_t c) { return kUnsupported; }
  virtual Result RunCmd0203(Handle, uint8_t value) { return kUnsupported; }

  // r70.
  virtual Result RunCmd0455(Handle, uint8_t a, uint8_t b) { return kUnsupported; }

  // r70. Room: 2045.
  virtual Result ReadCmd261F(Handle, uint8_t value, uint8_t* out, uint32_t* out_length) {
    return kUnsupported;
  }

  // r70.
  virtual Result RunCmd050E(Handle) { return kUnsupported; }

  // ---- The auxiliary serial port of an r70 reader ----

  // r70: sets the port up.
  virtual Result SetAuxPortAF00(Handle, uint8_t value) { return kUnsupported; }
  // r70: what the port has received. Room: 2045.
  virtual Result ReadAuxPortAF01(Handle, uint8_t* out, uint32_t* out_length) {
    return kUnsupported;
  }
  // r70: each sends up to 2045 bytes through the port. The last two have 20 seconds for it.
  virtual Result WriteAuxPortAF02(Handle, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }
  virtual Result WriteAuxPortAF03(Handle, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }
  virtual Result WriteAuxPortAF04(Handle, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }
  // r70: tests the port against a serial line of the host that is cabled to it, named as in
  // "COM3:9600". Sends `*length` bytes, at most 255, from both ends. `data` and `*length` then take
  // what the line received, even when that is not what the reader reports, which gives kFailed.
  // So does a report of no bytes when some were sent. Room: 255.
  virtual Result SerialLoopbackTest(Handle, uint8_t value, const char* port_text, uint8_t* data,
                                    uint32_t* length) {
    return kUnsupported;
  }
  // r70: sends up to 2045 bytes through the port.
  virtual Result WriteAuxPortAF06(Handle, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }

  // r70: two queries of the magnetic-stripe group.
  virtual Result GetByte0713(Handle, int* out) { return kUnsupported; }
  virtual Result GetFourBytes0714(Handle, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* d) {
    return kUnsupported;
  }

  // r70: two settings of the reader.
  virtual Result GetByte0F28(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result GetByte0F29(Handle, uint8_t* out) { return kUnsupported; }

  // ExchangeIccApduT0 that follows up one 6Cxx or 61xx, as ExchangeIccApduAuto does; but on r70 a
  // command with data goes without its Le both times. Room: 2048.
  virtual Result TransceiveApduAuto(Handle, int length, const uint8_t* apdu, int* out_length,
                                    uint8_t* out) {
    return kUnsupported;
  }
  virtual Result TransceiveApduAutoHex(Handle, int length, const char* hex, int* out_length,
                                       char* out_hex) {
    return kUnsupported;
  }

  // ---- Command 0x2702 (k5: 0xDA) ----

  virtual Result RunCmd2702Op00(Handle, uint8_t value) { return kUnsupported; }
  // Pauses 200 ms first. k5: collects pieces until one is refused or is not of 200 bytes, and gives
  // -1 for a lost piece, no data or more than 65536 bytes. Room: 2045 (r70) or 65536 (k5).
  virtual Result ReadCmd2702Op01(Handle, uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }

  virtual Result RunCmd2702Op02(Handle) { return kUnsupported; }

  // r70.
  virtual Result RunCmd1702(Handle, uint8_t a, uint8_t b) { return kUnsupported; }

  // ---- Reader settings (r70) ----

  // May take a minute.
  virtual Result RunCmd0F18(Handle) { return kUnsupported; }
  // -1 unless GetByte0F32 then reads the same value.
  virtual Result SetVerifyByte0F31(Handle, uint8_t value) { return kUnsupported; }

  virtual Result GetByte0F32(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result SetByte0F33(Handle, uint8_t value) { return kUnsupported; }
  virtual Result GetByte0F34(Handle, uint8_t* out) { return kUnsupported; }

  // k5: the byte is the result.
  virtual Result GetByteEC(Handle, uint8_t value) { return kUnsupported; }

  // r70 only.
  virtual Result RunDisplay0806(Handle) { return kUnsupported; }

  // One APDU to a contactless card, with the reader running the block protocol. k5 waits as long as
  // the card's ATS asks, whatever `units` is. Room: 2046.
  virtual Result ExchangeCardApdu(Handle, int length, const uint8_t* apdu, int* out_length,
                                  uint8_t* out, uint8_t units) {
    return kUnsupported;
  }
  virtual Result ExchangeCardApduHex(Handle, int length, const char* hex, int* out_length,
                                     char* out_hex, uint8_t units) {
    return kUnsupported;
  }

  // r70: the security module's number as text. Room: kModuleNumberRoom.
  virtual Result SamAReadSerialNumber(Handle, char* out) { return kUnsupported; }

  // ExchangeModule with A2 33 ahead of the data and a wait of 5 seconds. Room: 2047.
  virtual Result SendModuleA233(Handle, uint32_t length, const uint8_t* data, uint32_t* out_length,
                                uint8_t* out) {
    return kUnsupported;
  }
  virtual Result SendModuleA233Hex(Handle, uint32_t length, const char* hex, uint32_t* out_length,
                                   char* out_hex) {
    return kUnsupported;
  }

  // ---- Display commands (r70, but for the last) ----

  // The two Load commands may take 30 minutes. Their `block` is a big-endian 32-bit length and that
  // many bytes.
  virtual Result LoadDisplayImage0807(Handle, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                                      uint32_t e, const uint8_t* block) {
    return kUnsupported;
  }
  virtual Result RunDisplay0808(Handle, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                                uint32_t e) {
    return kUnsupported;
  }
  virtual Result LoadDisplayData0809(Handle, uint8_t value, const uint8_t* block) {
    return kUnsupported;
  }
  virtual Result RunDisplay080A(Handle, uint8_t value, uint16_t a, uint16_t b, uint16_t c,
                                uint16_t d) {
    return kUnsupported;
  }
  // Hands out no length. Room: 2044.
  virtual Result GetDisplay080B(Handle, uint8_t value, uint8_t* out) { return kUnsupported; }
  // `block` is a length byte and that many bytes.
  virtual Result SetDisplay080B(Handle, uint8_t value, const uint8_t* block) {
    return kUnsupported;
  }
  // A point is 3 bytes, sent as they are: a 16-bit coordinate and an 8-bit one.
  virtual Result DrawDisplayText080C(Handle, uint8_t value, const uint8_t* point1,
                                     const uint8_t* point2, uint16_t a, uint16_t b, uint32_t c,
                                     uint8_t d, uint8_t e, const char* text) {
    return kUnsupported;
  }
  virtual Result RunDisplay080D(Handle, const uint8_t* point, uint16_t a, uint16_t b, uint16_t c,
                                uint16_t d) {
    return kUnsupported;
  }
  virtual Result DrawDisplayData080E(Handle, uint8_t value, uint16_t a, uint16_t b, uint16_t c,
                                     uint16_t d, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }
  // k5: passes up to 253 bytes to the display. Room: 2047.
  virtual Result ExchangeFrame8A(Handle, uint8_t a, uint8_t b, uint32_t length, const uint8_t* data,
                                 uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }

  // r70: sets the option byte that every later ResetIcc sends.
  virtual Result SetRequestOption0301(Handle, uint8_t value) { return kUnsupported; }

  // r70: `text` is a char text for the types 0 to 4, a char16_t text for 5 and 6, and unread above.
  // k5: kUcs2Text alone, within one of 4 lines of 8 columns, drawn from "unicode.bin" in
  // log_folder, which holds 32 bytes for each code; -1 and nothing drawn when it lacks one of the
  // glyphs.
  virtual Result DisplayText(Handle, uint8_t line, uint8_t column, uint8_t attribute, uint8_t type,
                             const void* text) {
    return kUnsupported;
  }
  // k5: draws from `glyphs`, laid out like that file up to the text's highest code. r70:
  // DisplayText.
  virtual Result DisplayTextWithGlyphs(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                                       uint8_t type, const void* text, const uint8_t* glyphs,
                                       uint32_t spare) {
    return kUnsupported;
  }

  // r70: sends `*length` bytes of data; or, when `c` is 0, none, and `*length` receives a number.
  virtual Result ExchangeCmd1A00(Handle, uint32_t a, uint32_t b, uint32_t c, const uint8_t* data,
                                 uint32_t* length) {
    return kUnsupported;
  }

  // ---- Eight-zone cards (r70) ----

  virtual Result CheckEightZoneCard(Handle) { return kUnsupported; }
  virtual Result PowerOffEightZoneCard(Handle) { return kUnsupported; }
  // Zones 0 to 7 have 256 bytes, zone 8 has 128. Room: `length`.
  virtual Result ReadEightZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                   uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadEightZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                                      char* hex) {
    return kUnsupported;
  }
  virtual Result WriteEightZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                    const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteEightZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                                       const char* hex) {
    return kUnsupported;
  }
  // Presents a code of 3 bytes. What `option` means is up to the firmware.
  virtual Result VerifyEightZoneCardCode(Handle, uint8_t zone, uint8_t option,
                                         const uint8_t* code) {
    return kUnsupported;
  }
  virtual Result VerifyEightZoneCardCodeHex(Handle, uint8_t zone, uint8_t option, const char* hex) {
    return kUnsupported;
  }
  // Each sends 8 bytes.
  virtual Result SendEightZoneCardKey1806(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result SendEightZoneCardKey1806Hex(Handle, const char* hex) { return kUnsupported; }
  virtual Result SendEightZoneCardKey1807(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result SendEightZoneCardKey1807Hex(Handle, const char* hex) { return kUnsupported; }
  virtual Result RunEightZoneCard1808(Handle, int) { return kUnsupported; }
  virtual Result ReadEightZoneCard1809(Handle, uint8_t* value) { return kUnsupported; }

  // ---- Three-zone cards (r70) ----

  virtual Result CheckThreeZoneCard(Handle) { return kUnsupported; }
  virtual Result PowerOffThreeZoneCard(Handle) { return kUnsupported; }
  // Zones 0 to 3 have 64 bytes. Room: `length`.
  virtual Result ReadThreeZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                   uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadThreeZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                                      char* hex) {
    return kUnsupported;
  }
  virtual Result WriteThreeZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                    const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteThreeZoneCardHex(Handle, uint8_t zone, int32_t offset, int32_t length,
                                       const char* hex) {
    return kUnsupported;
  }
  // Presents a code of 3 bytes. What `option` means is up to the firmware.
  virtual Result VerifyThreeZoneCardCode(Handle, uint8_t zone, uint8_t option,
                                         const uint8_t* code) {
    return kUnsupported;
  }
  virtual Result VerifyThreeZoneCardCodeHex(Handle, uint8_t zone, uint8_t option, const char* hex) {
    return kUnsupported;
  }
  // Each sends 8 bytes.
  virtual Result SendThreeZoneCardKey1906(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result SendThreeZoneCardKey1906Hex(Handle, const char* hex) { return kUnsupported; }
  virtual Result SendThreeZoneCardKey1907(Handle, const uint8_t* key) { return kUnsupported; }
  virtual Result SendThreeZoneCardKey1907Hex(Handle, const char* hex) { return kUnsupported; }
  virtual Result RunThreeZoneCard1908(Handle, int) { return kUnsupported; }
  virtual Result ReadThreeZoneCard1909(Handle, uint8_t* value) { return kUnsupported; }

  // r70: sends `*value` and replaces it with the reader's.
  virtual Result RunCmd042B(Handle, uint8_t mode, uint32_t* value) { return kUnsupported; }
  // r70. Room: 2045.
  virtual Result ReadCmd042C(Handle, int* out_length, uint8_t* out) { return kUnsupported; }

  // ---- The reader's user memory ----

  // It also holds the application's area and the library's own fields. Room: `length`.
  virtual Result ReadUserMemory(Handle, int16_t address, int16_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteUserMemory(Handle, int16_t address, int16_t length, const uint8_t* data) {
    return kUnsupported;
  }

  // r70.
  virtual Result RunCmd0F01(Handle) { return kUnsupported; }
  // r70. Room: 2046.
  virtual Result ReadText0F13(Handle, char* out) { return kUnsupported; }

  // r70 only.
  virtual Result SetCmd2200(Handle, uint8_t value) { return kUnsupported; }
  virtual Result GetCmd2200(Handle, uint8_t* out) { return kUnsupported; }

  // r70: hands out nothing when `b` is 0. May take 20 seconds. Room of each field: 4085.
  virtual Result ReadFourFields042D(Handle, uint8_t a, uint8_t b, int* length1, uint8_t* field1,
                                    int* length2, uint8_t* field2, int* length3, uint8_t* field3,
                                    int* length4, uint8_t* field4) {
    return kUnsupported;
  }

  // Shows a text. r70 sends nothing for the empty one.
  virtual Result ShowTextAtPosition(Handle, uint8_t line, uint8_t column, uint8_t attribute,
                                    const char* text) {
    return kUnsupported;
  }

  // r70. Room: 2046.
  virtual Result ReadText051A(Handle, uint8_t value, char* out) { return kUnsupported; }
  // r70: at most 2044 characters.
  virtual Result WriteText051B(Handle, uint8_t value, const char* text) { return kUnsupported; }

  // r70: a further area of the reader's memory. Room: `length`.
  virtual Result ReadBlock0F36(Handle, int32_t address, int32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteBlock0F35(Handle, int32_t address, int32_t length, const uint8_t* data) {
    return kUnsupported;
  }

  // A k5 reader only learns whether `value` is 0.
  virtual Result SetCmd2703(Handle, uint8_t value) { return kUnsupported; }

  // r70: a further area of the reader's memory. Room: `length`.
  virtual Result ReadBlock0504(Handle, int32_t address, int32_t length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result WriteBlock0505(Handle, int32_t address, int32_t length, const uint8_t* data) {
    return kUnsupported;
  }

  virtual Result Reserved725(Handle, int, int, int) { return kUnsupported; }
  virtual Result Reserved726(Handle, int, int, int) { return kUnsupported; }
  virtual Result Reserved727(Handle, int, int, int, int, int, int, int) { return kUnsupported; }
  virtual Result Reserved728(Handle) { return kUnsupported; }

  // ---- Commands 0x0Dxx (r70) ----

  // Room: `length`.
  virtual Result ReadCmd0D00(Handle, uint8_t value, uint8_t length, uint8_t* out) {
    return kUnsupported;
  }

  virtual Result WriteCmd0D01(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteCmd0D02(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
    return kUnsupported;
  }
  // Room of each field: 255.
  virtual Result ReadThreeFields0D03(Handle, uint8_t value, uint8_t* length1, uint8_t* field1,
                                     uint8_t* length2, uint8_t* field2, uint8_t* length3,
                                     uint8_t* field3) {
    return kUnsupported;
  }

  virtual Result WriteCmd0D04(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result WriteCmd0D05(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
    return kUnsupported;
  }
  // The fields are terminated. 1 for the status 0x0705, 2 for 0x0703, -1 for any other refusal.
  // Room of each field: 256.
  virtual Result ReadThreeFields0D06(Handle, uint8_t value, uint8_t* length1, uint8_t* field1,
                                     uint8_t* length2, uint8_t* field2, uint8_t* length3,
                                     uint8_t* field3) {
    return kUnsupported;
  }
  // An exchange in the selected contact seat, which may take a minute. Room: 2045.
  virtual Result ExchangeCmd0D07(Handle, uint8_t value, int length, const uint8_t* data,
                                 uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  // Room of each: 2043.
  virtual Result ExchangeCmd0D08(Handle, uint8_t value, uint16_t length, const uint8_t* data,
                                 uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ReadCmd0D09(Handle, uint8_t value, uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }

  // r70: one ISO/IEC 15693 frame to the card, and its response with the flags. Room: 2043.
  virtual Result TransceiveIso15693(Handle, uint16_t wait_ms, const uint8_t* frame, uint16_t length,
                                    uint8_t* answer, uint32_t* answer_length) {
    return kUnsupported;
  }

  // r70: both send `*value` and replace it with the reader's.
  virtual Result SetCmd0465(Handle, uint16_t* value, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                            uint8_t e, uint8_t f) {
    return kUnsupported;
  }
  virtual Result GetCmd0466(Handle, uint16_t* value, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* d,
                            uint8_t* e, uint8_t* f) {
    return kUnsupported;
  }

  // ---- Bulk transfers ----
  //
  // Over USB, the answer of a k5 reader holds at most 2040 bytes.

  // Each may take a minute. A request holds 102393 bytes or 25599 values; on k5, whose long frame
  // has a 16-bit length, 65530 bytes or 16383 values. Over USB a k5 reader can answer with no more
  // than 510 values or 2036 bytes. With null for `values` only their count is handed out.
  // Room: 25599 values.
  virtual Result SendBlockGetValues0F37(Handle, int length, const uint8_t* data, int* count,
                                        int32_t* values) {
    return kUnsupported;
  }
  // A `count` below 1 sends no values. Room: 102393.
  virtual Result SendValuesGetBlock0F38(Handle, int count, const int32_t* values, int* out_length,
                                        uint8_t* out) {
    return kUnsupported;
  }

  // ---- Objects on a sub-channel of an r70 reader's display ----

  // Any record of up to 8188 bytes. Room: 8188.
  virtual Result ExchangeDisplay080F(Handle, uint8_t channel, uint32_t length, const uint8_t* data,
                                     uint32_t* out_length, uint8_t* out) {
    return kUnsupported;
  }
  // Operations on the object `id`; -1 when the answer is about another.
  virtual Result RunDisplay080FOp00(Handle, uint8_t channel, uint32_t id, uint32_t value,
                                    uint32_t* result) {
    return kUnsupported;
  }
  virtual Result RunDisplay080FOp01(Handle, uint8_t channel, uint32_t id, uint32_t value1,
                                    uint32_t value2, uint32_t* result) {
    return kUnsupported;
  }
  // Sends `*value` and `*length` bytes; the answer replaces both numbers.
  virtual Result WriteDisplay080FOp02(Handle, uint8_t channel, uint32_t id, uint32_t* value,
                                      uint32_t* length, const uint8_t* data) {
    return kUnsupported;
  }
  virtual Result GetDisplay080FOp81(Handle, uint8_t channel, uint32_t id, uint32_t value,
                                    uint32_t* result1, uint32_t* result2) {
    return kUnsupported;
  }
  // Sends `*value` and asks for `*length` bytes; the answer replaces both numbers. Room: `*length`.
  virtual Result ReadDisplay080FOp82(Handle, uint8_t channel, uint32_t id, uint32_t* value,
                                     uint32_t* length, uint8_t* out) {
    return kUnsupported;
  }

  // r70: activates a card of the reader's kind 12 and hands out its two fields. Rooms: 255.
  virtual Result ReadRecord0443Kind12(Handle, uint8_t* length1, uint8_t* data1, uint8_t* length2,
                                      uint8_t* data2) {
    return kUnsupported;
  }

  // r70. Room: 2043.
  virtual Result ExchangeCmd043A(Handle, int length, const uint8_t* data, int* out_length,
                                 uint8_t* out) {
    return kUnsupported;
  }

  // r70: the wait is rounded up to seconds, at most 255. Room: 2045.
  virtual Result WaitDataCmd0716(Handle, uint8_t value, int wait_ms, int* out_length,
                                 uint8_t* out) {
    return kUnsupported;
  }

  // r70: EncryptPinBlock with a, b, c of 0, 0, 1. Room: 255.
  virtual Result EncryptPinBlockFixedKey(Handle, uint8_t spare, uint8_t pan_length, const char* pan,
                                         uint8_t pin_length, const char* pin, uint8_t* out_length,
                                         uint8_t* out) {
    return kUnsupported;
  }

  // r70. Room of each: 2045.
  virtual Result ExchangeCmd0F41(Handle, uint8_t value, const uint8_t* data, int length,
                                 uint8_t* out, int* out_length) {
    return kUnsupported;
  }
  virtual Result ExchangeCmd0F42(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                 uint8_t* out, int* out_length) {
    return kUnsupported;
  }

  // r70. Room: 2046.
  virtual Result ReadText2900(Handle, uint16_t index, char* out) { return kUnsupported; }

  // ---- Commands 0x262x (r70) ----

  virtual Result SendCmd2620(Handle, uint8_t a, uint8_t b, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }
  // Texts of up to 255 characters.
  virtual Result SendStrings2621(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                                 uint32_t value, const char* text1, uint16_t number,
                                 const char* text2, const char* text3, const char* text4) {
    return kUnsupported;
  }

  virtual Result RunCmd2622(Handle, uint8_t a, uint8_t b) { return kUnsupported; }
  virtual Result RunCmd2623(Handle, uint8_t a, uint8_t b) { return kUnsupported; }
  virtual Result SendCmd2625(Handle, uint8_t value, const uint8_t* data, uint32_t length) {
    return kUnsupported;
  }
  // Sends `*b` and replaces it with the reader's. Room: 1 and 2044.
  virtual Result ReadCmd2626(Handle, uint8_t a, uint8_t* b, uint8_t* out, uint32_t* out_length) {
    return kUnsupported;
  }

  // r70: stores the first 32 characters of a text. 1 for a refusal.
  virtual Result WriteText0F11(Handle, const char* text) { return kUnsupported; }
  // r70: that text, without spaces at its end. 1 for a refusal. Room: 2046.
  virtual Result ReadText0F12(Handle, char* out) { return kUnsupported; }

  // r70: StartMagRead, with the flag sent along when it is 1.
  virtual Result StartMagReadWithFlag(Handle, uint8_t flag) { return kUnsupported; }
  // r70: as ReadMagThreeFields. Rooms: 256.
  virtual Result ReadMagTwelveFields(Handle, char* field1, uint32_t* length1, char* field2,
                                     uint32_t* length2, char* field3, uint32_t* length3,
                                     char* field4, uint32_t* length4, char* field5,
                                     uint32_t* length5, char* field6, uint32_t* length6,
                                     char* field7, uint32_t* length7, char* field8,
                                     uint32_t* length8, char* field9, uint32_t* length9,
                                     char* field10, uint32_t* length10, char* field11,
                                     uint32_t* length11, char* field12, uint32_t* length12) {
    return kUnsupported;
  }

  // r70. Room: 2045.
  virtual Result ReadCmd0912(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t* out,
                             uint32_t* out_length) {
    return kUnsupported;
  }
  // r70.
  virtual Result RunCmd0913(Handle, uint8_t value) { return kUnsupported; }

  // r70: commands 0x29xx to 0x30xx.
  virtual Result SetCmd3002(Handle, uint8_t a, uint8_t b, uint32_t c, uint32_t d) {
    return kUnsupported;
  }
  virtual Result GetFourWords2A00(Handle, uint16_t* a, uint16_t* b, uint16_t* c, uint16_t* d) {
    return kUnsupported;
  }
  virtual Result SetCmd2901(Handle, uint16_t a, uint8_t b) { return kUnsupported; }
  virtual Result SetCmd2902(Handle, uint16_t a, uint8_t b) { return kUnsupported; }
  virtual Result RunCmd2903(Handle, uint8_t value) { return kUnsupported; }

  // ---- The citizen card ----

  // The card number as 16 hex digits, empty unless the contactless chip gives it, and the type:
  //   "11"  marked in its social-security application   "07"  no contact chip
  //   "01"  issued in province 33                       "08"  in its city 3301, contact chip only
  //   "09"  issued elsewhere                            ""    the contact chip does not tell
  // -1 when neither chip answers. Rooms: 17 and 3.
  virtual Result ClassifyCitizenCard(Handle, char* card_number, char* type_code) {
    return kUnsupported;
  }
  // The payment application's 8-byte answer to a challenge of 8 bytes, both in hex; the empty text
  // on failure. kNoCard when no card answers. Room: 17.
  virtual Result CitizenInternalAuth(Handle, const char* challenge_hex, char* response_hex) {
    return kUnsupported;
  }

  // FrameProtocol::Transceive on the caller's own bytes, through the reader's framing (mode ""),
  // none ("raw") or, on k5, the long one ("k5l"). Room: the larger of `length` and `max_answer`.
  virtual int TransceiveMode(Handle, const char* mode, uint8_t* buffer, int length, int max_answer,
                             int timeout_ms) {
    return kUnsupported;
  }

  // r70: at most 4090 bytes in all. May take 10 seconds.
  virtual Result SendCmd0E00(Handle, const uint8_t* data1, uint8_t length1, const uint8_t* data2,
                             uint16_t length2) {
    return kUnsupported;
  }
  // r70.
  virtual Result RunCmd2904(Handle, uint8_t a, uint8_t b) { return kUnsupported; }
  // r70: a setting. SetByte3011 pauses 500 ms once the reader has accepted it.
  virtual Result GetByte3010(Handle, uint8_t* out) { return kUnsupported; }
  virtual Result SetByte3011(Handle, uint8_t value) { return kUnsupported; }

  // r70: an exchange with the contact seat, which has 60 seconds. Room: 2048.
  virtual Result ExchangeCmd0309(Handle, uint8_t value, int length, const uint8_t* data,
                                 int* out_length, uint8_t* out) {
    return kUnsupported;
  }
  virtual Result ExchangeCmd0309Hex(Handle, uint8_t value, int length, const char* hex,
                                    int* out_length, char* out_hex) {
    return kUnsupported;
  }

  // r70: the bulk transfers by two further commands. Room: 25599 values, and 102393.
  virtual Result SendBlockGetValues0F43(Handle, int length, const uint8_t* data, int* count,
                                        int32_t* values) {
    return kUnsupported;
  }
  virtual Result SendValuesGetBlock0F44(Handle, int count, const int32_t* values, int* out_length,
                                        uint8_t* out) {
    return kUnsupported;
  }

  // r70: sends `*a` and `*b` and replaces them with the reader's. Waits `wait` units of 100 ms. At
  // most 8183 bytes in. Room: 8185.
  virtual Result ExchangeCmd2B00(Handle, uint16_t wait, uint8_t* a, uint8_t* b, int length,
                                 const uint8_t* data, int* out_length, uint8_t* out) {
    return kUnsupported;
  }
};

inline ReaderDevice::~ReaderDevice() = default;

// NOLINTEND(misc-unused-parameters)
#pragma GCC diagnostic pop

}  // namespace sdtapi
