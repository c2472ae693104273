#include "registry/openers.h"

#include <array>
#include <utility>
#include <vector>

#include "drivers/k5/k5_device.h"
#include "drivers/r70/r70_device.h"
#include "foundation/os/clock.h"
#include "foundation/text.h"
#include "transport/framing/k5_frames.h"
#include "transport/framing/r70_frames.h"
#include "transport/ports/adapter_port.h"
#include "transport/ports/bluetooth_port.h"
#include "transport/ports/null_port.h"
#include "transport/ports/pcsc_port.h"
#include "transport/ports/serial_port.h"
#include "transport/ports/tcp_port.h"
#include "transport/ports/usb_port.h"

namespace sdtapi {
namespace {

constexpr int kSettleTimeMs = 200;
constexpr int kPcscReaderCount = 32;
constexpr int kMostNamesakes = 16;

// One row on one port number.
struct Candidate {
  const DeviceRow& row;
  Transport transport;
  int share_mode;
};

// The one text that tells a port where its reader is, as an adapter gets it.
std::string address_of(const DeviceRow& row, int port_number, const std::string& name) {
  switch (transport_of(port_number)) {
    case Transport::kSerial:
      return (name.empty() ? print("COM%d", port_number + 1) : name) + ":" + row.parameter;
    case Transport::kUsb:
    case Transport::kPcsc:
      return row.parameter;
    case Transport::kSpi:
      return name;
    default:
      return name.empty() ? row.parameter : name;
  }
}

// A port of class `P`, open or not, with the pieces of `address` under `keys` added to `params`.
// Null when the address has too few pieces.
template <typename P>
std::unique_ptr<Port> make(const std::string& address, std::initializer_list<const char*> keys,
                           PortParams params) {
  const std::vector<std::string> pieces = split(address, ":");
  if (pieces.size() < keys.size()) return nullptr;
  for (auto piece = pieces.begin(); const char* key : keys) params[key] = *piece++;
  bool opened = false;
  return std::make_unique<P>(params, &opened);
}

std::unique_ptr<Port> make_builtin_port(const Candidate& candidate, const std::string& address) {
  const std::string& word = candidate.row.transport;
  const auto usb_keys = {"vid",
                         "pid",
                         "read_endpoint_name",
                         "write_endpoint_name",
                         "read_block_len",
                         "write_block_len"};
  const PortParams usb{{"share_mode", int_to_string(candidate.share_mode)}};
  if (word == "usb") return make<UsbPort>(address, usb_keys, usb);
  if (word == "usb2") return make<UsbPort2>(address, usb_keys, usb);
  if (word == "pcsc") return make<PcscPort>(address, {"scope", "name"}, {});
  if (word == "bluetooth") return make<BluetoothPort>(address, {}, {{"name", address}});
  if (word == "tcp")
    return make<TcpPort>(address, {"remote_ip", "remote_port"}, {{"mode", "client"}});

  // Cut at the last colon, for a device name may hold one of its own.
  const PortParams serial{{"mode", "direct"},
                          {"name", address.substr(0, address.rfind(':'))},
                          {"baud", candidate.row.parameter}};
  if (word == "com") return make<ComPort>(address, {}, serial);
  if (word == "com2") return make<ComPort2>(address, {}, serial);
  if (word == "com3") return make<ComPort3>(address, {}, serial);
  return make<NullPort>(address, {}, {});
}

AdapterPtr create_adapter(Transport transport) {
  PortAdapter* adapter = nullptr;
  if (adapter_create && adapter_release) adapter_create(transport_word(transport), &adapter);
  return {adapter, adapter_release};
}

std::unique_ptr<Port> make_port(const Candidate& candidate, const std::string& address) {
  AdapterPtr adapter = create_adapter(candidate.transport);
  if (!adapter) return make_builtin_port(candidate, address);
  bool opened = false;
  return std::make_unique<AdapterPort>(std::move(adapter), adapter_param,
                                       PortParams{{"name", address}}, &opened);
}

std::unique_ptr<FrameProtocol> make_frame(const std::string& family, Port* port) {
  if (family == "k5s") return std::make_unique<K5sFrame>(port);
  if (family == "k5u") return std::make_unique<K5uFrame>(port);
  if (family == "r70") return std::make_unique<R70Frame>(port);
  if (family == "r70r") return std::make_unique<R70rFrame>(port);
  if (family == "r70rs485") return std::make_unique<Rs485Frame>(port);
  if (family == "pcscr70") return std::make_unique<PcscR70Frame>(port);
  return nullptr;
}

std::unique_ptr<ReaderDevice> make_device(const DeviceRow& row, Port* port, FrameProtocol* frame) {
  if (row.name.starts_with("k5-")) return std::make_unique<K5Device>(row, port, frame);
  if (row.name.starts_with("r70-")) return std::make_unique<R70Device>(row, port, frame);
  return nullptr;
}

bool is_open(const RegistrySlot& trial) { return trial.port && trial.port->IsOpen(); }

// Firmware from before the handshake needs none.
bool shakes_hands(ReaderDevice& device) {
  const Result result = device.HandshakeOn(0);
  int status = 0;
  device.GetLastStatus(0, &status);
  return result == kOk || (result == kRefused && status == kUnknownCommand);
}

// Completes the trial around its port, and tells whether the right reader answers.
bool probe(const Candidate& candidate, RegistrySlot& trial) {
  const auto& [row, transport, share_mode] = candidate;
  if (is_open(trial)) trial.frame = make_frame(row.family, trial.port.get());
  if (trial.frame) trial.device = make_device(row, trial.port.get(), trial.frame.get());
  if (!trial.device) return false;

  if (transport == Transport::kSerial || transport == Transport::kSpi ||
      transport == Transport::kTcp) {
    sleep_ms(kSettleTimeMs);
  }
  const bool needs_handshake = transport == Transport::kBluetooth && row.name.starts_with("r70-pn");
  if (needs_handshake && !shakes_hands(*trial.device)) return false;

  std::array<char, kVersionRoom> version{};
  return trial.device->ReadVersion(0, version.data()) == kOk &&
         std::string_view(version.data()).starts_with(row.version_prefix);
}

std::optional<RegistrySlot> try_once(const Candidate& candidate, const std::string& address) {
  RegistrySlot trial;
  trial.port = make_port(candidate, address);
  if (probe(candidate, trial)) return trial;
  return std::nullopt;
}

// PC/SC services number readers of one name in three styles.
std::optional<RegistrySlot> try_numbered(const Candidate& candidate, const std::string& address) {
  std::vector<RegistrySlot> kept;
  for (int index = 0; index < kPcscReaderCount; ++index) {
    RegistrySlot trial;
    for (const std::string& suffix :
         {print(" %d", index), print(" %02d", index), print(" %02d %02d", index, index)}) {
      trial.port.reset();
      trial.port = make_port(candidate, address + suffix);
      if (is_open(trial)) break;
    }
    if (probe(candidate, trial)) return trial;
    kept.push_back(std::move(trial));
  }
  return std::nullopt;
}

// Keeping a wrong device connected makes the next attempt reach another one of the same name.
std::optional<RegistrySlot> try_namesakes(const Candidate& candidate, const std::string& address) {
  std::vector<RegistrySlot> kept;
  while (kept.size() < kMostNamesakes) {
    RegistrySlot trial;
    trial.port = make_port(candidate, address);
    if (probe(candidate, trial)) return trial;
    kept.push_back(std::move(trial));
    if (!is_open(kept.back())) break;
  }
  return std::nullopt;
}

}  // namespace

const char* transport_word(Transport transport) {
  static constexpr std::array kWords{"com", "usb", "pcsc", "bluetooth", "vnet", "spi", "tcp"};
  return kWords[static_cast<size_t>(transport)];
}

std::optional<RegistrySlot> open_reader(const DeviceRow& row, int port_number,
                                        const PortSetting& setting) {
  const Candidate candidate{row, transport_of(port_number), setting.share_mode};
  const std::string address = address_of(row, port_number, setting.name);
  switch (candidate.transport) {
    case Transport::kPcsc:
      return try_numbered(candidate, address);
    case Transport::kBluetooth:
    case Transport::kVnet:
      return try_namesakes(candidate, address);
    default:
      return try_once(candidate, address);
  }
}

}  // namespace sdtapi
