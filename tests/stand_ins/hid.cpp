// Stands in for the system's hid.dll. A device is a named pipe, which gives the library real
// overlapped input and output; feature reports go straight to the simulated reader.
#include <windows.h>
extern "C" {
#include <hidsdi.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/os/win32/unique_handle.h"
#include "simulator/simulated_reader.h"
#include "stand_ins/usb_bus.h"

namespace sdtapi::test {
namespace {

// The input reports that Windows keeps for a handle: at first, and what a program may ask for.
constexpr ULONG kDefaultQueue = 32;
constexpr ULONG kShortestQueue = 2;
constexpr ULONG kLongestQueue = 512;

// A whole overlapped transfer, waited for.
template <typename Call, typename Byte>
bool transfer(Call call, HANDLE pipe, Byte* data, size_t size) {
  const UniqueHandle event = own_handle(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  for (DWORD moved = 0; size > 0; data += moved, size -= moved) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    if (!call(pipe, data, size, nullptr, &overlapped) && GetLastError() != ERROR_IO_PENDING)
      return false;
    if (!GetOverlappedResult(pipe, &overlapped, &moved, TRUE)) return false;
  }
  return true;
}

std::optional<IdCard> card_of(int person) {
  return person == kNoCard ? std::nullopt : std::optional(invented_card(person));
}

class Device {
 public:
  explicit Device(UsbModel usb_model)
      : model(usb_model),
        reader(model.k5 ? SimulatedReader::Framing::kK5Usb : SimulatedReader::Framing::kR70) {}
  ~Device() { Disconnect(); }

  // A pipe that its client has closed looks open until the last report has been read from it.
  bool IsOpen() const {
    DWORD unread = 0;
    while (pipe_ && PeekNamedPipe(pipe_.get(), nullptr, 0, nullptr, &unread, nullptr)) {
      if (unread == 0) return true;
      Sleep(1);
    }
    return false;
  }

  // While one program holds the pipe, others find it busy.
  const char* Offer() {
    if (IsOpen()) return path_.c_str();
    Disconnect();
    queue_length = kDefaultQueue;
    static int offers = 100'000'000;  // Names of one length, for tests weigh the heap.
    path_ = R"(\\.\pipe\simulated-hid-)" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++offers);
    constexpr DWORD kBufferSize = 0x10000;
    pipe_ = own_handle(CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                        PIPE_TYPE_BYTE, 1, kBufferSize, kBufferSize, 0, nullptr));
    return path_.c_str();
  }

  // Once a program has opened the pipe, takes its output reports. A system thread, for the
  // toolchain's threads now and then leave an event behind, which tests would count as a leak.
  void Serve() {
    if (!model.interrupt_out || server_) return;
    server_ = own_handle(CreateThread(nullptr, 0, TakeReports, this, 0, nullptr));
  }

  void Disconnect() {
    if (pipe_) DisconnectNamedPipe(pipe_.get());
    if (server_) WaitForSingleObject(server_.get(), INFINITE);
    server_.reset();
    pipe_.reset();
  }

  bool TakeReport(std::span<const uint8_t> report, bool interrupt) {
    const std::scoped_lock lock(mutex);
    const size_t id_size = IdSize(interrupt);
    if (interrupt != model.interrupt_out || report.size() != id_size + BlockSize()) return false;
    if (id_size > 0 && report[0] != 0) return false;

    Pace();
    Bytes answer = reader.Receive(report.subspan(id_size));
    if (!answer.empty() && fault.kind != UsbFault::kNone && fault.answers_before-- == 0)
      Strike(answer);
    features_.clear();
    for (size_t at = 0; at < answer.size(); at += BlockSize()) {
      Bytes block(IdSize(model.interrupt_in) + BlockSize());
      std::copy_n(&answer[at], std::min(BlockSize(), answer.size() - at),
                  block.end() - BlockSize());
      Pace();
      // A full queue drops its oldest report. The program counts as held up for the whole answer.
      const bool dropped = answer.size() - at > queue_length * BlockSize();
      if (!model.interrupt_in) {
        features_.push_back(block);
      } else if (!dropped) {
        transfer(WriteFile, pipe_.get(), block.data(), block.size());
      }
    }
    return true;
  }

  bool GiveFeature(std::span<uint8_t> report) {
    const std::scoped_lock lock(mutex);
    if (features_.empty() || features_.front().size() != report.size()) return false;
    std::ranges::copy(features_.front(), report.begin());
    features_.pop_front();
    return true;
  }

  const UsbModel model;
  std::mutex mutex;
  SimulatedReader reader;
  UsbFault fault;
  bool paced = false;
  std::atomic<bool> unplugged = false;
  std::atomic<ULONG> queue_length = kDefaultQueue;

 private:
  void Strike(Bytes& answer) {
    const size_t position = fault.position % answer.size();
    if (fault.kind == UsbFault::kGarble)
      answer[position] ^= static_cast<uint8_t>(1 + fault.position % 255);
    if (fault.kind == UsbFault::kCut) answer.resize(position);
    if (fault.kind == UsbFault::kSwapCard) reader.card = card_of(fault.person);
    if (fault.kind == UsbFault::kUnplug) {
      unplugged = true;
      DisconnectNamedPipe(pipe_.get());
    }
  }

  static DWORD WINAPI TakeReports(void* self) {
    Device& device = *static_cast<Device*>(self);
    Bytes report(device.IdSize(true) + device.BlockSize());
    while (transfer(ReadFile, device.pipe_.get(), report.data(), report.size()))
      device.TakeReport(report, true);
    return 0;
  }

  // Spins to the start of the next millisecond, for a sleep is not that exact.
  void Pace() const {
    using namespace std::chrono;
    if (!paced) return;
    const auto next = floor<milliseconds>(steady_clock::now()) + 1ms;
    while (steady_clock::now() < next) YieldProcessor();
  }

  size_t BlockSize() const { return model.k5 ? 32 : 64; }
  size_t IdSize(bool interrupt) const { return !interrupt || model.report_ids ? 1 : 0; }

  std::string path_;
  UniqueHandle pipe_;
  UniqueHandle server_;
  std::deque<Bytes> features_;
};

// Used by one thread at a time: the library's lock sees to that while it runs.
struct Bus {
  std::vector<std::shared_ptr<Device>> devices{std::make_shared<Device>(kR70U)};
  bool untouched = true;
  std::weak_ptr<Device> offered;
  std::map<HANDLE, std::weak_ptr<Device>> opened;
};

// Never destroyed: its threads are gone by the time a process unloads its libraries.
Bus& bus = *new Bus;

template <typename Change>
void change(int reader, Change apply) {
  Device& device = *bus.devices.at(reader);
  const std::scoped_lock lock(device.mutex);
  apply(device);
}

template <typename Request>
BOOLEAN control_request(HANDLE handle, Request request) {
  std::shared_ptr<Device> device = bus.opened[handle].lock();
  if (device && device->unplugged) device.reset();
  if (device && request(*device)) return TRUE;
  if (device) Sleep(1);
  SetLastError(device ? ERROR_GEN_FAILURE : ERROR_DEVICE_NOT_CONNECTED);
  return FALSE;
}

}  // namespace

