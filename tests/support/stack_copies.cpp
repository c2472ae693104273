#include "support/stack_copies.h"

#ifndef __SANITIZE_ADDRESS__

#include <array>
#include <cstddef>
#include <cstdint>

namespace sdtapi::test {
namespace {

constexpr size_t kStackUsed = 2048;

// Runs `call` with room between this frame and those of the call, so that the frames that the
// caller calls next leave what the call left on the stack alone. Sets `end` to where that room
// begins: the call's frames lie in the `kStackUsed` bytes below.
[[gnu::noinline]] Result call_below_room(const std::function<Result()>& call, uintptr_t& end) {
  std::array<volatile uint8_t, 4096> room{};
  end = reinterpret_cast<uintptr_t>(room.data());
  return call();
}

// How many times `text` is in the `kStackUsed` bytes below `end`. Those bytes belong to no object
// now, so they are read through a volatile pointer made from the address.
[[gnu::noinline]] int copies_below(uintptr_t end, std::string_view text) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): an address on this thread's stack.
  const auto* const stack = reinterpret_cast<const volatile char*>(end - kStackUsed);
  int copies = 0;
  for (size_t at = 0; at + text.size() <= kStackUsed; ++at) {
    size_t same = 0;
    while (same < text.size() && stack[at + same] == text[same]) ++same;
    copies += same == text.size();
  }
  return copies;
}

}  // namespace

StackCopies copies_left_on_stack(const std::function<Result()>& call, std::string_view text) {
  uintptr_t end = 0;
  const Result result = call_below_room(call, end);
  return {.result = result, .copies = copies_below(end, text)};
}

}  // namespace sdtapi::test

#endif
