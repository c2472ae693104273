#include "foundation/os/random.h"

#include <windows.h>
// After windows.h, which it depends on.
#include <bcrypt.h>

namespace sdtapi {
namespace {

class SystemRandom final : public RandomSource {
 public:
  bool Fill(ByteSpan out) override {
    return BCryptGenRandom(nullptr, out.data(), out.size(), BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
  }
};

constinit SystemRandom system_random;

}  // namespace

constinit RandomSource* random_source = &system_random;

}  // namespace sdtapi
