#include "support/adapter_host.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "registry/device_table.h"

namespace sdtapi::test {

class AdapterHost::Adapter final : public PortAdapter {
 public:
  Adapter(AdapterHost& host, std::string transport)
      : host_(host), transport_(std::move(transport)) {}

  int Open(const char* name, int) override {
    host_.opens.push_back(transport_ + " " + name);
    for (auto& [address, reader] : host_.readers) {
      if (address != name || std::ranges::count(host_.connected_, &reader) > 0) continue;
      reader_ = &reader;
      host_.connected_.push_back(reader_);
      host_.most_connected = std::max(host_.most_connected, static_cast<int>(host_.connected()));
      return 1;
    }
    return 0x100;  // only the low byte counts
  }

  void Close() override {
    std::erase(host_.connected_, reader_);
    if (host_.throwing) throw std::runtime_error("from Close");
  }

  int Read(uint8_t* buffer, int length, int timeout_ms) override {
    if (length > Available()) {
      host_.clock.Advance(timeout_ms);
      return 0;
    }
    std::copy_n(unread_.begin(), length, buffer);
    unread_.erase(unread_.begin(), unread_.begin() + length);
    return 1;
  }

  int Write(const uint8_t* buffer, int length, int) override {
    unread_ = unread_ + reader_->Receive({buffer, static_cast<size_t>(length)});
    return 1;
  }

  void Purge() override {
    unread_.clear();
    if (host_.throwing) throw std::runtime_error("from Purge");
  }
  int Available() override { return static_cast<int>(unread_.size()); }

 private:
  AdapterHost& host_;
  std::string transport_;
  SimulatedReader* reader_ = nullptr;
  Bytes unread_;
};

void SDTAPI_STDCALL AdapterHost::Create(const char* transport, PortAdapter** adapter) {
  ++instance_->adapters_alive;
  *adapter = new Adapter(*instance_, transport);
}

void SDTAPI_STDCALL AdapterHost::Release(PortAdapter* adapter) {
  --instance_->adapters_alive;
  delete adapter;
  if (instance_->throwing) throw std::runtime_error("from the release");
}

std::string parameter_of(const std::string& model) {
  const DeviceTable table = builtin_device_table();
  return std::ranges::find(table, model, &DeviceRow::name)->parameter;
}

}  // namespace sdtapi::test
