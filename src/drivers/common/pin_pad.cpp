// The command set of the PIN pad. Most requests are ESC, a command byte, parameters and CR LF.
#include <optional>

#include "drivers/common/common_device.h"
#include "foundation/os/clock.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

constexpr size_t kLongestMessage = 255;

// The seconds that the pad is given.
constexpr uint8_t kShortWait = 5;
constexpr uint8_t kLongWait = 20;

// The pad's codes.
constexpr uint8_t kAcknowledged = 0xAA;
constexpr uint8_t kBusy = 0xBB;
constexpr uint8_t kTextCancelled = 0x08;
constexpr uint8_t kPinCancelled = 'U';
constexpr uint8_t kPinRejected = 'f';
constexpr uint8_t kPinEmpty = 'w';

constexpr uint8_t kDefaultTextEntry = 0x82;
constexpr size_t kBlockSize = 8;

Packet escaped(uint8_t command, Data parameters = ByteView()) {
  return Packet(kLongestMessage).U8(0x1B, command).Bytes(parameters).U8('\r', '\n');
}

// Each byte as two characters from '0' to '?', so that none can be taken for ESC, CR or LF.
Packet nibbles(Data data) {
  Packet characters;
  for (const uint8_t byte : data.view()) characters.U8('0' | byte >> 4, '0' | (byte & 0x0F));
  return characters.Require(data.ok());
}

uint8_t nibble_or_zero(uint8_t character) { return character >> 4 == 3 ? character : '0'; }

// The code that a reply of a single byte is.
std::optional<uint8_t> code_of(const Reply& reply) {
  if (reply.result() != kOk || reply.remaining() != 1) return std::nullopt;
  return reply.Peek().front();
}

Result hand_out_text(const Reply& reply, char* text) {
  if (reply.result() != kOk) return reply.result();
  return hand_out(bytes_of(up_to_nul(text_of(reply.Peek()))), text);
}

Result hand_out_block(Reply reply, char* hex) {
  return reply.Into(Fixed(kBlockSize, Sink::Hex(hex)));
}

Result hand_out_pin(Reply reply, char* hex) {
  const std::optional<uint8_t> code = code_of(reply);
  if (code == kPinCancelled) return kEntryCancelled;
  if (code == kPinRejected) return kEntryRejected;
  if (code == kPinEmpty) return hand_out(Packet().Fill(0, kBlockSize), Sink::Hex(hex));
  return hand_out_block(std::move(reply), hex);
}

}  // namespace

// ---- Exchanges ----

Reply CommonDevice::AskPad(uint8_t wait, Data request, int pause_ms) {
  if (!request.ok()) return Reply(kFailed);
  if (pause_ms > 0) sleep_ms(pause_ms);
  Reply reply = PadChannel(wait, request);
  reply.Require(reply.remaining() <= kLongestMessage);
  return reply;
}

// For a request that waits for the customer's keys.
Reply CommonDevice::AskPadForEntry(uint8_t wait, Data request) {
  Reply reply = AskPad(wait, request);
  const auto refusal = PadRules().codes_as_status ? reply.status().value_or(0) : kEntryTimedOut;
  return std::move(reply).RefusedAs(static_cast<Result>(refusal));
}

// The reply past the pad's acknowledgement; it fails when there is none.
Reply CommonDevice::Acknowledged(Reply reply) const {
  if (!PadRules().codes_as_status) reply.Require(reply.U8() == kAcknowledged);
  return reply;
}

Result CommonDevice::TellPad(uint8_t wait, Data request) {
  return Acknowledged(AskPad(wait, request)).result();
}

Result CommonDevice::PinPadTransceive(Handle, uint8_t wait, uint8_t length, const uint8_t* data,
                                      uint8_t* out_length, uint8_t* out) {
  return AskPad(wait, {data, length}, 0).Into(Rest(out, out_length));
}

// ---- Settings and keys ----

