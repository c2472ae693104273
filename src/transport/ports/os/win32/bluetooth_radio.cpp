#include "transport/ports/os/bluetooth_radio.h"

#include "foundation/buffer.h"
#include "transport/ports/os/win32/socket.h"
// After winsock2.h, which it depends on.
#include <ws2bth.h>

namespace sdtapi {
namespace {

constexpr GUID kSerialPortProfile{
    0x00001101, 0x0000, 0x1000, {0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB}};

// A walk over the devices that the system knows. It starts no inquiry.
class Lookup {
 public:
  Lookup() {
    begun_ = winsock_.ok() && Allocate(sizeof(WSAQUERYSETA)) &&
             WSALookupServiceBeginA(query(), kFlags, &handle_) == 0;
  }
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;
  ~Lookup() {
    if (begun_) WSALookupServiceEnd(handle_);
  }

  bool begun() const { return begun_; }

  // Null at the end. A result lasts until the next call.
  const WSAQUERYSETA* Next() {
    while (true) {
      DWORD size = storage_.size();
      if (WSALookupServiceNextA(handle_, kFlags, &size, query()) == 0) return query();
      const bool needs_room = WSAGetLastError() == WSAEFAULT && size > storage_.size();
      if (!needs_room || !Allocate(size)) return nullptr;
    }
  }

 private:
  static constexpr DWORD kFlags = LUP_CONTAINERS | LUP_RETURN_NAME | LUP_RETURN_ADDR;

  WSAQUERYSETA* query() { return reinterpret_cast<WSAQUERYSETA*>(storage_.data()); }

  bool Allocate(DWORD size) {
    storage_ = Buffer(size);
    if (!query()) return false;
    query()->dwSize = size;
    query()->dwNameSpace = NS_BTH;
    return true;
  }

  Winsock winsock_;
  Buffer storage_;
  HANDLE handle_ = nullptr;
  bool begun_;
};

class SystemRadio final : public BluetoothRadio {
 public:
  std::optional<std::vector<BluetoothDevice>> KnownDevices() override {
    Lookup lookup;
    if (!lookup.begun()) return std::nullopt;
    std::vector<BluetoothDevice> devices;
    while (const WSAQUERYSETA* result = lookup.Next()) {
      if (!result->lpszServiceInstanceName || !result->lpcsaBuffer) continue;
      const auto* remote =
          reinterpret_cast<const SOCKADDR_BTH*>(result->lpcsaBuffer->RemoteAddr.lpSockaddr);
      if (remote) devices.push_back({result->lpszServiceInstanceName, remote->btAddr});
    }
    return devices;
  }

  std::unique_ptr<Link> Connect(uint64_t address, const Event& give_up) override {
    // With channel 0 the system looks the channel up by the service.
    const SOCKADDR_BTH remote{AF_BTH, address, kSerialPortProfile, 0};
    std::unique_ptr<Socket> socket = Socket::Create(AF_BTH, BTHPROTO_RFCOMM);
    if (!socket ||
        !socket->Connect(reinterpret_cast<const sockaddr*>(&remote), sizeof remote, &give_up)) {
      return nullptr;
    }
    return socket;
  }
};

constinit SystemRadio system_radio;

}  // namespace

constinit BluetoothRadio* bluetooth_radio = &system_radio;

}  // namespace sdtapi
