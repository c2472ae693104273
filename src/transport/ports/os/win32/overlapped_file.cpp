#include "transport/ports/os/win32/overlapped_file.h"

#include <utility>

#include "foundation/os/win32/wait.h"

namespace sdtapi {
namespace {

void cancel_transfer(HANDLE file) { CancelIo(file); }

// Not every driver lets CancelIo end a WaitCommEvent, but a change of the mask does. CancelIo is
// for a line that takes no more settings.
void cancel_line_wait(HANDLE line) {
  DWORD mask = 0;
  GetCommMask(line, &mask);
  SetCommMask(line, 0);
  SetCommMask(line, mask);
  CancelIo(line);
}

}  // namespace

std::optional<OverlappedFile> OverlappedFile::Open(const char* path, DWORD share_mode) {
  UniqueHandle file =
      own_handle(CreateFileA(path, GENERIC_READ | GENERIC_WRITE, share_mode, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED, nullptr));
  if (!file) return std::nullopt;
  UniqueHandle event = own_handle(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!event) return std::nullopt;
  return OverlappedFile(std::move(file), std::move(event));
}

OverlappedFile::OverlappedFile(UniqueHandle file, UniqueHandle event)
    : file_(std::move(file)), event_(std::move(event)) {}

std::optional<size_t> OverlappedFile::Read(ByteSpan out, int timeout_ms, const Event* interrupt) {
  OVERLAPPED transfer{};
  transfer.hEvent = event_.get();
  const BOOL done = ReadFile(handle(), out.data(), out.size(), nullptr, &transfer);
  return Finish(done, transfer, timeout_ms, interrupt, cancel_transfer);
}

std::optional<size_t> OverlappedFile::Write(ByteView bytes, int timeout_ms) {
  OVERLAPPED transfer{};
  transfer.hEvent = event_.get();
  const BOOL done = WriteFile(handle(), bytes.data(), bytes.size(), nullptr, &transfer);
  return Finish(done, transfer, timeout_ms, nullptr, cancel_transfer);
}

bool OverlappedFile::AwaitLineEvent(int timeout_ms, const Event* interrupt) {
  OVERLAPPED transfer{};
  transfer.hEvent = event_.get();
  DWORD events = 0;
  const BOOL done = WaitCommEvent(handle(), &events, &transfer);
  return Finish(done, transfer, timeout_ms, interrupt, cancel_line_wait).has_value();
}

// NOLINTNEXTLINE(readability-make-member-function-const): it cancels the file's transfer.
std::optional<size_t> OverlappedFile::Finish(BOOL done_at_once, OVERLAPPED& transfer,
                                             int timeout_ms, const Event* interrupt,
                                             void (*cancel)(HANDLE)) {
  bool cancelled = false;
  if (done_at_once == FALSE) {
    if (GetLastError() != ERROR_IO_PENDING) return std::nullopt;
    cancelled = !wait_for(transfer.hEvent, timeout_ms, interrupt);
    if (cancelled) cancel(handle());
  }

  // Cancelling is only a request. The driver owns the buffer and `transfer` until it completes
  // them, and may still have moved bytes.
  DWORD moved = 0;
  if (GetOverlappedResult(handle(), &transfer, &moved, TRUE) != FALSE) return moved;
  if (cancelled && GetLastError() == ERROR_OPERATION_ABORTED) return moved;
  return std::nullopt;
}

}  // namespace sdtapi
