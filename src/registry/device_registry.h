#pragma once

#include <array>
#include <functional>

#include "foundation/os/lock.h"
#include "registry/device_table.h"
#include "registry/openers.h"

namespace sdtapi {

// Owns the open readers, one for each port number:
//
//   0-99 serial (0 is COM1)   100-199 USB   200-299 PC/SC   300-399 Bluetooth
//   400-499 vnet              500-599 SPI   600-699 TCP
//
// It has no lock: use it from one thread at a time, or hold call_lock.
class DeviceRegistry {
 public:
  DeviceRegistry();
  explicit DeviceRegistry(DeviceTable device_table);
  DeviceRegistry(const DeviceRegistry&) = delete;
  DeviceRegistry& operator=(const DeviceRegistry&) = delete;
  ~DeviceRegistry();

  // Each closes what is open on the port number, tries the fitting models in table order and keeps
  // the first reader that answers. They return the port number, or -1. Only serial lines use
  // `baud`.
  int OpenByName(int port_number, int baud, const char* name);  // an empty name: OpenByPort
  int OpenByPort(int port_number, int baud);
  int OpenRs485(int port_number, int baud);

  // The rest ignore a port number outside 0..699.
  void Close(int port_number);

  // Null when nothing is open there. Valid until the port number is closed or opened again.
  ReaderDevice* GetDevice(int port_number);

  // For the next opens; see PortSetting. A share mode of 1 leaves a USB reader to others too.
  bool SetPortName(int port_number, const char* name);  // whether it was stored
  void SetShareMode(int port_number, int share_mode);

 private:
  using RowFilter = std::function<bool(const DeviceRow&)>;

  ReaderDevice* Open(const DeviceTable& table, int port_number, int baud, const RowFilter& wanted);

  DeviceTable device_table_;
  DeviceTable rs485_table_ = rs485_device_table();
  std::array<RegistrySlot, kPortCount> slots_;
  std::array<PortSetting, kPortCount> settings_;
};

// The registry behind the qx_ calls, and the lock that each of them holds throughout.
extern Lock call_lock;
extern DeviceRegistry device_registry;

}  // namespace sdtapi