int usb_plug(UsbModel model) {
  if (bus.untouched) usb_unplug_all();
  bus.devices.push_back(std::make_shared<Device>(model));
  return usb_count() - 1;
}

void usb_unplug_all() {
  bus.untouched = false;
  bus.devices.clear();
  bus.opened.clear();
}

void usb_present_card(int reader, int person) {
  change(reader, [&](Device& device) { device.reader.card = card_of(person); });
}

void usb_set_silent(int reader, bool silent) {
  change(reader, [&](Device& device) { device.reader.silent = silent; });
}

void usb_arm(int reader, UsbFault fault) {
  change(reader, [&](Device& device) { device.fault = fault; });
}

void usb_set_paced(int reader, bool paced) {
  change(reader, [&](Device& device) { device.paced = paced; });
}

bool usb_is_open(int reader) { return bus.devices.at(reader)->IsOpen(); }

int usb_count() { return static_cast<int>(bus.devices.size()); }

const char* usb_offer(int reader) {
  bus.offered = bus.devices.at(reader);
  return bus.devices.at(reader)->Offer();
}

}  // namespace sdtapi::test

using sdtapi::test::bus;
using sdtapi::test::Device;

void NTAPI HidD_GetHidGuid(GUID* guid) { *guid = sdtapi::test::kHidClass; }

// A program asks this of the device whose path it has just been given.
BOOLEAN NTAPI HidD_GetAttributes(HANDLE handle, HIDD_ATTRIBUTES* attributes) {
  const std::shared_ptr<Device> device = bus.offered.lock();
  if (!device || device->unplugged || attributes->Size != sizeof *attributes) return FALSE;
  std::erase_if(bus.opened, [&](const auto& earlier) { return earlier.second.lock() == device; });
  bus.opened[handle] = device;
  device->Serve();
  attributes->VendorID = device->model.id.vendor;
  attributes->ProductID = device->model.id.product;
  return TRUE;
}

BOOLEAN NTAPI HidD_GetFeature(HANDLE handle, void* report, ULONG size) {
  return sdtapi::test::control_request(handle, [&](Device& device) {
    return device.GiveFeature({static_cast<uint8_t*>(report), size});
  });
}

BOOLEAN NTAPI HidD_SetFeature(HANDLE handle, void* report, ULONG size) {
  return sdtapi::test::control_request(handle, [&](Device& device) {
    return device.TakeReport({static_cast<uint8_t*>(report), size}, false);
  });
}

BOOLEAN NTAPI HidD_SetNumInputBuffers(HANDLE handle, ULONG count) {
  return sdtapi::test::control_request(handle, [&](Device& device) {
    if (count < sdtapi::test::kShortestQueue || count > sdtapi::test::kLongestQueue) return false;
    device.queue_length = count;
    return true;
  });
}

BOOLEAN NTAPI HidD_FlushQueue(HANDLE handle) {
  DWORD queued = 0;
  if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &queued, nullptr)) return FALSE;
  sdtapi::test::Bytes dropped(queued);
  return sdtapi::test::transfer(ReadFile, handle, dropped.data(), dropped.size());
}