Result CommonDevice::PinPadReadTextF8(Handle, char* text) {
  return hand_out_text(AskPad(kShortWait, escaped(0xF8)), text);
}

Result CommonDevice::PinPadReadText60(Handle, char* text) {
  return hand_out_text(AskPad(kShortWait, escaped(0x60)), text);
}

Result CommonDevice::PinPadWriteMasked61(Handle, const char* text) {
  const ByteView mask = PadRules().mask;
  const ByteView characters = bytes_of(text_within(text, mask.size() + 1));
  return TellPad(kShortWait, escaped(0x61, Packet().Masked(characters, mask)));
}

Result CommonDevice::PinPadRunFD(Handle, uint8_t value) {
  return TellPad(kLongWait, escaped(0xFD, Packet().U8(value)));
}

Result CommonDevice::PinPadRunR(Handle) { return TellPad(kLongWait, escaped('R')); }

Result CommonDevice::PinPadSetKeyLength(Handle, uint8_t type) {
  const Result result = TellPad(kShortWait, escaped('P', type == 2 ? "01" : "00"));
  if (result == kOk && (type == 1 || type == 2)) pad_key_size_ = type * kBlockSize;
  return result;
}

Result CommonDevice::PinPadLoadKeyM(Handle, uint8_t index, const uint8_t* value1,
                                    const uint8_t* value2) {
  const Packet key = Packet().U8(index).Bytes(value1, pad_key_size_).Bytes(value2, pad_key_size_);
  return TellPad(kShortWait, escaped('M', nibbles(key)));
}

Result CommonDevice::PinPadLoadKeyS(Handle, uint8_t a, uint8_t b, const uint8_t* value) {
  return TellPad(kShortWait, escaped('S', nibbles(Packet().U8(a, b).Bytes(value, pad_key_size_))));
}

Result CommonDevice::PinPadRunA(Handle, uint8_t a, uint8_t b) {
  return TellPad(kShortWait, escaped('A', nibbles(Packet().U8(a, b))));
}

Result CommonDevice::PinPadRunN(Handle, uint8_t a) {
  return TellPad(kShortWait, escaped('N', nibbles(Packet().U8(a))));
}

Result CommonDevice::PinPadSendTextD(Handle, uint8_t number, uint8_t offset, const char* text,
                                     uint8_t wait) {
  constexpr size_t kTextEnd = 15;
  const Data characters(text);
  if (offset + characters.size() > kTextEnd) return kFailed;
  return TellPad(wait, escaped('D', Packet().U8('0' + number).Bytes(characters)));
}

// ---- Entries ----

Result CommonDevice::PinPadReadTextA182(Handle handle, char* text) {
  return PinPadReadTextA1(handle, text, kDefaultTextEntry, kLongWait);
}

Result CommonDevice::PinPadReadTextA1(Handle, char* text, uint8_t sub, uint8_t wait) {
  const uint8_t entry = sub >> 4 == 8 ? sub : kDefaultTextEntry;
  const Reply reply = AskPadForEntry(wait, Packet().Bytes(PadRules().text_entry_prefix).U8(entry));
  if (!PadRules().codes_as_status && code_of(reply) == kTextCancelled) return kEntryCancelled;
  return hand_out_text(reply, text);
}

Result CommonDevice::PinPadReadPinF01(Handle, char* hex) {
  Reply reply = AskPadForEntry(kLongWait, escaped('F', "01"));
  if (!PadRules().codes_as_status && code_of(reply) == kPinCancelled) return kEntryCancelled;
  return hand_out_block(std::move(reply), hex);
}

Result CommonDevice::PinPadReadPinF(Handle, char* hex, uint8_t digit1, uint8_t digit2,
                                    uint8_t wait) {
  const Packet parameters = Packet().U8(nibble_or_zero(digit1), nibble_or_zero(digit2));
  return hand_out_pin(AskPadForEntry(wait, escaped('F', parameters)), hex);
}

