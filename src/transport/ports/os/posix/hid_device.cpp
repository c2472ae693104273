#include "transport/ports/os/hid_device.h"

namespace sdtapi {
namespace {

class EmptyBus final : public HidBus {
 public:
  std::unique_ptr<HidDevice> Open(bool, const Filter&) override { return nullptr; }
};

constinit EmptyBus empty_bus;

}  // namespace

constinit HidBus* hid_bus = &empty_bus;

}  // namespace sdtapi
