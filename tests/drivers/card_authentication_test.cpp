/*
 * Runs a reader's card authentications and the commands that follow them against a simulated card
 * that computes its side of each protocol itself. A test call becomes reader frames, which a
 * callback in the bench unwraps, passes to the card and wraps again as an answer. The card keeps
 * the state between commands: the opening command decides how the next one is finished, and a
 * finished AES authentication sets the keys and counters that reading and writing depend on. Tests
 * change the card's answers through a hook, or replace the global random source for a while. The
 * last two tests compare fixed byte sequences and need no simulated card.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/aes.h"
#include "foundation/des.h"
#include "foundation/os/random.h"
#include "support/operation_table.h"
#include "support/scoped_value.h"

namespace sdtapi::test {
namespace {

constexpr const char* kKey = "2B7E151628AED2A6ABF7158809CF4F3C";
// Differs from kKey in bit 0x02 of the last byte (3C, 3E). A difference in bit 0x01 would not do:
// DES ignores the lowest bit of a key byte, so both would be the same DES key.
constexpr const char* kWrongKey = "2B7E151628AED2A6ABF7158809CF4F3E";

// Uses at(), so a command or answer that is too short throws and fails the test instead of being
// read past its end.
Bytes part(const Bytes& data, size_t from, size_t count) {
  Bytes result;
  for (size_t i = from; i < from + count; ++i) result.push_back(data.at(i));
  return result;
}

// Turns left by one byte: 01 02 03 is doubled to 01 02 03 01 02 03, and three bytes from the
// second on give 02 03 01.
Bytes rotated(const Bytes& data) { return part(data + data, 1, data.size()); }
// Low byte first, so 0x1234 becomes 34 12; higher bits are dropped.
Bytes word(int value) { return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}; }

Bytes operator^(Bytes data, const Bytes& mask) {
  xor_with(data, mask);
  return data;
}

// CBC over whole blocks, with the chain begun afresh in each call. Without an iv the start is all
// zeros. The copy has no bound, so an iv must not be longer than 16 bytes.
Bytes aes(Cipher direction, Bytes data, const Bytes& key, const Bytes& iv = {}) {
  AesBlock start{};
  std::ranges::copy(iv, start.begin());
  EXPECT_TRUE(aes_cbc(direction, data, AesKey(key), start));
  return data;
}

// The card's side of all four protocols, under one key.
class Card {
 public:
  // The command is recorded before it runs, so a tamper hook finds it already counted:
  // commands.size() is 1 during the first answer. Tampering comes after Execute and spoils only
  // what the host sees; the card's counters and keys have moved on by then.
  Bytes Answer(const Bytes& command) {
    commands.push_back(hex(command));
    Bytes answer = Execute(command);
    if (tamper) tamper(answer);
    return answer;
  }

  Bytes key = bytes(kKey);
  std::function<void(Bytes&)> tamper;
  // Block number to 16 bytes. Reading a block that was never written throws.
  std::map<int, Bytes> blocks;
  std::vector<std::string> commands;

 private:
  Bytes Execute(const Bytes& command) {
    switch (command.at(0)) {
      case 0x0A:
      case 0x1A:
        // Remembered because both DES protocols go on with the same 0xAF, and only the opening
        // tells them apart.
        opening_ = command[0];
        return Bytes{0xAF} + Des(tdes_encrypt_block, des_rnd_b_);
      case 0xAF:
        return opening_ == 0x0A ? FinishDes(part(command, 1, 8), part(command, 9, 8))
                                : FinishChainedDes(part(command, 1, 8), part(command, 9, 8));
      case 0x70:
      case 0x76:
        opening_ = command[0];
        return Bytes{0x90} + aes(Cipher::kEncrypt, rnd_b_, key);
      case 0x72:
        // The token is CBC under a zero iv and opens to 32 bytes: the host's number, then the
        // card's number rotated.
        return FinishAes(aes(Cipher::kDecrypt, part(command, 1, 32), key));
      case 0x31:
      case 0x33:
        return Read(command);
      default:
        return Write(command);
    }
  }

  // Works on one 8-byte block under the two-key form of `key`. When the halves of the key are
  // equal, the first two of the three DES steps cancel out and single DES is left.
  Bytes Des(decltype(tdes_encrypt_block) cipher, const Bytes& data) const {
    DesBlock block{};
    std::ranges::copy(data, block.begin());
    block = cipher(block, TripleDesKey(key));
    return {block.begin(), block.end()};
  }

  // Expects a host that deciphers in both directions. Encrypting `second` undoes that and leaves
  // the rotated card number XORed with `first`; encrypting `first` gives the host's number, which
  // goes back rotated and encrypted.
  Bytes FinishDes(const Bytes& first, const Bytes& second) const {
    if ((Des(tdes_encrypt_block, second) ^ first) != rotated(des_rnd_b_)) return {0xAE};
    return Bytes{0x00} + Des(tdes_encrypt_block, rotated(Des(tdes_encrypt_block, first)));
  }

  // Here one CBC chain runs through the whole exchange, across the messages: the iv of `first` is
  // the card's encrypted number, that of `second` is `first`, and that of the closing answer is
  // `second`.
  Bytes FinishChainedDes(const Bytes& first, const Bytes& second) const {
    if ((Des(tdes_decrypt_block, second) ^ first) != rotated(des_rnd_b_)) return {0x04};
    const Bytes rnd_a = Des(tdes_decrypt_block, first) ^ Des(tdes_encrypt_block, des_rnd_b_);
    return Bytes{0x00} + Des(tdes_encrypt_block, rotated(rnd_a) ^ second);
  }

  Bytes FinishAes(const Bytes& token) {
    const Bytes a = part(token, 0, 16);
    // A refusal returns before any session state is touched, so the card keeps its former keys and
    // counters, and it is for the host to drop its session.
    if (part(token, 16, 16) != rotated(rnd_b_)) return {0x06};
    // This opening only proves the key on both sides; no session keys are derived and the counters
    // stay.
    if (opening_ == 0x76) return Bytes{0x90} + aes(Cipher::kEncrypt, rotated(a), key);
    reads_ = writes_ = 0;
    // Three slices of five bytes and a constant make up a 16-byte block: bytes 11 to 15 of each
    // number and 4 to 8 of their XOR. The MAC key takes other slices and another constant, so the
    // two keys differ.
    cipher_key_ =
        aes(Cipher::kEncrypt,
            part(a, 11, 5) + part(rnd_b_, 11, 5) + part(a ^ rnd_b_, 4, 5) + Bytes{0x11}, key);
    mac_key_ = aes(Cipher::kEncrypt,
                   part(a, 7, 5) + part(rnd_b_, 7, 5) + part(a ^ rnd_b_, 0, 5) + Bytes{0x22}, key);
    // 4 bytes of id, 16 of the rotated number and 12 zeros fill two AES blocks. With the status
    // the answer has 33 bytes.
    return Bytes{0x90} + aes(Cipher::kEncrypt, id_ + rotated(a) + Bytes(12), key);
  }

  // The payload is the block number, low byte first, and a count. Comparing the whole command
  // checks its length along with its MAC.
  Bytes Read(const Bytes& command) {
    const Bytes range = part(command, 1, 3);
    if (command != Bytes{command[0]} + range + Mac(command[0], reads_, range)) return {0x08};
    // Counted between the two MACs: the first read of a session has 0 in the command's MAC and 1
    // in the answer's. The iv for encrypted data uses the new count too.
    ++reads_;
    Bytes data;
    for (int i = 0; i < range[2]; ++i) data = data + blocks.at(range[0] + range[1] * 256 + i);
    if (command[0] == 0x31) data = aes(Cipher::kEncrypt, data, cipher_key_, Counters() + id_);
    // The MAC covers the data as sent, so after encryption where there is any.
    return Bytes{0x90} + data + Mac(0x90, reads_, range + data);
  }

  Bytes Write(const Bytes& command) {
    // All but the code in front and the 8 MAC bytes behind: the block number and then the data.
    const Bytes payload = part(command, 1, command.size() - 9);
    if (command != Bytes{command[0]} + payload + Mac(command[0], writes_, payload)) return {0x08};
    Bytes data = part(payload, 2, payload.size() - 2);
    // Unlike in Read, the id stands before the counters, and the write has not been counted yet.
    if (command[0] == 0xA1) data = aes(Cipher::kDecrypt, data, cipher_key_, id_ + Counters());
    int block = payload[0] + payload[1] * 256;
    for (size_t at = 0; at < data.size(); at += 16) blocks[block++] = part(data, at, 16);
    // The answer carries no payload, but its MAC has the raised counter, so an earlier answer does
    // not fit a later write.
    return Bytes{0x90} + Mac(0x90, ++writes_, {});
  }

  // Four bytes three times over make 12, which the 4-byte id fills up to one AES block.
  Bytes Counters() const {
    const Bytes both = word(reads_) + word(writes_);
    return both + both + both;
  }

  Bytes Mac(uint8_t code, int counter, const Bytes& payload) const {
    const AesMac mac = aes_cmac8(AesKey(mac_key_), Bytes{code} + word(counter) + id_ + payload);
    return {mac.begin(), mac.end()};
  }

  // The card's numbers are fixed, so when two runs under the same key send different tokens, the
  // difference comes from the host's number.
  Bytes rnd_b_ = bytes(ramp(16, 0xB0));
  Bytes des_rnd_b_ = bytes(ramp(8, 0xD0));
  Bytes id_ = bytes("71727374");
  Bytes cipher_key_;
  Bytes mac_key_;
  uint8_t opening_ = 0;
  int reads_ = 0;
  int writes_ = 0;
};

// A reader with the card in its field. On k5 the commands must fit one block.
struct Bench {
  explicit Bench(const std::string& model, bool in_blocks = true) : reader(model) {
    // The callback holds `this`, so a Bench must stay where it was built. `answer` lives in the
    // callback from one exchange to the next.
    reader.firmware = [=, this, answer = Bytes()](const Exchange& exchange) mutable {
      const Bytes& request = exchange.request;
      if (model == kR70) {
        // In blocks a frame is 0411, a length and the command; otherwise two more bytes precede
        // the length, as in 0436 0A01 0002 1A00.
        const size_t header = in_blocks ? 4 : 6;
        EXPECT_EQ(hex(part(request, 0, 2)), in_blocks ? "0411" : "0436");
        EXPECT_EQ(exchange.timeout_ms, 6750);
        answer = card.Answer(part(request, header, request.size() - header));
        return Response{0, Bytes{0, static_cast<uint8_t>(answer.size())} + answer};
      }
      // An empty request carries no command: it collects the answer to the last one, and the card
      // must not run again for it.
      if (!request.empty()) {
        // Bit 0x08 of the block's first byte announces a CID byte after it, so 0A 00 is a prologue
        // of two. It is echoed before the card's answer, and the length in request[2] includes it.
        const size_t prologue = !in_blocks ? 0 : (request.at(3) & 0x08) != 0 ? 2 : 1;
        answer = part(request, 3, prologue) +
                 card.Answer(part(request, 3 + prologue, request[2] - prologue));
      }
      return Response{0, Bytes{static_cast<uint8_t>(answer.size())} + answer};
    };
  }

  // Declared before the reader, so it outlives the reader whose callback uses it.
  Card card;
  TestReader reader;
};

// Gives these bytes, or fails when there are none.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(std::string_view text) : bytes_(bytes(text)) {}

  bool Fill(ByteSpan out) override {
    // Nothing is used up: each call gives the same bytes from the start.
    if (bytes_.size() < out.size()) return false;
    std::copy_n(bytes_.begin(), out.size(), out.begin());
    return true;
  }

 private:
  Bytes bytes_;
  // Declared after the bytes and so destroyed before them: the former source is back in place
  // before they go.
  ScopedValue<RandomSource*> in_use_{random_source, this};
};

struct Authentication {
  // The first command in hex. In 700B4000 the key number is 0x400B, low byte first, which is
  // 0x4000 + 2 * 5 + 1 for sector 5; sector 39 gives 0x404E.
  const char* opening;
  bool in_blocks;
  // The AES entries expect -6, the card's status 06 negated.
  Result with_wrong_key;
  Result (*run)(ReaderDevice&, const char* key);
};

// clang-format off
constexpr std::array<Authentication, 8> kAuthentications{{
    {"0A03", true, kRefused, [](ReaderDevice& device, const char* key) {
       std::array<char, 17> rnd_b{};
       return device.AuthenticateDesHex(0, 3, 16, key, "A0A1A2A3A4A5A6A7", rnd_b.data());
     }},
    {"1A00", false, kFailed, [](ReaderDevice& device, const char* key) { return device.AuthUltralightCHex(0, key); }},
    {"760490", false, -6, [](ReaderDevice& device, const char* key) { return device.AuthLevel1CardHex(0, key); }},
    {"70029000", true, -6, [](ReaderDevice& device, const char* key) { return device.SwitchToLevel2(0, bytes(key).data()); }},
    {"70039000", true, -6, [](ReaderDevice& device, const char* key) { return device.SwitchToLevel3Alt(0, bytes(key).data()); }},
    {"70341200", true, -6, [](ReaderDevice& device, const char* key) { return device.AuthAesKeyHex(0, 0x1234, key); }},
    {"700B4000", true, -6, [](ReaderDevice& device, const char* key) { return device.AuthAesSectorHex(0, 2, 5, key); }},
    {"704E4000", true, -6, [](ReaderDevice& device, const char* key) { return device.AuthAesSectorHex(0, 0, 39, key); }},
}};
// clang-format on

TEST(CardAuthentication, OnlyTheRightKeyPasses) {
  for (const char* model : {kR70, kK5}) {
    for (const Authentication& authentication : kAuthentications) {
      SCOPED_TRACE(std::string(model) + " " + authentication.opening);
      Bench bench(model, authentication.in_blocks);
      EXPECT_EQ(authentication.run(bench.reader.device(), kKey), kOk);
      EXPECT_EQ(bench.card.commands.at(0), authentication.opening);
      // The card still has kKey, so the host deciphers its number wrongly and the card refuses the
      // token.
      EXPECT_EQ(authentication.run(bench.reader.device(), kWrongKey),
                authentication.with_wrong_key);
    }
  }
}

TEST(CardAuthentication, ACardWithoutTheProofFails) {
  const std::vector<std::function<void(Bytes&)>> forgeries{
      [](Bytes& answer) { answer.at(5) ^= 1; },
      [](Bytes& answer) { answer.pop_back(); },
      [](Bytes& answer) { answer = {0x00}; },
      [](Bytes& answer) { answer.clear(); },
  };
  for (const Authentication& authentication : kAuthentications) {
    for (const auto& forge : forgeries) {
      // A forged first answer spoils the challenge, a forged second one the card's proof. Only one
      // of them is changed in a run.
      for (const size_t exchange : {1U, 2U}) {
        Bench bench(kR70, authentication.in_blocks);
        bench.card.tamper = [&](Bytes& answer) {
          if (bench.card.commands.size() == exchange) forge(answer);
        };
        EXPECT_LT(authentication.run(bench.reader.device(), kKey), 0)
            << authentication.opening << ", forgery " << &forge - forgeries.data() << " at "
            << exchange;
      }
    }
  }
}

TEST(CardAuthentication, EachChallengeIsFreshOrNothingIsSent) {
  // The first entry is left out because its caller passes the challenge in.
  for (const Authentication& authentication : std::span(kAuthentications).subspan(1)) {
    SCOPED_TRACE(authentication.opening);
    Bench bench(kR70, authentication.in_blocks);
    authentication.run(bench.reader.device(), kKey);
    authentication.run(bench.reader.device(), kKey);
    // Each run sends an opening and a token, so 1 and 3 are the two tokens.
    EXPECT_NE(bench.card.commands.at(1), bench.card.commands.at(3));

    const FixedRandom broken("");
    EXPECT_EQ(authentication.run(bench.reader.device(), kKey), kFailed);
    // Still the four commands of the two good runs: without a random number not even the opening
    // goes out.
    EXPECT_EQ(bench.card.commands.size(), 4U);
  }
}

TEST(CardAuthentication, SingleDesHandsOutTheCardsNumber) {
  Bench bench(kR70);
  // Two equal halves, so that the card's triple DES answers as single DES under the 8-byte key
  // given below.
  bench.card.key = bytes("0123456789ABCDEF 0123456789ABCDEF");
  std::array<char, 17> rnd_b{};
  EXPECT_EQ(bench.reader->AuthenticateDesHex(0, 0, 8, "0123456789ABCDEF", kKey, rnd_b.data()), kOk);
  EXPECT_EQ(rnd_b.data(), ramp(8, 0xD0));
}

TEST(CardAuthentication, ASessionMovesBlocksInEveryForm) {
  for (const auto& [model, count] : {std::pair(kR70, uint8_t{15}), std::pair(kK5, uint8_t{2})}) {
    SCOPED_TRACE(model);
    Bench bench(model);
    ReaderDevice& device = bench.reader.device();
    const std::string plain = ramp(count * size_t{16});
    const std::string secret = ramp(count * size_t{16}, 9);
    // 15 blocks of 16 bytes are 480 hex digits, and one more for the terminator.
    std::array<char, 481> text{};

    // The second session shows that the counters begin again.
    for (int session = 0; session < 2; ++session) {
      // The card's counters stand at three reads and three writes when the second session begins.
      // A host that went on counting would send MACs that the card refuses.
      ASSERT_EQ(device.AuthAesKeyHex(0, 0x4000, kKey), kOk);
      EXPECT_EQ(device.WritePlainMacHex(0, 0x0104, count, plain.c_str()), kOk);
      EXPECT_EQ(device.ReadEncryptedMacHex(0, 0x0104, count, text.data(), 0), kOk);
      EXPECT_EQ(text.data(), plain);
      // With 1 the data comes back as the card encrypted it, with 0 deciphered.
      EXPECT_EQ(device.ReadEncryptedMacHex(0, 0x0104, count, text.data(), 1), kOk);
      EXPECT_NE(text.data(), plain);

      EXPECT_EQ(device.WriteEncryptedMacHex(0, 0x0104, count, secret.c_str(), 2), kOk);
      EXPECT_EQ(device.ReadPlainMacHex(0, 0x0104, count, text.data()), kOk);
      EXPECT_EQ(text.data(), secret);
      // With 1 the data is sent as given, which the recorded command shows. The card deciphers it
      // all the same, so its blocks no longer hold `secret`.
      EXPECT_EQ(device.WriteEncryptedMacHex(0, 0x0104, count, secret.c_str(), 1), kOk);
      EXPECT_TRUE(bench.card.commands.back().starts_with("A10401" + secret));
    }
  }
}

TEST(CardAuthentication, OnlyASuccessfulAuthenticationLeavesASession) {
  for (const char* model : {kR70, kK5}) {
    SCOPED_TRACE(model);
    Bench bench(model);
    ReaderDevice& device = bench.reader.device();
    Bytes block(16);
    const auto expect_no_session = [&](const char* when) {
      SCOPED_TRACE(when);
      // Any exchange fails the test here, so the calls have to give up before they send.
      const ScopedValue<TestReader::Firmware> unreached(bench.reader.firmware, [](const Exchange&) {
        ADD_FAILURE() << "sent without a session";
        return std::nullopt;
      });
      EXPECT_EQ(device.ReadPlainMac(0, 4, 1, block.data()), kFailed);
      EXPECT_EQ(device.ReadEncryptedMac(0, 4, 1, block.data(), 0), kFailed);
      EXPECT_EQ(device.WritePlainMac(0, 4, 1, block.data()), kFailed);
      EXPECT_EQ(device.WriteEncryptedMac(0, 4, 1, block.data(), 0), kFailed);
    };
    expect_no_session("at first");

    ASSERT_EQ(device.AuthAesSectorHex(0, 0, 1, kKey), kOk);
    // The session of the line before must not survive this refusal.
    ASSERT_EQ(device.AuthAesSectorHex(0, 0, 1, kWrongKey), -6);
    expect_no_session("after a refusal");

    bench.card.key = Bytes(16);
    ASSERT_EQ(device.AuthAesSector(0, 0, 1, bench.card.key.data()), kOk);
    EXPECT_EQ(device.WriteEncryptedMac(0, 4, 1, block.data(), 0), kOk) << "a key of zeros is a key";

    bench.card.tamper = [](Bytes& answer) {
      // Only the closing answer has 33 bytes, so the challenge passes unharmed. The changed bit
      // garbles the first encrypted block, which holds most of the rotated number. The card has
      // accepted the host by then; it is the host that must reject.
      if (answer.size() == 33) answer[5] ^= 1;
    };
    ASSERT_EQ(device.AuthAesSector(0, 0, 1, bench.card.key.data()), kFailed);
    expect_no_session("after a wrong proof");
  }
}

TEST(CardAuthentication, ASessionMovesOneToFifteenBlocks) {
  Bench bench(kR70);
  ASSERT_EQ(bench.reader->AuthAesKeyHex(0, 0x4000, kKey), kOk);
  // Room for 16 blocks, so that even the refused count would stay inside the buffer.
  Bytes blocks(256);
  for (const uint8_t count : Bytes{0, 16}) {
    EXPECT_EQ(bench.reader->ReadPlainMac(0, 4, count, blocks.data()), kFailed);
    EXPECT_EQ(bench.reader->WritePlainMac(0, 4, count, blocks.data()), kFailed);
  }
  EXPECT_EQ(bench.reader->ReadPlainMac(0, 4, 1, nullptr), kFailed);
  EXPECT_EQ(bench.reader->WritePlainMac(0, 4, 1, nullptr), kFailed);
  // The two commands of the authentication; none of the refused calls sent anything.
  EXPECT_EQ(bench.card.commands.size(), 2U);
}

TEST(CardAuthentication, ATamperedAnswerFailsAndTheSessionGoesOn) {
  Bench bench(kR70);
  ReaderDevice& device = bench.reader.device();
  ASSERT_EQ(device.AuthAesKeyHex(0, 0x4000, kKey), kOk);
  const Bytes data = bytes(ramp(16));
  Bytes out(16);

  // Nine bytes answer a write, a status and the MAC, and each MAC byte is changed in turn. A read
  // answers with 25, of which data and MAC are covered below.
  for (size_t at = 1; at <= 8; ++at) {
    bench.card.tamper = [at](Bytes& answer) { answer.at(at) ^= 0x80; };
    EXPECT_EQ(device.WritePlainMac(0, 4, 1, data.data()), kFailed) << at;
  }
  for (size_t at = 1; at <= 24; ++at) {
    bench.card.tamper = [at](Bytes& answer) { answer.at(at) ^= 0x80; };
    EXPECT_EQ(device.ReadPlainMac(0, 4, 1, out.data()), kFailed) << at;
  }
  bench.card.tamper = [](Bytes& answer) { answer.pop_back(); };
  EXPECT_EQ(device.WritePlainMac(0, 4, 1, data.data()), kFailed);
  EXPECT_EQ(device.ReadPlainMac(0, 4, 1, out.data()), kFailed);
  EXPECT_EQ(out, Bytes(16));

  bench.card.tamper = {};
  // The card has counted every spoiled command, 9 writes and 25 reads, so the host must count them
  // as well. This read proves both counters, as its iv contains the two.
  EXPECT_EQ(device.ReadEncryptedMac(0, 4, 1, out.data(), 0), kOk);
  EXPECT_EQ(out, data);
}

// clang-format off

// A published exchange with a card that still has its factory key.
TEST(CardAuthentication, ChainedDesKnownAnswer) {
  const FixedRandom rnd_a("A8AF3B256C75ED40");
  check_rows(kR70, {
      CALL(AuthUltralightCHex(0, "49454D4B41455242214E4143554F5946"))
          .Sends("0436 0A01 0002 1A00").Within(6750).Gets("0009 AF 577293FD2F34CA51")
          .Sends("0436 0A01 0011 AF 0A638559FC7737F9 F15D7862EBBE967A").Within(6750).Gets("0009 00 3B884FA07C137CE1"),
  });
}

TEST(CardAuthentication, PlainCommandsAndRefusals) {
  // The rows differ in the answer. A status of FF comes back negated as -255; 00, whose negation
  // would be no error, and an empty answer give kFailed. Status(1) is a refusal by the reader
  // itself.
  const auto commit = [] { return CALL(CommitPerso(0)).Sends("0411 0001 AA").Within(6750); };
  check_rows(kR70, {
      CALL(WritePersoHex(0, 0x9001, kKey)).Sends("0411 0013 A8 0190" + std::string(kKey)).Within(6750).Gets("0001 90"),
      commit().Gets("0001 90"),
      commit().Gets("0001 FF").Returns(-255),
      commit().Gets("0001 00").Returns(kFailed),
      commit().Gets("0000").Returns(kFailed),
      commit().Status(1).Returns(kRefused),
      CALL(AuthenticateDes(0, 0, 24, in("11*24"), in("22*8"), out[0])).Returns(kFailed),
      CALL(AuthAesSectorHex(0, 0, 40, kKey)).Returns(kFailed),
  });
  // The key goes out in four pages of 4 bytes, padded to 16, with each 8-byte half reversed: 00 to
  // 07 become 07060504 in page 2C and 03020100 in 2D. A refused page ends the writing.
  check_rows(kK5, {
      // Its fifth byte makes it look like an APDU with an Le.
      CALL(WritePerso(0, 0x9001, in("0D*15 EE"))).SendsOnly("86 07 15 0A00 A8 0190 0D*15 EE")
          .Receives().Within(6750).Gets("03 0A00 90"),
      CALL(WriteUltralightCKey(0, in(ramp(16)))).Sends("47 2C 07060504 00*12").Sends("47 2D 03020100 00*12")
          .Sends("47 2E 0F0E0D0C 00*12").Sends("47 2F 0B0A0908 00*12"),
      CALL(WriteUltralightCKeyHex(0, kKey)).Sends("47 2C A6D2AE28 00*12").Status(1).Returns(kRefused),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
