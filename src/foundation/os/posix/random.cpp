#include "foundation/os/random.h"

#include <unistd.h>

namespace sdtapi {
namespace {

class SystemRandom final : public RandomSource {
 public:
  bool Fill(ByteSpan out) override { return getentropy(out.data(), out.size()) == 0; }
};

constinit SystemRandom system_random;

}  // namespace

constinit RandomSource* random_source = &system_random;

}  // namespace sdtapi
