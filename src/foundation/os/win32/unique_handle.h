#pragma once

#include <windows.h>

#include <memory>

namespace sdtapi {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// Owns the result of a call that fails with either null or INVALID_HANDLE_VALUE.
inline UniqueHandle own_handle(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace sdtapi
