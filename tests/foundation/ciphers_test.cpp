/*
 * Checks DES, triple DES, AES-CBC and the shortened AES MAC against known values written as hex
 * text. bytes() and array_of() turn that text into data, and hex() turns results back, so a
 * failure shows readable strings. The DES functions return the new block, while aes_cbc() works in
 * place on its buffer and reports success, which is why its tests look at the buffer after the
 * call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/aes.h"
#include "foundation/des.h"
#include "support/test_bytes.h"

namespace sdtapi::test {
namespace {

// The text may hold at most kSize bytes, because the copy does not check the room in the array. A
// shorter text leaves zeros at the end.
template <size_t kSize>
std::array<uint8_t, kSize> array_of(std::string_view text) {
  std::array<uint8_t, kSize> result{};
  std::ranges::copy(bytes(text), result.begin());
  return result;
}

struct Example {
  const char* key;
  const char* plain;
  const char* enciphered;
};

// Each row is run both ways. The keys of the first two rows differ only in the lowest bit of each
// byte (23 and 22, EF and EE), which DES ignores, so both must give the same result.
TEST(Des, PublishedExamples) {
  for (const Example& example : std::initializer_list<Example>{
           {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // FIPS 81, table B1
           {"0022446688AACCEE", "4E6F772069732074", "3FA40E8A984D4815"},  // without its parity
           {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},  // SP 800-17, tables B
           {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
           {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
       }) {
    const auto key = array_of<8>(example.key);
    EXPECT_EQ(hex(des_encrypt_block(array_of<8>(example.plain), key)), example.enciphered);
    EXPECT_EQ(hex(des_decrypt_block(array_of<8>(example.enciphered), key)), example.plain);
  }
}

// Rivest's test of 1985, whose sixteen steps reach every entry of every table.
TEST(Des, AlternatingChain) {
  DesBlock value = array_of<8>("9474B8E8C73BCA7D");
  // The value is both key and data. Decryption does not undo the step before it, because by then
  // the key has changed too. Eight rounds of two calls make the sixteen steps.
  for (int i = 0; i < 8; ++i) {
    value = des_encrypt_block(value, value);
    value = des_decrypt_block(value, value);
  }
  EXPECT_EQ(hex(value), "1B1A2DDB4C642438");
}

// NIST's example of ECB with keying option 2.
TEST(Des, TwoKeyTripleDes) {
  // The first eight bytes are the key of both outer passes and the last eight that of the middle
  // one, which runs in the opposite direction.
  const auto key = array_of<16>("0123456789ABCDEF 23456789ABCDEF01");
  EXPECT_EQ(hex(tdes_encrypt_block(array_of<8>("6BC1BEE22E409F96"), key)), "06EDE3D82884090A");
  EXPECT_EQ(hex(tdes_decrypt_block(array_of<8>("06EDE3D82884090A"), key)), "6BC1BEE22E409F96");
}

// The key and message of the examples in SP 800-38A and SP 800-38B.
constexpr const char* kKey = "2B7E151628AED2A6ABF7158809CF4F3C";
constexpr const char* kMessage =
    "6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
    "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710";

TEST(Aes, OneBlockOfFips197) {
  Bytes data = bytes("00112233445566778899AABBCCDDEEFF");
  // No starting vector is passed. The expected value is that of the bare cipher, so the default
  // must be all zeros, which leaves the first block unchanged by the chaining.
  EXPECT_TRUE(aes_cbc(Cipher::kEncrypt, data, array_of<16>(ramp(16))));
  EXPECT_EQ(hex(data), "69C4E0D86A7B0430D8CDB78070B4C55A");
}

TEST(Aes, ChainsBothWays) {
  Bytes data = bytes(kMessage);
  aes_cbc(Cipher::kEncrypt, data, array_of<16>(kKey), array_of<16>(ramp(16)));
  EXPECT_EQ(hex(data),
            "7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2"
            "73BED6B8E3C1743B7116E69E222295163FF1CAA1681FAC09120ECA307586E1A7");
  // Decryption needs the same starting vector again; another one would spoil the first block.
  aes_cbc(Cipher::kDecrypt, data, array_of<16>(kKey), array_of<16>(ramp(16)));
  EXPECT_EQ(hex(data), kMessage);
}

TEST(Aes, RefusesPartOfABlock) {
  Bytes data = bytes("55*17");
  EXPECT_FALSE(aes_cbc(Cipher::kEncrypt, data, array_of<16>(kKey)));
  // The refused call also clears the 17 bytes, so a caller that overlooks the result does not go
  // on with plain text.
  EXPECT_EQ(data, bytes("00*17"));
}

TEST(Aes, MacIsTheOddBytesOfTheCmac) {
  const Bytes message = bytes(kMessage);
  // The lengths cover no data, one whole block, a last block that needs padding (40 = 2 * 16 + 8)
  // and four whole blocks. CMAC treats a whole last block differently from a padded one.
  for (const auto& [length, cmac] : std::initializer_list<std::pair<size_t, const char*>>{
           {0, "BB1D6929E95937287FA37D129B756746"},
           {16, "070A16B46B4D4144F79BDD9DD04A287C"},
           {40, "DFA66747DE9AE63030CA32611497C827"},
           {64, "51F0BEBF7E3B9D92FC49741779363CFE"},
       }) {
    Bytes odd;
    // Takes the bytes at 1, 3, up to 15: BB1D6929... gives 1D29..., eight bytes in all.
    for (size_t i = 1; i < 16; i += 2) odd.push_back(bytes(cmac)[i]);
    EXPECT_EQ(hex(aes_cmac8(array_of<16>(kKey), ByteView(message).first(length))), hex(odd));
  }
}

}  // namespace
}  // namespace sdtapi::test
