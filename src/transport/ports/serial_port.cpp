#include "transport/ports/serial_port.h"

#include <utility>

#include "foundation/text.h"

namespace sdtapi {
namespace {

int baud_of(const PortParams& params) { return string_to_int(map_get(params, "baud")); }

// Windows knows the lines above COM9 only in its device name space.
std::string device_path(const std::string& name) {
  constexpr std::string_view kPrefix = "COM";
  const int number = name.starts_with(kPrefix) ? string_to_int(name.substr(kPrefix.size())) : 0;
  const bool numbered = number >= 1 && number <= 256 && name == print("COM%d", number);
  return numbered ? R"(\\.\)" + name : name;
}

}  // namespace

SerialPort::SerialPort(const char* label, LineFormat format, const PortParams& params, bool* opened)
    : TracedPort(label, map_get(params, "name") + ":" + int_to_string(baud_of(params))),
      path_(device_path(map_get(params, "name"))),
      baud_(baud_of(params)),
      format_(format) {
  if (map_get(params, "mode") != "direct") pump_.emplace();
  *opened = Reopen();
}

void SerialPort::Purge() {
  if (line_) line_->Purge();
  if (pump_) pump_->Purge();
}

bool SerialPort::Connect() {
  std::unique_ptr<SerialLine> line = serial_bus->Open(path_, baud_, format_);
  if (!line || (pump_ && !pump_->Start(*line))) return false;
  line_ = std::move(line);
  return true;
}

void SerialPort::Disconnect() {
  if (pump_) pump_->Stop();
  line_.reset();
}

bool SerialPort::Receive(ByteSpan out, int timeout_ms) {
  if (pump_) return pump_->Read(out, timeout_ms);
  return line_ && line_->ReadAll(out, Deadline(timeout_ms));
}

bool SerialPort::Send(ByteView bytes, int timeout_ms) {
  if (pump_) return pump_->Write(bytes, timeout_ms);
  return line_ && line_->WriteAll(bytes, Deadline(timeout_ms));
}

}  // namespace sdtapi
