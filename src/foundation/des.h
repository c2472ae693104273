// DES (FIPS 46-3) and two-key triple-DES (SP 800-67), one block at a time, for the cards that
// speak nothing better. The parity bits of a key are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace sdtapi {

using DesBlock = std::array<uint8_t, 8>;
using DesKey = std::span<const uint8_t, 8>;
using TripleDesKey = std::span<const uint8_t, 16>;

DesBlock des_encrypt_block(const DesBlock& block, DesKey key);
DesBlock des_decrypt_block(const DesBlock& block, DesKey key);

DesBlock tdes_encrypt_block(const DesBlock& block, TripleDesKey key);
DesBlock tdes_decrypt_block(const DesBlock& block, TripleDesKey key);

}  // namespace sdtapi
