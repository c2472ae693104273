#pragma once

#include <optional>

#include "foundation/bytes.h"
#include "foundation/os/event.h"
#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {

// A device opened for overlapped input and output, one transfer at a time.
class OverlappedFile {
 public:
  static std::optional<OverlappedFile> Open(const char* path, DWORD share_mode);

  HANDLE handle() const { return file_.get(); }

  // As in ByteStream and Link.
  std::optional<size_t> Read(ByteSpan out, int timeout_ms, const Event* interrupt = nullptr);
  std::optional<size_t> Write(ByteView bytes, int timeout_ms);

  // Sleeps until an event in a serial line's mask, at the longest. False when the driver cannot.
  // An event may go unannounced as the wait ends, so read the line before waiting again.
  bool AwaitLineEvent(int timeout_ms, const Event* interrupt);

 private:
  OverlappedFile(UniqueHandle file, UniqueHandle event);

  std::optional<size_t> Finish(BOOL done_at_once, OVERLAPPED& transfer, int timeout_ms,
                               const Event* interrupt, void (*cancel)(HANDLE));

  UniqueHandle file_;
  UniqueHandle event_;
};

}  // namespace sdtapi
