// The identity-card security module. Its frames travel inside reader command 0x0424:
//
//   request: preamble, length (2), command (2), data, check
//   answer:  preamble, length (2), status (3), data, check
//
// The length counts what follows it; the check is the XOR from the length on.
#include <array>
#include <cstdio>

#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

constexpr uint16_t kFindCard = 0x2001;
constexpr uint16_t kSelectCard = 0x2002;
constexpr uint16_t kReadTextAndPhoto = 0x3001;
constexpr uint16_t kReadAddress = 0x3003;
constexpr uint16_t kReadWithFingerprint = 0x3010;
constexpr uint16_t kReadModuleNumber = 0x12FF;

constexpr std::array<uint8_t, 5> kPreamble{0xAA, 0xAA, 0xAA, 0x96, 0x69};
constexpr std::array<uint8_t, 3> kCardFound{0x00, 0x00, 0x9F};
constexpr std::array<uint8_t, 3> kCommandDone{0x00, 0x00, 0x90};

constexpr size_t kReaderPrefixSize = 2;  // ahead of the module's answer; of no meaning to the host
constexpr size_t kLengthSize = 2;
constexpr size_t kAddressSize = 70;

constexpr size_t kRequestRoom = 8196;
constexpr size_t kAnswerRoom = 8192;
constexpr size_t kCardDataRoom = 4096;

// Whether a step of a card read brought an answer to go on with.
bool succeeded(const Reply& reply) {
  return reply.result() == kOk && reply.remaining() <= kCardDataRoom;
}

struct BlockLengths {
  // Reads the lengths that lead the answer to a read command.
  BlockLengths(ByteReader& answer, bool with_fingerprint)
      : text(answer.U16()), photo(answer.U16()), fingerprint(with_fingerprint ? answer.U16() : 0) {}

  bool Fit() const {
    return text <= kTextRoom && photo <= kPhotoRoom && fingerprint <= kFingerprintRoom;
  }

  size_t text;
  size_t photo;
  size_t fingerprint;
};

}  // namespace

Reply R70Device::SendSamFrame(uint16_t command, Data data) {
  Packet frame(kRequestRoom);
  frame.Bytes(kPreamble).U16(data.size() + 3, command).Bytes(data).XorCheck(kPreamble.size());
  return Command(0x0424, kRequestRoom).Bytes(frame).AnswerRoom(kAnswerRoom).Run();
}

// The reply holds the module's data alone, and fails unless its frame and status were right.
Reply R70Device::SamCommand(uint16_t command, Data data) {
  Reply reply = SendSamFrame(command, data);
  reply.Take(kReaderPrefixSize);
  reply.Expect(kPreamble);
  reply.Narrow(kLengthSize + ByteReader(reply.Peek()).U16());
  reply.Require(xor_check(reply.Peek()) == 0);
  reply.Take(kLengthSize);
  reply.Expect(command == kFindCard ? kCardFound : kCommandDone);
  reply.Narrow(std::ssize(reply.Peek()) - 1);
  return reply;
}

Result R70Device::SendSamCommand(Handle, uint16_t command, int length, const uint8_t* data,
                                 int* out_length, uint8_t* out) {
  return SamCommand(command, {data, length}).Into(Rest(out, out_length));
}

bool R70Device::FindAndSelectIdCard() {
  Reply found = SamCommand(kFindCard);
  if (!succeeded(found) || found.Into(Match32(0)) != kOk) return false;
  Reply selected = SamCommand(kSelectCard);
  return succeeded(selected) && selected.Into(Match32(0), Match32(0)) == kOk;
}

Result R70Device::SamAReadCardInfo(Handle, int flags, int* text_length, uint8_t* text,
                                   int* photo_length, uint8_t* photo, int* fingerprint_length,
                                   uint8_t* fingerprint, int* extra_length, uint8_t* extra) {
  if (!text_length || !photo_length || !fingerprint_length || !extra_length) return kFailed;
  if (!FindAndSelectIdCard()) return kFailed;
  *text_length = *photo_length = *fingerprint_length = *extra_length = 0;

  bool read = false;
  if ((flags & kReadHolder) != 0) {
    // Older modules know only the read without the fingerprint.
    for (const uint16_t command : {kReadWithFingerprint, kReadTextAndPhoto}) {
      Reply reply = SamCommand(command);
      if (reply.result() != kOk) continue;
      const bool usable = succeeded(reply);
      const BlockLengths lengths(reply, command == kReadWithFingerprint);
      if (!lengths.Fit()) return kFailed;
      if (!usable) continue;
      read = reply.Into(Fixed(lengths.text, text, text_length),
                        Fixed(lengths.photo, photo, photo_length),
                        Fixed(lengths.fingerprint, fingerprint, fingerprint_length)) == kOk;
      break;
    }
  }
  if ((flags & kReadAppendedAddress) != 0) {
    Reply reply = SamCommand(kReadAddress);
    if (succeeded(reply) && reply.Into(Fixed(kAddressSize, extra, extra_length)) == kOk)
      read = true;
  }
  return read ? kOk : kFailed;
}

Result R70Device::SamAReadSerialNumber(Handle, char* out) {
  std::array<uint16_t, 2> words{};
  std::array<uint32_t, 3> longs{};
  Reply reply = SamCommand(kReadModuleNumber);
  for (uint16_t& part : words) part = reply.U16(ByteOrder::kLittleEndian);
  for (uint32_t& part : longs) part = reply.U32(ByteOrder::kLittleEndian);
  if (reply.result() != kOk || !out) return kFailed;
  std::snprintf(out, kModuleNumberRoom, "%02u.%02u-%08u-%010u-%010u", words[0], words[1], longs[0],
                longs[1], longs[2]);
  return kOk;
}

// Only the reader's statuses count here; the module's frames are taken as they come.
Result R70Device::ReadIdCardFingerprintHex(Handle, int* out_length, char* out) {
  if (!out_length) return kFailed;
  for (const uint16_t command : {kFindCard, kSelectCard}) {
    if (const Result result = SendSamFrame(command).result(); result != kOk) return result;
  }
  Reply reply = SendSamFrame(kReadWithFingerprint);
  reply.Take(kReaderPrefixSize + kPreamble.size() + kLengthSize + kCommandDone.size());
  const BlockLengths lengths(reply, true);
  const Result result =
      reply.Into(Skip(lengths.text + lengths.photo),
                 Fixed(lengths.fingerprint, Sink::Hex(out).AtMost(kFingerprintRoom)));
  if (result == kOk) *out_length = static_cast<int>(2 * lengths.fingerprint);
  return result;
}

}  // namespace sdtapi
