#include "transport/ports/adapter_port.h"

#include <utility>

#include "foundation/no_throw.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// An adapter that returns a one-byte bool leaves the rest of the register undefined.
bool succeeded(int result) { return (result & 0xFF) != 0; }

}  // namespace

AdapterPort::AdapterPort(AdapterPtr adapter, int parameter, const PortParams& params, bool* opened)
    : TracedPort("AdapterPort:", map_get(params, "name")),
      adapter_(std::move(adapter)),
      parameter_(parameter),
      name_(map_get(params, "name")) {
  *opened = Reopen();
}

AdapterPort::~AdapterPort() {
  Close();
  // Handed back here, for the destructor of adapter_ could not stop what the hook throws.
  no_throw([this] { adapter_.get_deleter()(adapter_.release()); });
}

void AdapterPort::Purge() {
  no_throw([this] { adapter_->Purge(); });
}
int AdapterPort::Available() {
  return no_throw(0, [this] { return adapter_->Available(); });
}

bool AdapterPort::Connect() { return succeeded(adapter_->Open(name_.c_str(), parameter_)); }
void AdapterPort::Disconnect() {
  no_throw([this] { adapter_->Close(); });
}

bool AdapterPort::Receive(ByteSpan out, int timeout_ms) {
  return succeeded(adapter_->Read(out.data(), static_cast<int>(out.size()), timeout_ms));
}

bool AdapterPort::Send(ByteView bytes, int timeout_ms) {
  return succeeded(adapter_->Write(bytes.data(), static_cast<int>(bytes.size()), timeout_ms));
}

}  // namespace sdtapi
