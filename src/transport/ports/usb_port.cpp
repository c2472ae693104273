#include "transport/ports/usb_port.h"

#include <algorithm>

#include "foundation/buffer.h"
#include "foundation/byte_writer.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// A HID report states its length, report id included, in 16 bits.
constexpr int kLargestBlock = 0xFFFE;

// A reader that is still working rejects feature requests, so they are repeated until it takes one.
template <typename Request>
bool repeat_while_busy(const Deadline& deadline, Request request) {
  FeatureResult result = request();
  while (result == FeatureResult::kBusy && !deadline.expired()) result = request();
  return result == FeatureResult::kDone;
}

}  // namespace

HidPort::Endpoint::Endpoint(const std::string& name, const std::string& block_length, bool numbered)
    : kind(name == "control"     ? Kind::kControl
           : name == "interrupt" ? Kind::kInterrupt
                                 : Kind::kUnusable),
      block_size(string_to_int(block_length)),
      id_size(numbered || kind == Kind::kControl ? 1 : 0) {}

HidPort::HidPort(const char* label, bool numbered, const PortParams& params, bool* opened)
    : TracedPort(label, map_get(params, "vid") + ":" + map_get(params, "pid")),
      vid_(map_get(params, "vid")),
      pid_(map_get(params, "pid")),
      in_(map_get(params, "read_endpoint_name"), map_get(params, "read_block_len"), numbered),
      out_(map_get(params, "write_endpoint_name"), map_get(params, "write_block_len"), numbered),
      shared_(string_to_int(map_get(params, "share_mode")) == 1) {
  *opened = Reopen();
}

bool HidPort::Connect() {
  for (const int size : {in_.block_size, out_.block_size}) {
    if (size <= 0 || size > kLargestBlock) return false;
  }
  received_.Clear();
  device_ = hid_bus->Open(shared_, [this](uint16_t vendor, uint16_t product) {
    return print("%04X", vendor) == vid_ && print("%04X", product) == pid_;
  });
  return device_ != nullptr;
}

bool HidPort::Receive(ByteSpan out, int timeout_ms) {
  if (!device_ || in_.kind == Kind::kUnusable) return false;
  const Deadline deadline(timeout_ms);
  while (!received_.Pop(out)) {
    if (!FetchBlock(deadline) || deadline.expired()) return false;
  }
  return true;
}

bool HidPort::Send(ByteView bytes, int timeout_ms) {
  if (!device_ || out_.kind == Kind::kUnusable) return false;
  const Deadline deadline(timeout_ms);
  while (!bytes.empty()) {
    const ByteView block = bytes.first(std::min<size_t>(bytes.size(), out_.block_size));
    if (!SendBlock(block, deadline) || deadline.expired()) return false;
    bytes = bytes.subspan(block.size());
  }
  return true;
}

bool HidPort::FetchBlock(const Deadline& deadline) {
  Buffer report(in_.id_size + in_.block_size);
  if (!report.data()) return false;
  const bool fetched =
      in_.kind == Kind::kControl
          ? repeat_while_busy(deadline, [&] { return device_->GetFeature(report.span()); })
          : device_->ReadAll(report.span(), deadline);
  if (fetched) received_.Push(report.view().subspan(in_.id_size));
  return fetched;
}

// Reports that the system still holds answer an earlier request. Left there, they would put every
// later answer behind, for as long as the port is open.
bool HidPort::SendBlock(ByteView block, const Deadline& deadline) {
  Packet report(out_.id_size + out_.block_size);
  if (!report.Fill(0, out_.id_size).Padded(block, out_.block_size, 0).ok()) return false;
  if (out_.kind == Kind::kInterrupt) {
    device_->FlushInput();
    return device_->WriteAll(report.view(), deadline);
  }
  return repeat_while_busy(deadline, [&] {
    device_->FlushInput();
    return device_->SetFeature(report.view());
  });
}

}  // namespace sdtapi