Result CommonDevice::PinPadReadPinI(Handle, char* hex, uint8_t digit1, uint8_t digit2,
                                    const char* field, uint8_t wait) {
  constexpr size_t kFieldSize = 12;
  const ByteView characters = bytes_of(text_within(field, kFieldSize));
  if (characters.size() != kFieldSize) return kFailed;
  const Packet parameters =
      Packet().U8(nibble_or_zero(digit1), nibble_or_zero(digit2)).Bytes(characters);
  return hand_out_pin(AskPadForEntry(wait, escaped('I', parameters)), hex);
}

// ---- Data ----

Result CommonDevice::PinPadExchangeH(Handle, uint8_t number, const char* hex, char* out_hex) {
  const Data digits(hex);
  if (!digits.ok() || digits.size() % (2 * kBlockSize) != 0) return kFailed;
  const Packet request = escaped('H', Packet().U8('0' + number).Hex(hex, digits.size() / 2));
  return hand_out_block(AskPad(kShortWait, request, 0), out_hex);
}

Result CommonDevice::PinPadExchangeHE(Handle, uint8_t length, const uint8_t* data, char* out_hex,
                                      uint8_t flag) {
  if (flag > 1) return kFailed;
  return AskPad(kShortWait, escaped(flag == 0 ? 'H' : 'E', {data, length}), 0)
      .Into(Rest(Sink::Hex(out_hex)));
}

Result CommonDevice::PinPadExchangeG(Handle, uint8_t length, const uint8_t* data, char* out_hex) {
  return AskPad(kShortWait, escaped('G', {data, length}), 0).Into(Fixed(4, Sink::Hex(out_hex)));
}

Result CommonDevice::PinPadRunDA00(Handle) {
  return TellPad(kShortWait, escaped(0xDA, Packet().U8(0)));
}

Result CommonDevice::PinPadReadDA01(Handle, int* total, uint8_t* out) {
  constexpr size_t kFullPiece = 127;  // any other length marks the last one
  if (!total || !out) return kFailed;
  sleep_ms(200);
  size_t collected = 0;
  for (size_t piece = kFullPiece; piece == kFullPiece; collected += piece) {
    Reply reply = AskPad(kShortWait, escaped(0xDA, Packet().U8(1)), PadRules().piece_pause_ms);
    if (PadRules().codes_as_status && reply.result() == kRefused) break;
    const Sink rest = Sink(out + collected).AtMost(kPinPadDataRoom - collected);
    if (const Result result = reply.Into(Rest(rest, &piece)); result != kOk) return result;
  }
  if (collected == 0) return kFailed;
  *total = static_cast<int>(collected);
  return kOk;
}

Result CommonDevice::PinPadRunDA02(Handle) {
  for (int tries = 0; tries < kPinPadBusyTries; ++tries) {
    Reply reply = AskPad(kShortWait, escaped(0xDA, Packet().U8(2)));
    const bool busy = PadRules().codes_as_status
                          ? reply.status() == kBusy
                          : reply.result() == kOk && ByteReader(reply.Peek()).U8() == kBusy;
    if (!busy) return Acknowledged(std::move(reply)).result();
  }
  return kFailed;
}

Result CommonDevice::PinPadExchange0B01(Handle, uint8_t sub, int* out_length, uint8_t* out) {
  Reply reply = Acknowledged(AskPad(kShortWait, Packet().U16(0x2B03, 0x0B01).U8(sub)));
  reply.Require(sub <= 3);
  return reply.Into(Match16(0), Fixed(sub == 3 ? 1 : 4, out, out_length));
}

Result CommonDevice::PinPadSend0B02(Handle, uint32_t length, const uint8_t* data) {
  const Packet request = Packet(kLongestMessage).U16(0x2B03, 0x0B02).Counted32(data, length);
  return Acknowledged(AskPad(kLongWait, request)).Into(Match16(0));
}

}  // namespace sdtapi
