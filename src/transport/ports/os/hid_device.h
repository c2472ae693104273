#pragma once

#include <functional>
#include <memory>

#include "transport/ports/os/byte_stream.h"

namespace sdtapi {

enum class FeatureResult { kDone, kBusy, kUnplugged };

// An open HID device. Read and Write carry its input and output reports.
class HidDevice : public ByteStream {
 public:
  virtual FeatureResult GetFeature(ByteSpan report) = 0;
  virtual FeatureResult SetFeature(ByteView report) = 0;

  // Drops the input reports that the system has queued.
  virtual void FlushInput() = 0;
};

class HidBus {
 public:
  using Filter = std::function<bool(uint16_t vendor, uint16_t product)>;

  // The first present device that can be opened and passes the filter, or null.
  virtual std::unique_ptr<HidDevice> Open(bool shared, const Filter& wanted) = 0;

 protected:
  ~HidBus() = default;
};

// The system's HID devices, unless replaced.
extern HidBus* hid_bus;

}  // namespace sdtapi
