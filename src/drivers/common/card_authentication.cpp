// Three-pass authentications. The card sends its random number RndB enciphered; the host answers
// with its own, RndA, and with RndB rotated; the card answers with RndA rotated. Each side has then
// shown that it holds the key.
#include <algorithm>
#include <array>

#include "drivers/common/card_exchange.h"
#include "drivers/common/common_device.h"
#include "drivers/common/type_a_layout.h"
#include "foundation/aes.h"
#include "foundation/des.h"
#include "foundation/os/random.h"
#include "foundation/secret.h"

namespace sdtapi {
namespace {

constexpr uint8_t kWaitUnits = 7;
constexpr size_t kDesKeySize = DesKey::extent;
constexpr size_t kKeySize = 16;  // of triple-DES and of AES
constexpr size_t kMacSize = AesMac().size();
constexpr size_t kMostBlocks = 15;  // that fit a command or an answer of 255 bytes

// The first byte of a card's answer.
constexpr uint8_t kDesDone = 0x00;
constexpr uint8_t kDesGoOn = 0xAF;
constexpr uint8_t kAesDone = 0x90;

// Numbers of AES keys.
constexpr uint16_t kFirstSectorKey = 0x4000;
constexpr uint16_t kLevel2SwitchKey = 0x9002;
constexpr uint16_t kLevel3SwitchKey = 0x9003;
constexpr uint16_t kLevel1Key = 0x9004;

using DesNonce = Secret<sizeof(DesBlock)>;
using AesNonce = Secret<kAesBlockSize>;

Packet card_fields() { return Packet().Order(ByteOrder::kLittleEndian); }

template <size_t kSize>
Secret<kSize> rotated_left(Secret<kSize> nonce) {
  std::rotate(nonce.begin(), nonce.begin() + 1, nonce.end());
  return nonce;
}

DesNonce xored(DesNonce block, const DesBlock& mask) {
  xor_with(block, mask);
  return block;
}

template <size_t kSize>
Result check_proof(ByteView proof, const Secret<kSize>& rnd_a) {
  return secrets_equal(proof, rotated_left(rnd_a)) ? kOk : kFailed;
}

// The way to a card: in the blocks of ISO/IEC 14443-4, or in bare frames.
class CardLink {
 public:
  static CardLink InBlocks(CommonDevice& device) { return {device, true}; }
  static CardLink InFrames(CommonDevice& device) { return {device, false}; }

  Reply Exchange(Data command) const {
    if (in_blocks_) return device_.ExchangeNativeCommand(command, kWaitUnits);
    return ask_card(device_, &ReaderDevice::ExchangeCardFrame, command, UINT8_MAX, kWaitUnits);
  }

  // The answer after its status. Another status than success is the result, negated; but 0, which
  // would then read as kOk, gives kFailed.
  Reply AesCommand(Data command) const {
    Reply answer = Exchange(command);
    const uint8_t status = answer.U8();
    if (answer.result() != kOk || status == kAesDone) return answer;
    return Reply(status == 0 ? kFailed : static_cast<Result>(-status));
  }

 private:
  CardLink(CommonDevice& device, bool in_blocks) : device_(device), in_blocks_(in_blocks) {}

  CommonDevice& device_;
  bool in_blocks_;
};

class AesHandshake {
 public:
  explicit AesHandshake(AesKey key) : key_(key) {}

  // Both exchanges. The card's second answer, still unchecked, is deciphered into `answer`.
  Result Run(const CardLink& card, Data opening, ByteSpan answer) {
    if (!fill_random(rnd_a_)) return kFailed;
    Result result = card.AesCommand(opening).Into(Fixed(rnd_b_));
    if (result != kOk) return result;
    aes_cbc(Cipher::kDecrypt, rnd_b_, key_);

    Secret<2 * kAesBlockSize> token;
    std::ranges::copy(rotated_left(rnd_b_), std::ranges::copy(rnd_a_, token.begin()).out);
    aes_cbc(Cipher::kEncrypt, token, key_);
    result = card.AesCommand(Packet().U8(0x72).Bytes(token)).Into(Fixed(answer));
    aes_cbc(Cipher::kDecrypt, answer, key_);
    return result;
  }

  Result Check(ByteView proof) const { return check_proof(proof, rnd_a_); }

