// What a call leaves on the stack once it has returned. The address sanitizer may move locals off
// the stack, so this exists only outside that build.
#pragma once

#ifndef __SANITIZE_ADDRESS__

#include <functional>
#include <string_view>

#include "drivers/result.h"

namespace sdtapi::test {

struct StackCopies {
  Result result = kOk;  // what the call returned
  int copies = 0;       // how many times the text is in the stack that the call used
};

// Runs `call`, then counts the copies of `text` in the stack that its frames left behind.
StackCopies copies_left_on_stack(const std::function<Result()>& call, std::string_view text);

}  // namespace sdtapi::test

#endif
