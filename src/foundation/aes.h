// AES-128 (FIPS 197) with cipher block chaining (SP 800-38A) and CMAC (SP 800-38B).
#pragma once

#include <array>

#include "foundation/bytes.h"

namespace sdtapi {

inline constexpr size_t kAesBlockSize = 16;

using AesBlock = std::array<uint8_t, kAesBlockSize>;
using AesKey = std::span<const uint8_t, 16>;
using AesMac = std::array<uint8_t, 8>;

enum class Cipher { kEncrypt, kDecrypt };

// Works in place, and begins a new chain at each call. Data that is not whole blocks is refused:
// it is zeroed, so that it can never pass as enciphered, and the result is false.
bool aes_cbc(Cipher direction, ByteSpan data, AesKey key, const AesBlock& iv = {});

// The bytes at the odd positions of the CMAC, which is how contactless cards shorten it.
AesMac aes_cmac8(AesKey key, ByteView message);

}  // namespace sdtapi
