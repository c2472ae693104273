// COM33 and COM34 are the two ends of a cable; see with-null-modem.
#include <gtest/gtest.h>

#include <array>

#include "registry/device_registry.h"
#include "support/open_handles.h"
#include "support/reader_on_link.h"
#include "transport/ports/serial_port.h"
#include "windows_ports/replaced_import.h"

namespace sdtapi::test {
namespace {

using Framing = SimulatedReader::Framing;

constexpr int kCom33 = 32;

DCB last_state;

// A pseudo-terminal refuses parity and handshakes, so they are only recorded.
BOOL WINAPI record_state(HANDLE line, DCB* state) {
  last_state = *state;
  DCB plain{};
  GetCommState(line, &plain);
  return SYSTEM_FUNCTION("kernel32", SetCommState)(line, &plain);
}

// Wine also clears a queue when asked only to abort its transfers. Windows does not.
BOOL WINAPI purge_strictly(HANDLE line, DWORD flags) {
  return SYSTEM_FUNCTION("kernel32", PurgeComm)(line, flags & (PURGE_RXCLEAR | PURGE_TXCLEAR));
}

// While it lives, a wait for a line event ignores CancelIo, and only a change of the mask ends it.
struct StubbornDriver {
  static inline StubbornDriver* in_use = nullptr;

  void EndWait() {
    if (!wait) return;
    wait->Internal = 0;
    SetEvent(std::exchange(wait, nullptr)->hEvent);
  }

