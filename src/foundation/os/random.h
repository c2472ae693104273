#pragma once

#include "foundation/bytes.h"

namespace sdtapi {

class RandomSource {
 public:
  virtual bool Fill(ByteSpan out) = 0;

 protected:
  ~RandomSource() = default;
};

// The system's cryptographically secure generator, unless replaced.
extern RandomSource* random_source;

[[nodiscard]] inline bool fill_random(ByteSpan out) { return random_source->Fill(out); }

}  // namespace sdtapi
