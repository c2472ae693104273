#include "registry/device_registry.h"

#include <utility>

#include "foundation/no_throw.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

bool is_port_number(int number) { return number >= 0 && number < kPortCount; }

// The models that a search by port number passes over.
bool needs_its_name(const DeviceRow& row) {
  return row.name.starts_with("r70-au") ||
         (row.transport.starts_with("com") && row.transport != "com");
}

}  // namespace

// In this order, so that the lock outlives the registry.
Lock call_lock;
DeviceRegistry device_registry;

DeviceRegistry::DeviceRegistry() : DeviceRegistry(builtin_device_table()) {}

DeviceRegistry::DeviceRegistry(DeviceTable device_table) : device_table_(std::move(device_table)) {}

DeviceRegistry::~DeviceRegistry() {
  for (int port_number = 0; port_number < kPortCount; ++port_number) Close(port_number);
}

int DeviceRegistry::OpenByName(int port_number, int baud, const char* name) {
  if (!name || *name == '\0') return OpenByPort(port_number, baud);
  ReaderDevice* device = Open(device_table_, port_number, baud,
                              [name](const DeviceRow& row) { return row.name == name; });
  if (!device) return -1;
  device->ConfigureAfterOpen(0, 0, "");
  return port_number;
}

int DeviceRegistry::OpenByPort(int port_number, int baud) {
  ReaderDevice* device = Open(device_table_, port_number, baud, std::not_fn(needs_its_name));
  if (!device) return -1;
  device->InitAfterOpen(0, 0);
  return port_number;
}

int DeviceRegistry::OpenRs485(int port_number, int baud) {
  if (transport_of(port_number) != Transport::kSerial) return -1;
  ReaderDevice* device =
      Open(rs485_table_, port_number, baud, [](const DeviceRow&) { return true; });
  if (!device) return -1;
  device->InitAfterOpen(0, 0);
  return port_number;
}

ReaderDevice* DeviceRegistry::Open(const DeviceTable& table, int port_number, int baud,
                                   const RowFilter& wanted) {
  if (!is_port_number(port_number)) return nullptr;
  Close(port_number);
  const Transport transport = transport_of(port_number);
  return no_throw(nullptr, [&]() -> ReaderDevice* {
    for (const DeviceRow& row : table) {
      if (!row.transport.starts_with(transport_word(transport)) || !wanted(row)) continue;
      if (transport == Transport::kSerial && row.parameter != int_to_string(baud)) continue;
      if (auto reader = open_reader(row, port_number, settings_[port_number])) {
        slots_[port_number] = std::move(*reader);
        break;
      }
    }
    return GetDevice(port_number);
  });
}

void DeviceRegistry::Close(int port_number) {
  if (is_port_number(port_number)) std::exchange(slots_[port_number], {});
}

ReaderDevice* DeviceRegistry::GetDevice(int port_number) {
  return is_port_number(port_number) ? slots_[port_number].device.get() : nullptr;
}

bool DeviceRegistry::SetPortName(int port_number, const char* name) {
  return is_port_number(port_number) && no_throw(false, [&] {
           settings_[port_number].name = name ? name : "";
           return true;
         });
}

void DeviceRegistry::SetShareMode(int port_number, int share_mode) {
  if (is_port_number(port_number)) settings_[port_number].share_mode = share_mode;
}

}  // namespace sdtapi
