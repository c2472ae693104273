#pragma once

#include <memory>
#include <string>
#include <vector>

#include "transport/ports/os/link.h"

namespace sdtapi {

struct BluetoothDevice {
  std::string name;
  uint64_t address;
};

class BluetoothRadio {
 public:
  // The devices that the system already knows; nothing when it has no Bluetooth.
  virtual std::optional<std::vector<BluetoothDevice>> KnownDevices() = 0;

  // A link to the device's Serial Port Profile. Null when that fails, and as soon as `give_up` is
  // set. Several threads may call it at once.
  virtual std::unique_ptr<Link> Connect(uint64_t address, const Event& give_up) = 0;

 protected:
  ~BluetoothRadio() = default;
};

// The system's radio, unless replaced.
extern BluetoothRadio* bluetooth_radio;

}  // namespace sdtapi
