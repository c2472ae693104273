/*
 * Builds AES-128 from arithmetic in GF(2^8): the substitution tables are computed at compile time,
 * and the key schedule and column mixing share the same multiplication. Both public functions
 * construct a BlockCipher, which expands the key once and wipes the round keys when it goes out of
 * scope. aes_cbc rewrites the caller's buffer block by block and carries the latest ciphertext
 * block forward, while aes_cmac8 needs only the encrypting direction and leaves the message
 * untouched.
 */
#include "foundation/aes.h"

#include <algorithm>
#include <bit>

namespace sdtapi {
namespace {

constexpr size_t kRounds = 10;

// A block is a matrix of four columns, stored one after the other.
using State = std::span<uint8_t, kAesBlockSize>;
using SBox = std::array<uint8_t, 256>;
using MixRow = std::array<uint8_t, 4>;

// In GF(2^8), without a branch on the operands.
constexpr uint8_t multiply(unsigned a, unsigned b) {
  unsigned product = 0;
  for (int bit = 0; bit < 8; ++bit) {
    product ^= a * (b >> bit & 1);
    // Keeps a below 256, so a >> 7 is 0 or 1: 0x80 doubles to 0x100, and the XOR with 0x11B brings
    // it back to 0x1B.
    a = a << 1 ^ (a >> 7) * 0x11B;
  }
  return static_cast<uint8_t>(product);
}

// The multiplicative inverse, then the affine map. The powers of 3 run through all elements but 0,
// and those of 0xF6 through their inverses.
constexpr SBox kSBox = [] {
  constexpr uint8_t kOffset = 0x63;
  // Sets entry 0 alone; zero has no inverse, so the loop below never reaches it.
  SBox box{kOffset};
  uint8_t element = 1;
  uint8_t inverse = 1;
  do {
    box[element] = kOffset;
    for (int turn = 0; turn <= 4; ++turn) box[element] ^= std::rotl(inverse, turn);
    element = multiply(element, 3);
    inverse = multiply(inverse, 0xF6);
  } while (element != 1);
  return box;
}();

constexpr SBox kInverseSBox = [] {
  SBox box{};
  for (size_t i = 0; i < box.size(); ++i) box[kSBox[i]] = static_cast<uint8_t>(i);
  return box;
}();

constexpr MixRow kMix{2, 3, 1, 1};
constexpr MixRow kUnmix{14, 11, 13, 9};

AesBlock copy_of(State state) {
  AesBlock copy{};
  std::ranges::copy(state, copy.begin());
  return copy;
}

// Substitutes every byte, and turns row r left by r times `step` columns.
void substitute_and_shift(State state, const SBox& box, size_t step) {
  const AesBlock before = copy_of(state);
  for (size_t i = 0; i < state.size(); ++i) {
    // Byte i lies in row i % 4. With step 1, byte 1 comes from byte 5; with step 3, byte 5 comes
    // from byte (5 + 12) % 16 = 1, which undoes it.
    state[i] = box[before[(i + 4 * step * (i % 4)) % kAesBlockSize]];
  }
}

void mix_columns(State state, const MixRow& factors) {
  const AesBlock before = copy_of(state);
  for (size_t i = 0; i < state.size(); ++i) {
    const size_t column = i - i % 4;
    state[i] = 0;
    // The factors turn with the row: under kMix, row 1 becomes 2*b1 ^ 3*b2 ^ b3 ^ b0. The copy is
    // needed because each output reads all four old bytes.
    for (size_t k = 0; k < 4; ++k) state[i] ^= multiply(before[column + (i + k) % 4], factors[k]);
  }
}

class BlockCipher {
 public:
  explicit BlockCipher(AesKey key) {
    std::ranges::copy(key, round_keys_[0].begin());
    uint8_t round_constant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
      const AesBlock& previous = round_keys_[round - 1];
      AesBlock& next = round_keys_[round] = previous;
      for (size_t i = 0; i < 4; ++i) next[i] ^= kSBox[previous[12 + (i + 1) % 4]];
      next[0] ^= round_constant;
      // Must run upwards, since next[i - 4] has to be this round's finished byte.
      for (size_t i = 4; i < next.size(); ++i) next[i] ^= next[i - 4];
      // Doubling in the field keeps the constant in one byte: after 0x80 in round 8 comes 0x1B in
      // round 9.
      round_constant = multiply(round_constant, 2);
    }
  }

