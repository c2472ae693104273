// This build finds no device unless a test plugs one in.
#include "transport/ports/os/bluetooth_radio.h"
#include "transport/ports/os/hid_device.h"
#include "transport/ports/os/pcsc_service.h"
#include "transport/ports/os/serial_line.h"

namespace sdtapi {
namespace {

class NoDevices final : public HidBus, public SerialBus, public PcscService, public BluetoothRadio {
 public:
  std::unique_ptr<HidDevice> Open(bool, const Filter&) override { return nullptr; }
  std::unique_ptr<SerialLine> Open(const std::string&, int, LineFormat) override { return nullptr; }
  std::unique_ptr<PcscConnection> Connect(PcscScope, const std::string&) override {
    return nullptr;
  }
  std::optional<std::vector<BluetoothDevice>> KnownDevices() override { return std::nullopt; }
  std::unique_ptr<Link> Connect(uint64_t, const Event&) override { return nullptr; }
};

constinit NoDevices no_devices;

}  // namespace

constinit HidBus* hid_bus = &no_devices;
constinit SerialBus* serial_bus = &no_devices;
constinit PcscService* pcsc_service = &no_devices;
constinit BluetoothRadio* bluetooth_radio = &no_devices;

}  // namespace sdtapi
