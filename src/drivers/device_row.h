#pragma once

#include <string>

namespace sdtapi {

// One reader model.
struct DeviceRow {
  // Begins with "k5-" or "r70-", which chooses the driver.
  std::string name;

  // Chooses the port class, and the form of the parameter:
  //   com, com2, com3   baud
  //   usb, usb2, usb3   vendor:product:read endpoint:write endpoint:read block:write block
  //   pcsc              scope:reader name
  //   bluetooth         device name
  //   vnet, tcp         address:port
  //   spi               empty
  std::string transport;
  std::string parameter;

  // Chooses the framing: k5s, k5u, r70, r70r, r70rs485 or pcscr70.
  std::string family;

  // A reader counts as found only when its version text begins with this.
  std::string version_prefix{};
};

}  // namespace sdtapi
