#include "transport/ports/os/hid_device.h"

#include <windows.h>
// After windows.h, which they depend on.
#include <setupapi.h>
// Some versions of this header lack C linkage of their own.
extern "C" {
#include <hidsdi.h>
}

#include <string>
#include <utility>

#include "foundation/buffer.h"
#include "transport/ports/os/win32/overlapped_file.h"

namespace sdtapi {
namespace {

class SystemHidDevice final : public HidDevice {
 public:
  // Windows keeps 32 input reports unless asked for more, and drops the oldest; a card with
  // fingerprints comes in 37. Should it refuse, the reader is still of use.
  explicit SystemHidDevice(OverlappedFile file) : file_(std::move(file)) {
    constexpr ULONG kLongestQueue = 512;
    HidD_SetNumInputBuffers(file_.handle(), kLongestQueue);
  }

  std::optional<size_t> Read(ByteSpan out, int timeout_ms) override {
    return file_.Read(out, timeout_ms);
  }
  std::optional<size_t> Write(ByteView bytes, int timeout_ms) override {
    return file_.Write(bytes, timeout_ms);
  }
  FeatureResult GetFeature(ByteSpan report) override {
    return Outcome(HidD_GetFeature(file_.handle(), report.data(), report.size()));
  }
  FeatureResult SetFeature(ByteView report) override {
    auto* unchanged = const_cast<uint8_t*>(report.data());
    return Outcome(HidD_SetFeature(file_.handle(), unchanged, report.size()));
  }
  void FlushInput() override { HidD_FlushQueue(file_.handle()); }

 private:
  static FeatureResult Outcome(BOOLEAN done) {
    if (done != FALSE) return FeatureResult::kDone;
    return GetLastError() == ERROR_DEVICE_NOT_CONNECTED ? FeatureResult::kUnplugged
                                                        : FeatureResult::kBusy;
  }

  OverlappedFile file_;
};

// The HID interfaces that are present.
class InterfaceList {
 public:
  InterfaceList() {
    HidD_GetHidGuid(&guid_);
    list_ = SetupDiGetClassDevsA(&guid_, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  }
  InterfaceList(const InterfaceList&) = delete;
  InterfaceList& operator=(const InterfaceList&) = delete;
  ~InterfaceList() {
    if (list_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(list_);
  }

  // Nothing past the end of the list.
  std::optional<std::string> Path(DWORD index) const {
    if (list_ == INVALID_HANDLE_VALUE) return std::nullopt;
    SP_DEVICE_INTERFACE_DATA entry{};
    entry.cbSize = sizeof entry;
    if (SetupDiEnumDeviceInterfaces(list_, nullptr, &guid_, index, &entry) == FALSE) {
      return std::nullopt;
    }

    DWORD size = 0;
    if (SetupDiGetDeviceInterfaceDetailA(list_, &entry, nullptr, 0, &size, nullptr) == FALSE &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
      return std::nullopt;
    }
    Buffer storage(size + sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(storage.data());
    if (!detail) return std::nullopt;
    detail->cbSize = sizeof *detail;
    if (SetupDiGetDeviceInterfaceDetailA(list_, &entry, detail, size, nullptr, nullptr) == FALSE) {
      return std::nullopt;
    }
    return detail->DevicePath;
  }

 private:
  GUID guid_{};
  HDEVINFO list_;
};

class SystemHidBus final : public HidBus {
 public:
  std::unique_ptr<HidDevice> Open(bool shared, const Filter& wanted) override {
    const InterfaceList interfaces;
    for (DWORD index = 0; const auto path = interfaces.Path(index); ++index) {
      auto file =
          OverlappedFile::Open(path->c_str(), shared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0);
      HIDD_ATTRIBUTES attributes{};
      attributes.Size = sizeof attributes;
      if (file && HidD_GetAttributes(file->handle(), &attributes) != FALSE &&
          wanted(attributes.VendorID, attributes.ProductID)) {
        return std::make_unique<SystemHidDevice>(std::move(*file));
      }
    }
    return nullptr;
  }
};

constinit SystemHidBus system_bus;

}  // namespace

constinit HidBus* hid_bus = &system_bus;

}  // namespace sdtapi
