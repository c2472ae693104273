#include "transport/ports/os/serial_line.h"

#include <algorithm>
#include <utility>

#include "transport/ports/os/win32/overlapped_file.h"

namespace sdtapi {
namespace {

constexpr DWORD kDriverQueueSize = 4096;

// A byte that comes between a read and the wait after it may go unannounced, so no wait is longer.
constexpr int kLongestQuietMs = 50;

// How often a driver that announces no bytes at all is asked for them.
constexpr int kPollMs = 5;

// All that is not named here is switched off.
DCB line_state(int baud, LineFormat format) {
  DCB state{};
  state.DCBlength = sizeof state;
  state.BaudRate = baud;
  state.fBinary = TRUE;
  state.XonLim = 2048;
  state.XoffLim = 512;
  state.ByteSize = 8;
  state.Parity = format == LineFormat::kNoParity ? NOPARITY : EVENPARITY;
  state.StopBits = ONESTOPBIT;
  state.XonChar = 0x17;
  state.XoffChar = 0x19;
  if (format == LineFormat::kEvenParityWithHandshake) {
    state.fParity = TRUE;
    state.fOutxCtsFlow = TRUE;
    state.fDtrControl = DTR_CONTROL_ENABLE;
    state.fRtsControl = RTS_CONTROL_HANDSHAKE;
    state.XonChar = 0x11;
    state.XoffChar = 0x13;
    state.EofChar = 0x4C;
  }
  return state;
}

bool configure(HANDLE line, DCB wanted) {
  // A read returns at once with what the driver holds; a write lasts until it is done or cancelled.
  COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, 0, 0};
  DCB present = wanted;
  return SetupComm(line, kDriverQueueSize, kDriverQueueSize) != FALSE &&
         SetCommTimeouts(line, &timeouts) != FALSE && GetCommState(line, &present) != FALSE &&
         SetCommState(line, &wanted) != FALSE;
}

class SystemLine final : public SerialLine {
 public:
  explicit SystemLine(OverlappedFile file) : file_(std::move(file)) {
    SetCommMask(file_.handle(), EV_RXCHAR);
  }

  std::optional<size_t> Receive(ByteSpan out, int timeout_ms, const Event* interrupt) override {
    const Deadline deadline(timeout_ms);
    while (true) {
      const std::optional<size_t> moved = file_.Read(out, deadline.remaining_ms(), interrupt);
      if (moved != 0 || deadline.expired() || (interrupt && interrupt->Wait(0))) return moved;
      const int quiet_ms = std::min(deadline.remaining_ms(), kLongestQuietMs);
      if (!file_.AwaitLineEvent(quiet_ms, interrupt)) sleep_ms(std::min(quiet_ms, kPollMs));
    }
  }

  std::optional<size_t> Write(ByteView bytes, int timeout_ms) override {
    return file_.Write(bytes, timeout_ms);
  }

  void Purge() override {
    PurgeComm(file_.handle(), PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR);
  }

 private:
  OverlappedFile file_;
};

class SystemBus final : public SerialBus {
 public:
  std::unique_ptr<SerialLine> Open(const std::string& path, int baud, LineFormat format) override {
    std::optional<OverlappedFile> file = OverlappedFile::Open(path.c_str(), 0);
    if (!file || !configure(file->handle(), line_state(baud, format))) return nullptr;
    return std::make_unique<SystemLine>(std::move(*file));
  }
};

constinit SystemBus system_bus;

}  // namespace

constinit SerialBus* serial_bus = &system_bus;

}  // namespace sdtapi
