#include "registry/device_table.h"

#include <string>

#include "config/product.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// One row for each line speed, named `stem` and the baud.
void add_serial(DeviceTable& table, const char* stem, const char* transport, const char* family) {
  for (const int baud : {1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200, 230400, 256000,
                         460800, 921600}) {
    table.push_back({stem + int_to_string(baud), transport, int_to_string(baud), family});
  }
}

std::string usb(product::UsbId id, const char* endpoints) {
  return print("%04X:%04X:%s", id.vendor, id.product, endpoints);
}

}  // namespace

DeviceTable builtin_device_table() {
  using namespace product;
  DeviceTable table;
  const auto add = [&](const std::string& name, const char* transport, const std::string& parameter,
                       const char* family) {
    table.push_back({name, transport, parameter, family});
  };

  add_serial(table, "k5-s", "com", "k5s");
  add("k5-u", "usb", usb(kK5U, "control:control:32:32"), "k5u");
  add("k5-u2", "usb", usb(kK5U2, "control:control:32:32"), "k5u");
  add("k5-um", "usb", usb(kK5Um, "control:control:32:32"), "k5u");
  add_serial(table, "r70-s", "com", "r70");
  add("r70-u", "usb", usb(kR70U, "interrupt:control:64:64"), "r70");
  add("r70-u2", "usb", usb(kR70U2, "interrupt:control:64:64"), "r70");
  add("r70-u3", "usb", usb(kR70U3, "interrupt:interrupt:64:64"), "r70");
  add("r70-u4", "usb", usb(kR70U4, "control:control:64:64"), "r70");
  add("r70-u5", "usb", usb(kR70U5, "interrupt:control:64:64"), "r70");
  add("r70-u6", "usb", usb(kR70U6, "control:control:64:64"), "r70");
  add("r70-au", "usb", usb(kR70Au, "interrupt:control:64:64"), "r70");
  add("r70-au2", "usb", usb(kR70Au2, "interrupt:control:64:64"), "r70");
  add("r70-au3", "usb", usb(kR70Au3, "interrupt:interrupt:64:64"), "r70");
  add("r70-au4", "usb", usb(kR70Au4, "control:control:64:64"), "r70");
  add("r70-x", "usb", usb(kR70X, "bulk:bulk:64:64"), "pcscr70");
  add("r70-x2", "usb", usb(kR70X2, "bulk:bulk:64:64"), "pcscr70");
  add("r70-pcsc", "pcsc", "user:USB Smart Card Reader", "r70");
  add("r70-pcsc2", "pcsc", print("user:%s", kPcscReaderName), "r70");
  add("r70-pn", "bluetooth", kBluetoothNamePn, "r70");
  add("r70-zb", "bluetooth", kBluetoothNameZb, "r70");
  add("r70-bt", "bluetooth", "", "r70");
  add("k5-s-vnet", "vnet", "127.0.0.1:7001", "k5s");
  add("k5-u-vnet", "vnet", "127.0.0.1:7001", "k5u");
  add("r70-vnet", "vnet", "127.0.0.1:7001", "r70");
  add_serial(table, "r70-sankyo-s", "com2", "r70");
  add_serial(table, "r70-sankyo2-s", "com3", "r70");
  add("r70-sankyo-u", "usb2", usb(kR70SankyoU, "interrupt:interrupt:64:64"), "r70");
  add("r70-j36q", "spi", "", "r70r");
  for (int number = 1; const UsbId id : kR70AndroidU) {
    const std::string suffix = number > 1 ? int_to_string(number) : "";
    add("r70-android-u" + suffix, "usb3", usb(id, "bulk:bulk:64:64"), "r70");
    ++number;
  }
  add("r70-net", "tcp", print("%s:50001", kTcpAddress), "r70");
  return table;
}

DeviceTable rs485_device_table() {
  DeviceTable table;
  add_serial(table, "r70-s", "com", "r70rs485");
  return table;
}

}  // namespace sdtapi
