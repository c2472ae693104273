#pragma once

#include <type_traits>

namespace sdtapi {

// The result of `work`, or `failure` when it throws. The library itself throws nothing, but the
// standard containers do when memory runs out, and so may a host program's hooks.
template <typename Work>
std::invoke_result_t<Work> no_throw(std::invoke_result_t<Work> failure, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return failure;
  }
}

// For work whose failure there is nobody to tell of.
template <typename Work>
void no_throw(Work work) noexcept {
  no_throw(false, [&] {
    work();
    return true;
  });
}

}  // namespace sdtapi
