// Every operation of both drivers.
#include "fuzz/fuzz_target.h"
#include "fuzz/hostile_reader.h"

namespace sdtapi::test {

void fuzz(Choices& choices) { call_on_hostile_reader(all_operations(), choices); }

}  // namespace sdtapi::test
