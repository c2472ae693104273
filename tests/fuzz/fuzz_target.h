#pragma once

#include <cstdio>
#include <cstdlib>

#include "support/choices.h"

namespace sdtapi::test {

// What each fuzz target defines: one run, in which the input plays the reader.
void fuzz(Choices& choices);

inline void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "Violated: %s\n", what);
  std::abort();
}

}  // namespace sdtapi::test
