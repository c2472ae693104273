#pragma once

#include <memory>
#include <string>

#include "transport/ports/os/link.h"

namespace sdtapi {

// Always eight data bits and one stop bit.
enum class LineFormat {
  kNoParity,
  kEvenParity,  // sent, but not checked
  kEvenParityWithHandshake,
};

class SerialLine : public Link {
 public:
  // Drops what the driver holds in either direction. May be called during another thread's
  // transfer.
  virtual void Purge() = 0;
};

class SerialBus {
 public:
  // Null when the line is missing or in use, or refuses the settings.
  virtual std::unique_ptr<SerialLine> Open(const std::string& path, int baud,
                                           LineFormat format) = 0;

 protected:
  ~SerialBus() = default;
};

// The system's serial lines, unless replaced.
extern SerialBus* serial_bus;

}  // namespace sdtapi
