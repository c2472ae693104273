/*
 * Runs DES in both directions through one routine, run_rounds: encryption takes the sixteen round
 * keys first to last, decryption last to first. Block and key are joined into integers with the
 * first byte on top, so that permute can look up the bit numbers of the tables. Each round derives
 * its key afresh from the same 56 chosen bits, mixes it with one half and swaps the halves.
 * Triple-DES chains three such runs under two keys.
 */
#include "foundation/des.h"

#include <bit>
#include <utility>

#include "foundation/bytes.h"

namespace sdtapi {
namespace {

constexpr size_t kRounds = 16;

// The tables of FIPS 46-3, which numbers bits from 1, the most significant first.
// clang-format off
constexpr std::array<uint8_t, 64> kInitialPermutation{
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6,  64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1,  59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

constexpr std::array<uint8_t, 32> kPermutationP{
    16, 7, 20, 21, 29, 12, 28, 17,   1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9,  19, 13, 30,  6, 22, 11,  4, 25};

// No multiple of 8 is listed, which is how the lowest bit of each key byte, its parity bit, drops
// out: 64 bits go in, 56 come out.
constexpr std::array<uint8_t, 56> kPermutedChoice1{
    57, 49, 41, 33, 25, 17,  9,   1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27,  19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,   7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29,  21, 13,  5, 28, 20, 12,  4};

// The first 24 entries stay within bits 1 to 28 and the last 24 within 29 to 56, so each half of
// the rotated key feeds four S-boxes of its own.
constexpr std::array<uint8_t, 48> kPermutedChoice2{
    14, 17, 11, 24,  1,  5,   3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8,  16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,  30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53,  46, 42, 50, 36, 29, 32};

// How much further each round turns the key halves than the round before. The sixteen add up to
// 28, a full turn.
constexpr std::array<uint8_t, kRounds> kShifts{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr std::array<std::array<uint8_t, 64>, 8> kSBoxes{{
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr auto kFinalPermutation = [] {
  std::array<uint8_t, 64> inverse{};
  // Entry 1 of the initial permutation is 58, so entry 58 of the inverse is 1.
  for (uint8_t bit = 1; bit <= 64; ++bit) inverse[kInitialPermutation[bit - 1] - 1] = bit;
  return inverse;
}();

// The listed bits of a value that is `width` bits wide.
uint64_t permute(uint64_t value, int width, ByteView table) {
  uint64_t result = 0;
  // Bit 1 is the topmost, hence the shift by width - bit: in a value 64 bits wide, bit 58 lies 6
  // places up. The numbers in the table must lie in 1..width.
  for (const uint8_t bit : table) result = result << 1 | (value >> (width - bit) & 1);
  return result;
}

// The first byte ends up on top: 01 02 becomes 0x0102. Eight bytes fill the value.
uint64_t join(ByteView bytes) {
  uint64_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

uint64_t subkey(uint64_t chosen_key, size_t round) {
  constexpr uint64_t kHalf = 0xFFFFFFF;
  int shift = 0;
  // Summing from the first round makes a round key independent of the one before, so decryption
  // can ask for them in reverse. Round 2 rotates by 1 + 1 + 2 = 4, round 15 by 28, which leaves
  // the half as it was.
  for (size_t i = 0; i <= round; ++i) shift += kShifts[i];
  const auto rotate = [shift](uint64_t half) {
    return (half << shift | half >> (28 - shift)) & kHalf;
  };
  return permute(rotate(chosen_key >> 28) << 28 | rotate(chosen_key & kHalf), 56, kPermutedChoice2);
}

uint32_t mangle(uint32_t half, uint64_t round_key) {
  uint32_t substituted = 0;
  for (int box = 0; box < 8; ++box) {
    // The expansion gives each box four bits of the half and the neighbour on either side.
    const auto key_bits = static_cast<uint32_t>(round_key >> (42 - 6 * box));
    // Box 0 rotates by 5, which brings bit 32 and bits 1 to 5 into the low six. Box 7 rotates by
    // 33, in effect by 1, for bits 28 to 32 and bit 1.
    const uint32_t input = (std::rotl(half, 4 * box + 5) ^ key_bits) & 0x3F;
    // The outer two bits pick the row, the inner four the column: in box 0, input 011011 means row
    // 1, column 13, which holds 5.
    const uint32_t row = (input >> 4 & 2) | (input & 1);
    substituted = substituted << 4 | kSBoxes[box][row * 16 + (input >> 1 & 0x0F)];
  }
  return static_cast<uint32_t>(permute(substituted, 32, kPermutationP));
}

DesBlock run_rounds(const DesBlock& block, DesKey key, bool backwards) {
  const uint64_t chosen_key = permute(join(key), 64, kPermutedChoice1);
  const uint64_t input = permute(join(block), 64, kInitialPermutation);
  auto left = static_cast<uint32_t>(input >> 32);
  auto right = static_cast<uint32_t>(input);
  for (size_t round = 0; round < kRounds; ++round) {
    left ^= mangle(right, subkey(chosen_key, backwards ? kRounds - 1 - round : round));
    std::swap(left, right);
  }
  // The last round swapped the halves too. Putting right on top undoes that; otherwise the same
  // rounds with the keys reversed would not decrypt.
  const uint64_t output = permute(uint64_t{right} << 32 | left, 64, kFinalPermutation);
  DesBlock bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(output >> (56 - 8 * i));
  return bytes;
}

}  // namespace

DesBlock des_encrypt_block(const DesBlock& block, DesKey key) {
  return run_rounds(block, key, false);
}

DesBlock des_decrypt_block(const DesBlock& block, DesKey key) {
  return run_rounds(block, key, true);
}

DesBlock tdes_encrypt_block(const DesBlock& block, TripleDesKey key) {
  const DesKey outer = key.first<8>();
  // When both halves of the key are equal, the first two steps cancel out and a single DES
  // encryption is left.
  return des_encrypt_block(des_decrypt_block(des_encrypt_block(block, outer), key.last<8>()),
                           outer);
}

DesBlock tdes_decrypt_block(const DesBlock& block, TripleDesKey key) {
  const DesKey outer = key.first<8>();
  return des_decrypt_block(des_encrypt_block(des_decrypt_block(block, outer), key.last<8>()),
                           outer);
}

}  // namespace sdtapi