  OVERLAPPED* wait = nullptr;
  std::function<void()> while_deaf = [] {};  // runs when the mask has been emptied
  ScopedValue<StubbornDriver*> installed{in_use, this};
};

// On Windows a read of an empty line ends at once. Wine leaves it pending, so that no wait follows.
BOOL WINAPI read_at_once(HANDLE line, void* out, DWORD size, DWORD* moved, OVERLAPPED* transfer) {
  COMSTAT held{};
  if (StubbornDriver::in_use && ClearCommError(line, nullptr, &held) && held.cbInQue == 0) {
    transfer->Internal = transfer->InternalHigh = 0;
    return SetEvent(transfer->hEvent);
  }
  return SYSTEM_FUNCTION("kernel32", ReadFile)(line, out, size, moved, transfer);
}

BOOL WINAPI begin_wait(HANDLE line, DWORD* events, OVERLAPPED* wait) {
  StubbornDriver* driver = StubbornDriver::in_use;
  if (!driver) return SYSTEM_FUNCTION("kernel32", WaitCommEvent)(line, events, wait);
  DWORD mask = 0;
  EXPECT_TRUE(GetCommMask(line, &mask) && mask == EV_RXCHAR) << "no byte would end this wait";
  ResetEvent(wait->hEvent);
  wait->Internal = STATUS_PENDING;
  driver->wait = wait;
  SetLastError(ERROR_IO_PENDING);
  return FALSE;
}

BOOL WINAPI set_mask(HANDLE line, DWORD mask) {
  const BOOL done = SYSTEM_FUNCTION("kernel32", SetCommMask)(line, mask);
  if (StubbornDriver* driver = StubbornDriver::in_use; driver && mask != EV_RXCHAR) {
    driver->EndWait();
    driver->while_deaf();
  }
  return done;
}

BOOL WINAPI await_result(HANDLE file, OVERLAPPED* transfer, DWORD* moved, BOOL block) {
  if (StubbornDriver* driver = StubbornDriver::in_use; driver && driver->wait == transfer) {
    ADD_FAILURE() << "this would block for ever";
    driver->EndWait();
  }
  return SYSTEM_FUNCTION("kernel32", GetOverlappedResult)(file, transfer, moved, block);
}

std::unique_ptr<Port> near_end(const char* mode) {
  return open_port<ComPort>({{"mode", mode}, {"name", "COM33"}, {"baud", "115200"}});
}

std::unique_ptr<Link> far_end() {
  std::unique_ptr<SerialLine> line =
      serial_bus->Open(R"(\\.\COM34)", 115200, LineFormat::kNoParity);
  if (line) line->Purge();
  return line;
}

TEST(WindowsSerial, CarriesBytesInBothModesAndLosesNoneToATimeOut) {
  const std::unique_ptr<Link> peer = far_end();
  ASSERT_TRUE(peer);
  int handles = 0;
  for (const char* mode : {"threaded", "direct", "threaded"}) {
    SCOPED_TRACE(mode);
    // Counted from the second round on, for Wine keeps a handle from the first wait on a line.
    handles = open_handles();
    const auto port = near_end(mode);
    ASSERT_TRUE(port);
    EXPECT_TRUE(put(*port, ramp(3000)));
    EXPECT_EQ(take(*peer, 3000), ramp(3000));
    EXPECT_EQ(take(*port, 1, kBrieflyMs), "failed");
    EXPECT_TRUE(put(*peer, ramp(3000)));
    EXPECT_EQ(take(*port, 3000), ramp(3000));
  }
  EXPECT_EQ(open_handles(), handles);
}

TEST(WindowsSerial, TimesOutAndLosesNoByteWithADriverThatCancelsNoWait) {
  const std::unique_ptr<Link> peer = far_end();
  const auto port = near_end("direct");
  ASSERT_TRUE(peer && port);
  StubbornDriver driver;
  ASSERT_EQ(take(*port, 1, 200), "failed");
  ASSERT_FALSE(HasFailure());

  bool sent = false;
  driver.while_deaf = [&] { sent = sent || put(*peer, "5A"); };
  EXPECT_EQ(take(*port, 1), "5A");
}

TEST(WindowsSerial, PurgeDropsWhatTheDriverHolds) {
  const std::unique_ptr<Link> peer = far_end();
  const auto port = near_end("direct");
  ASSERT_TRUE(peer && port);
  EXPECT_TRUE(put(*peer, "0102"));
  EXPECT_EQ(take(*port, 1), "01");
  port->Purge();
  EXPECT_TRUE(put(*peer, "03"));
  EXPECT_EQ(take(*port, 1), "03");
}

TEST(WindowsSerial, HandsTheSystemTheSettingsOfEachClass) {
  const auto settings = [](const std::unique_ptr<Port>& port) {
    return port ? hex({reinterpret_cast<const uint8_t*>(&last_state), sizeof last_state})
                : "closed";
  };
  const PortParams params{{"mode", "direct"}, {"name", "COM33"}, {"baud", "9600"}};
  // Size, baud, flags, reserved, the two limits, bits, parity, stop bits, five characters,
  // reserved.
  EXPECT_EQ(settings(open_port<ComPort>(params)),
            hex(bytes("1C000000 80250000 01000000 0000 0008 0002 08 00 00 1719000000 0000")));
  EXPECT_EQ(settings(open_port<ComPort2>(params)),
            hex(bytes("1C000000 80250000 17200000 0000 0008 0002 08 02 00 1113004C00 0000")));
  EXPECT_EQ(settings(open_port<ComPort3>(params)),
            hex(bytes("1C000000 80250000 01000000 0000 0008 0002 08 02 00 1719000000 0000")));
}

TEST(WindowsSerial, ReadsACardFromAnR70Reader) {
  const ReaderOnLink reader(far_end());
  DeviceRegistry registry;
  ASSERT_EQ(registry.OpenByPort(kCom33, 115200), kCom33);
  EXPECT_EQ(read_card(registry.GetDevice(kCom33)), invented_card());
}

TEST(WindowsSerial, ReadsACardOverRs485) {
  const ReaderOnLink reader(far_end(), SimulatedReader(Framing::kRs485));
  DeviceRegistry registry;
  ASSERT_EQ(registry.OpenRs485(kCom33, 115200), kCom33);
  EXPECT_EQ(read_card(registry.GetDevice(kCom33)), invented_card());
}

TEST(WindowsSerial, TakesTurnsWithAK5Reader) {
  const ReaderOnLink reader(far_end(), SimulatedReader(Framing::kK5Serial));
  DeviceRegistry registry;
  // The reader gets 200 ms for its version, which a busy machine may not always grant it.
  ASSERT_TRUE(
      eventually([&] { return registry.OpenByName(kCom33, 115200, "k5-s115200") == kCom33; }));
  std::array<char, 33> number{};
  EXPECT_EQ(registry.GetDevice(kCom33)->readdevsnr(0, number.data()), kOk);
  EXPECT_STREQ(number.data(), kReaderSerialNumber);
}

}  // namespace

REPLACE_IMPORT(SetCommState, 8, record_state);
REPLACE_IMPORT(PurgeComm, 8, purge_strictly);
REPLACE_IMPORT(ReadFile, 20, read_at_once);
REPLACE_IMPORT(WaitCommEvent, 12, begin_wait);
REPLACE_IMPORT(SetCommMask, 8, set_mask);
REPLACE_IMPORT(GetOverlappedResult, 16, await_result);

}  // namespace sdtapi::test
