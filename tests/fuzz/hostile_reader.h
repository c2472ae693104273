#pragma once

#include <vector>

#include "support/any_operation.h"

namespace sdtapi::test {

// Calls some of `operations`, one after the other, on one driver of either series. The choices
// supply the arguments and play the reader.
void call_on_hostile_reader(const std::vector<Operation>& operations, Choices& choices);

}  // namespace sdtapi::test
