#pragma once

#include <optional>

#include "foundation/bytes.h"
#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {

// A device opened for overlapped input and output, one transfer at a time.
class OverlappedFile {
 public:
  static std::optional<OverlappedFile> Open(const char* path, DWORD share_mode);

  HANDLE handle() const { return file_.get(); }

  // As in ByteStream.
  std::optional<size_t> Read(ByteSpan out, int timeout_ms);
  std::optional<size_t> Write(ByteView bytes, int timeout_ms);

 private:
  OverlappedFile(UniqueHandle file, UniqueHandle event);

  std::optional<size_t> Finish(BOOL done_at_once, OVERLAPPED& transfer, int timeout_ms);

  UniqueHandle file_;
  UniqueHandle event_;
};

}  // namespace sdtapi