  BlockCipher(const BlockCipher&) = delete;
  BlockCipher& operator=(const BlockCipher&) = delete;

  ~BlockCipher() {
    for (AesBlock& key : round_keys_) wipe(key);
  }

  void Encrypt(State state) const {
    xor_with(state, round_keys_[0]);
    for (size_t round = 1; round <= kRounds; ++round) {
      substitute_and_shift(state, kSBox, 1);
      if (round < kRounds) mix_columns(state, kMix);
      xor_with(state, round_keys_[round]);
    }
  }

  void Decrypt(State state) const {
    // Undoes Encrypt from its last step to its first. Round 0 stays outside the loop, so the
    // unsigned counter stops before it could wrap.
    for (size_t round = kRounds; round >= 1; --round) {
      xor_with(state, round_keys_[round]);
      if (round < kRounds) mix_columns(state, kUnmix);
      substitute_and_shift(state, kInverseSBox, 3);
    }
    xor_with(state, round_keys_[0]);
  }

 private:
  std::array<AesBlock, kRounds + 1> round_keys_{};
};

// Doubles a CMAC subkey in GF(2^128).
void next_subkey(AesBlock& key) {
  // The top bit is taken before the loop overwrites key[0]. Going upwards, each byte still finds
  // the old value of its right neighbour.
  const int reduction = (key[0] >> 7) * 0x87;
  for (size_t i = 0; i < key.size(); ++i) {
    key[i] = static_cast<uint8_t>(key[i] << 1 ^ (i + 1 < key.size() ? key[i + 1] >> 7 : reduction));
  }
}

}  // namespace

bool aes_cbc(Cipher direction, ByteSpan data, AesKey key, const AesBlock& iv) {
  if (data.size() % kAesBlockSize != 0) {
    wipe(data);
    return false;
  }
  const BlockCipher cipher(key);
  AesBlock chain = iv;
  for (; !data.empty(); data = data.subspan(kAesBlockSize)) {
    const State block = data.first<kAesBlockSize>();
    if (direction == Cipher::kEncrypt) {
      xor_with(block, chain);
      cipher.Encrypt(block);
      chain = copy_of(block);
    } else {
      // Decrypting in place destroys the ciphertext that the next block has to be XORed with, so
      // it is saved first.
      const AesBlock enciphered = copy_of(block);
      cipher.Decrypt(block);
      xor_with(block, chain);
      chain = enciphered;
    }
  }
  return true;
}

AesMac aes_cmac8(AesKey key, ByteView message) {
  const BlockCipher cipher(key);
  AesBlock chain{};
  // Holds back the last block even when it is full: 32 bytes leave 16 for the steps below, and an
  // empty message leaves none.
  for (; message.size() > kAesBlockSize; message = message.subspan(kAesBlockSize)) {
    xor_with(chain, message);
    cipher.Encrypt(chain);
  }

  AesBlock subkey{};
  cipher.Encrypt(subkey);
  next_subkey(subkey);
  // A short last block takes the second subkey and a 0x80 marker behind its data: after 5 bytes,
  // at chain[5]. The zero padding needs no XOR.
  if (message.size() < kAesBlockSize) {
    next_subkey(subkey);
    chain[message.size()] ^= 0x80;
  }
  xor_with(ByteSpan(chain).first(message.size()), message);
  xor_with(chain, subkey);
  wipe(subkey);
  cipher.Encrypt(chain);

  AesMac mac{};
  for (size_t i = 0; i < mac.size(); ++i) mac[i] = chain[2 * i + 1];
  return mac;
}

}  // namespace sdtapi
