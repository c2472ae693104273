/*
 * Feeds each libFuzzer input, as Choices, to the shared fuzz target.
 */
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sdtapi::test::Choices choices({data, size});
  sdtapi::test::fuzz(choices);
  return 0;
}