  AesNonce CipherKey() const { return DeriveKey(11, 4, 0x11); }
  AesNonce MacKey() const { return DeriveKey(7, 0, 0x22); }

 private:
  // Five bytes of RndA and five of RndB from `copied` on, five of their XOR from `mixed` on.
  AesNonce DeriveKey(size_t copied, size_t mixed, uint8_t label) const {
    AesNonce derived;
    for (size_t i = 0; i < 5; ++i) {
      derived[i] = rnd_a_[copied + i];
      derived[5 + i] = rnd_b_[copied + i];
      derived[10 + i] = rnd_a_[mixed + i] ^ rnd_b_[mixed + i];
    }
    derived.back() = label;
    aes_cbc(Cipher::kEncrypt, derived, key_);
    return derived;
  }

  AesKey key_;
  AesNonce rnd_a_;
  AesNonce rnd_b_;
};

// Reads the MAC with which an answer goes on.
Result check_mac(Reply& answer, const Packet& expected) {
  answer.Require(secrets_equal(answer.Take(kMacSize), expected.view()));
  return answer.result();
}

}  // namespace

// ---- DES and triple-DES ----

Result CommonDevice::AuthenticateDes(Handle, uint8_t key_number, uint8_t key_length,
                                     const uint8_t* key, const uint8_t* rnd_a, uint8_t* rnd_b) {
  DesNonce ours;
  if (!key || !rnd_b || (key_length != kDesKeySize && key_length != kKeySize) ||
      hand_out({rnd_a, ours.size()}, ours.data()) != kOk) {
    return kFailed;
  }
  // The card only ever enciphers, so the host deciphers even what it sends.
  const auto decipher = [&](const DesBlock& block) -> DesNonce {
    return key_length == kDesKeySize ? des_decrypt_block(block, DesKey(key, kDesKeySize))
                                     : tdes_decrypt_block(block, TripleDesKey(key, kKeySize));
  };
  const CardLink card = CardLink::InBlocks(*this);
  DesBlock received{};

  Reply challenge = card.Exchange(Packet().U8(0x0A, key_number));
  challenge.Require(challenge.remaining() == 1 + received.size());
  if (challenge.Into(Match8(kDesGoOn), Fixed(received)) != kOk) return challenge.result();
  const DesNonce theirs = decipher(received);
  hand_out(theirs, rnd_b);

  const DesNonce first = decipher(ours);
  const DesNonce second = decipher(xored(rotated_left(theirs), first));
  Reply proof = card.Exchange(Packet().U8(kDesGoOn).Bytes(first).Bytes(second));
  if (proof.result() != kOk) return proof.result();
  proof.Require(proof.remaining() == 1 + received.size());
  if (proof.Into(Match8(kDesDone), Fixed(received)) != kOk) return kRefused;
  return check_proof(decipher(received), ours);
}

Result CommonDevice::AuthUltralightC(Handle, const uint8_t* key) {
  DesNonce rnd_a;
  if (!key || !fill_random(rnd_a)) return kFailed;
  const TripleDesKey des_key(key, kKeySize);
  const CardLink card = CardLink::InFrames(*this);

  // All four blocks form one chain, whichever side sends them.
  DesBlock challenge{};
  Result result = card.Exchange(Packet().U8(0x1A, 0)).Into(Match8(kDesGoOn), Fixed(challenge));
  if (result != kOk) return result;
  const DesNonce rnd_b = tdes_decrypt_block(challenge, des_key);
  const DesBlock first = tdes_encrypt_block(xored(rnd_a, challenge), des_key);
  const DesBlock second = tdes_encrypt_block(xored(rotated_left(rnd_b), first), des_key);

  DesBlock proof{};
  result = card.Exchange(Packet().U8(kDesGoOn).Bytes(first).Bytes(second))
               .Into(Match8(kDesDone), Fixed(proof));
  if (result != kOk) return result;
  return check_proof(xored(tdes_decrypt_block(proof, des_key), second), rnd_a);
}

// Each half of the key lies backwards in two pages.
Result CommonDevice::WriteUltralightCKey(Handle, const uint8_t* key) {
  if (!key) return kFailed;
  uint8_t page = 44;
  for (const size_t last : {7U, 3U, 15U, 11U}) {
    const Result result = WriteBuiltBlock(
        page++, Packet().U8(key[last], key[last - 1], key[last - 2], key[last - 3]).Fill(0, 12));
    if (result != kOk) return result;
  }
  return kOk;
}

// ---- AES ----

Result CommonDevice::WritePerso(Handle, uint16_t block, const uint8_t* data) {
  const Packet command = card_fields().U8(0xA8).U16(block).Bytes(data, kCardBlockSize);
  return CardLink::InBlocks(*this).AesCommand(command).result();
}

Result CommonDevice::CommitPerso(Handle) {
  return CardLink::InBlocks(*this).AesCommand(Packet().U8(0xAA)).result();
}

Result CommonDevice::AuthLevel1Card(Handle, const uint8_t* key) {
  if (!key) return kFailed;
  AesHandshake handshake(AesKey(key, kKeySize));
  AesNonce proof;
  const Result result =
      handshake.Run(CardLink::InFrames(*this), card_fields().U8(0x76).U16(kLevel1Key), proof);
  return result == kOk ? handshake.Check(proof) : result;
}

Result CommonDevice::AuthAesKey(Handle, uint16_t key_number, const uint8_t* key) {
  if (!key) return kFailed;
  aes_session_.reset();
  AesHandshake handshake(AesKey(key, kKeySize));
  Secret<2 * kAesBlockSize> answer;
  const Result result = handshake.Run(CardLink::InBlocks(*this),
                                      card_fields().U8(0x70).U16(key_number).U8(0), answer);
  if (result != kOk) return result;

  ByteReader fields(answer);
  AesSession session{.cipher_key = handshake.CipherKey(), .mac_key = handshake.MacKey()};
  hand_out(fields.Take(session.transaction_id.size()), session.transaction_id.data());
  if (handshake.Check(fields.Take(kAesBlockSize)) != kOk) return kFailed;
  aes_session_ = session;
  return kOk;
}

Result CommonDevice::AuthAesSector(Handle handle, uint8_t key_b, uint8_t sector,
                                   const uint8_t* key) {
  if (sector >= kSectorCount) return kFailed;
  const int key_number = kFirstSectorKey + 2 * sector + (key_b != 0 ? 1 : 0);
  return AuthAesKey(handle, static_cast<uint16_t>(key_number), key);
}

Result CommonDevice::SwitchToLevel2(Handle handle, const uint8_t* key) {
  return AuthAesKey(handle, kLevel2SwitchKey, key);
}

Result CommonDevice::SwitchToLevel3(Handle handle, const uint8_t* key) {
  return AuthAesKey(handle, kLevel3SwitchKey, key);
}

Result CommonDevice::SwitchToLevel3Alt(Handle handle, const uint8_t* key) {
  return SwitchToLevel3(handle, key);
}

// ---- Blocks under a MAC ----

Result CommonDevice::ReadPlainMac(Handle, uint16_t block, uint8_t count, uint8_t* data) {
  return ReadWithMac(0x33, block, count, data, false);
}

Result CommonDevice::ReadEncryptedMac(Handle, uint16_t block, uint8_t count, uint8_t* data,
                                      uint8_t raw) {
  return ReadWithMac(0x31, block, count, data, raw != 1);
}

Result CommonDevice::WritePlainMac(Handle, uint16_t block, uint8_t count, const uint8_t* data) {
  return WriteWithMac(0xA3, block, count, data, false);
}

Result CommonDevice::WriteEncryptedMac(Handle, uint16_t block, uint8_t count, const uint8_t* data,
                                       uint8_t raw) {
  return WriteWithMac(0xA1, block, count, data, raw != 1);
}

Result CommonDevice::ReadWithMac(uint8_t code, uint16_t block, uint8_t count, uint8_t* out,
                                 bool decipher) {
  if (!aes_session_ || count == 0 || count > kMostBlocks || !out) return kFailed;
  AesSession& session = *aes_session_;
  const Packet range = card_fields().U16(block).U8(count);
  Reply answer = CardLink::InBlocks(*this).AesCommand(
      Packet().U8(code).Bytes(range).Bytes(session.Mac(code, session.reads, range)));
  if (answer.result() != kOk) return answer.result();

  ++session.reads;
  const ByteView blocks = answer.Take(count * kCardBlockSize);
  answer.Require(answer.remaining() == kMacSize);
  const Packet mac = session.Mac(kAesDone, session.reads, Packet().Bytes(range).Bytes(blocks));
  if (check_mac(answer, mac) != kOk || hand_out(blocks, out) != kOk) return kFailed;
  if (decipher)
    aes_cbc(Cipher::kDecrypt, {out, blocks.size()}, session.cipher_key, session.ReadIv());
  return kOk;
}

Result CommonDevice::WriteWithMac(uint8_t code, uint16_t block, uint8_t count, const uint8_t* data,
                                  bool encipher) {
  if (!aes_session_ || count == 0 || count > kMostBlocks) return kFailed;
  AesSession& session = *aes_session_;
  Secret<kMostBlocks * kCardBlockSize> room;
  const ByteSpan blocks = ByteSpan(room).first(count * kCardBlockSize);
  if (hand_out({data, blocks.size()}, blocks.data()) != kOk) return kFailed;
  if (encipher) aes_cbc(Cipher::kEncrypt, blocks, session.cipher_key, session.WriteIv());

  const Packet payload = card_fields().U16(block).Bytes(blocks);
  Reply answer = CardLink::InBlocks(*this).AesCommand(
      Packet().U8(code).Bytes(payload).Bytes(session.Mac(code, session.writes, payload)));
  if (answer.result() != kOk) return answer.result();

  ++session.writes;
  return check_mac(answer, session.Mac(kAesDone, session.writes, ByteView()));
}

// ---- Hex forms ----

Result CommonDevice::AuthenticateDesHex(Handle handle, uint8_t key_number, uint8_t key_length,
                                        const char* key, const char* rnd_a, char* rnd_b) {
  return ViaHex(&ReaderDevice::AuthenticateDes, handle, key_number, key_length,
                HexIn(key, key_length), HexIn(rnd_a, sizeof(DesBlock)),
                HexOut(rnd_b, sizeof(DesBlock)));
}

Result CommonDevice::AuthUltralightCHex(Handle handle, const char* key) {
  return ViaHex(&ReaderDevice::AuthUltralightC, handle, HexIn(key, kKeySize));
}

Result CommonDevice::WriteUltralightCKeyHex(Handle handle, const char* key) {
  return ViaHex(&ReaderDevice::WriteUltralightCKey, handle, HexIn(key, kKeySize));
}

Result CommonDevice::WritePersoHex(Handle handle, uint16_t block, const char* hex) {
  return ViaHex(&ReaderDevice::WritePerso, handle, block, HexIn(hex, kCardBlockSize));
}

Result CommonDevice::AuthLevel1CardHex(Handle handle, const char* key) {
  return ViaHex(&ReaderDevice::AuthLevel1Card, handle, HexIn(key, kKeySize));
}

Result CommonDevice::AuthAesKeyHex(Handle handle, uint16_t key_number, const char* key) {
  return ViaHex(&ReaderDevice::AuthAesKey, handle, key_number, HexIn(key, kKeySize));
}

Result CommonDevice::AuthAesSectorHex(Handle handle, uint8_t key_b, uint8_t sector,
                                      const char* key) {
  return ViaHex(&ReaderDevice::AuthAesSector, handle, key_b, sector, HexIn(key, kKeySize));
}

Result CommonDevice::ReadPlainMacHex(Handle handle, uint16_t block, uint8_t count, char* hex) {
  return ViaHex(&ReaderDevice::ReadPlainMac, handle, block, count,
                HexOut(hex, count * kCardBlockSize));
}

Result CommonDevice::ReadEncryptedMacHex(Handle handle, uint16_t block, uint8_t count, char* hex,
                                         uint8_t raw) {
  return ViaHex(&ReaderDevice::ReadEncryptedMac, handle, block, count,
                HexOut(hex, count * kCardBlockSize), raw);
}

Result CommonDevice::WritePlainMacHex(Handle handle, uint16_t block, uint8_t count,
                                      const char* hex) {
  return ViaHex(&ReaderDevice::WritePlainMac, handle, block, count,
                HexIn(hex, count * kCardBlockSize));
}

Result CommonDevice::WriteEncryptedMacHex(Handle handle, uint16_t block, uint8_t count,
                                          const char* hex, uint8_t raw) {
  return ViaHex(&ReaderDevice::WriteEncryptedMac, handle, block, count,
                HexIn(hex, count * kCardBlockSize), raw);
}

}  // namespace sdtapi
