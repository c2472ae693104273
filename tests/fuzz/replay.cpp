// Runs a fuzz target without the fuzzer: on the files named, and on a fixed set of arbitrary
// inputs.
#include <vector>

#include "fuzz/fuzz_target.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
  using namespace sdtapi::test;
  std::vector<Bytes> inputs;
  for (const char* path : std::span(argv, argc).subspan(1)) {
    const std::string content = read_file(path);
    inputs.emplace_back(content.begin(), content.end());
  }
  for (uint32_t seed = 0; seed < 300; ++seed) inputs.push_back(arbitrary_input(seed, 600));
  for (const Bytes& input : inputs) {
    Choices choices(input);
    fuzz(choices);
  }
}
