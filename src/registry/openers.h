// Turns a row of the device table into an open reader.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drivers/device_row.h"
#include "drivers/reader_device.h"
#include "transport/framing/frame_protocol.h"
#include "transport/ports/port.h"

namespace sdtapi {

// Each transport has a hundred port numbers, in this order.
enum class Transport { kSerial, kUsb, kPcsc, kBluetooth, kVnet, kSpi, kTcp };

inline constexpr int kPortsPerTransport = 100;
inline constexpr int kPortCount = 700;

constexpr Transport transport_of(int port_number) {
  return static_cast<Transport>(port_number / kPortsPerTransport);
}

// What the transport field of its rows begins with.
const char* transport_word(Transport transport);

// The three objects of one reader. They are destroyed from the last up: the port goes first.
struct RegistrySlot {
  std::unique_ptr<ReaderDevice> device;
  std::unique_ptr<FrameProtocol> frame;
  std::unique_ptr<Port> port;
};

struct PortSetting {
  // When not empty: the serial device, Bluetooth name, address or SPI device to use.
  std::string name;
  int share_mode = 0;
};

// The first reader of this model that answers on the port number. Nothing else stays open.
std::optional<RegistrySlot> open_reader(const DeviceRow& row, int port_number,
                                        const PortSetting& setting);

}  // namespace sdtapi
