// Wine has no Bluetooth. Here a device is a listener on the loopback interface, whose port number
// is its address; all else is the real socket code.
#include <gtest/gtest.h>
#include <winsock2.h>
// After winsock2.h, which it depends on.
#include <ws2bth.h>

#include <array>
#include <atomic>
#include <list>

#include "config/product.h"
#include "registry/device_registry.h"
#include "support/open_handles.h"
#include "support/reader_on_link.h"
#include "windows_ports/replaced_import.h"

namespace sdtapi::test {
namespace {

struct KnownDevice {
  const char* name;
  uint16_t address;
};

// One result as it lies in the caller's buffer: the query first, then the structures that its
// pointers lead to.
struct LookupResult {
  WSAQUERYSETA query;
  CSADDR_INFO addresses;
  SOCKADDR_BTH remote;
};

std::vector<KnownDevice> known_devices;
size_t next_device = 0;
std::atomic<int> calls = 0;
std::atomic<int> failed_closes = 0;

// Sets the error that the caller will ask for. SOCKET_ERROR is -1, which make_socket's return type
// turns into INVALID_SOCKET.
int fail(int error) {
  WSASetLastError(error);
  return SOCKET_ERROR;
}

// Starts the list of devices again, and accepts only a request with exactly these values.
INT WSAAPI begin_lookup(WSAQUERYSETA* query, DWORD flags, HANDLE*) {
  next_device = 0;
  return query->dwSize == 60 && query->dwNameSpace == 16 && flags == 0x112 ? 0 : fail(WSAEINVAL);
}

INT WSAAPI next_result(HANDLE, DWORD, DWORD* size, WSAQUERYSETA* query) {
  if (next_device == known_devices.size()) return fail(WSA_E_NO_MORE);
  // A buffer that is too small gets the needed size in *size and WSAEFAULT. next_device has not
  // moved yet, so a second call with enough room returns the same device.
  if (std::exchange(*size, sizeof(LookupResult)) < sizeof(LookupResult)) return fail(WSAEFAULT);
  const KnownDevice& device = known_devices[next_device++];
  // Built in place in the caller's buffer, with pointers into that same buffer, so the result is
  // valid for as long as the buffer is.
  auto* result = new (query) LookupResult{};
  result->query.lpszServiceInstanceName = const_cast<char*>(device.name);
  result->query.lpcsaBuffer = &result->addresses;
  result->addresses.RemoteAddr.lpSockaddr = reinterpret_cast<sockaddr*>(&result->remote);
  result->remote.btAddr = device.address;
  return 0;
}

INT WSAAPI end_lookup(HANDLE) { return 0; }

// As on Windows 7 before its service pack, which knows no flag against inheritance.
SOCKET WSAAPI make_socket(int family, int type, int protocol, WSAPROTOCOL_INFOW*, GROUP,
                          DWORD flags) {
  if (flags != WSA_FLAG_OVERLAPPED) return fail(WSAEINVAL);
  // An RFCOMM socket becomes a TCP one, with protocol 0 to let the system choose; other sockets
  // are made as asked.
  const bool rfcomm = family == AF_BTH && protocol == BTHPROTO_RFCOMM;
  return SYSTEM_FUNCTION("ws2_32", socket)(rfcomm ? AF_INET : family, type, rfcomm ? 0 : protocol);
}

int WSAAPI connect_socket(SOCKET socket, const sockaddr* address, int size) {
  const auto* device = reinterpret_cast<const SOCKADDR_BTH*>(address);
  if (size != 30 || device->addressFamily != AF_BTH || device->serviceClassId.Data1 != 0x1101) {
    return fail(WSAEINVAL);
  }
  // Counts only well-formed Bluetooth connections, since the rest have been refused above.
  ++calls;
  // The Bluetooth address holds the listener's port, so its low 16 bits are all that is needed.
  sockaddr_in local{AF_INET, htons(static_cast<uint16_t>(device->btAddr)), {}, {}};
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return SYSTEM_FUNCTION("ws2_32", connect)(socket, reinterpret_cast<sockaddr*>(&local),
                                            sizeof local);
}

int WSAAPI close_socket(SOCKET socket) {
  const int result = SYSTEM_FUNCTION("ws2_32", closesocket)(socket);
  // Closing a socket a second time fails, and so shows up in this count.
  if (result != 0) ++failed_closes;
  return result;
}

void race_and_read() {
  const int inheritable = inheritable_handles();
  std::array<TestListener, 2> namesakes;
  const TestListener stranger;
  // Two devices that must not be dialled: one without a name, which the search has to survive, and
  // one with a different name.
  known_devices = {{nullptr, stranger.port()}, {"someone's phone", stranger.port()}};
  // A list does not move its elements when it grows, so each reader stays where it was built.
  std::list<ReaderOnLink> readers;
  for (TestListener& device : namesakes) {
    known_devices.push_back({product::kBluetoothNamePn, device.port()});
    readers.emplace_back([&device](const Event& stop) { return device.Accept(stop); });
  }

  calls = 0;
  DeviceRegistry registry;
  ASSERT_EQ(registry.OpenByPort(300, 0), 300);
  // Both namesakes were dialled and the stranger was not.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(read_card(registry.GetDevice(300)), invented_card());
  EXPECT_EQ(inheritable_handles(), inheritable);
}

TEST(WindowsBluetooth, TwoDevicesOfOneNameRaceAndEverySocketIsClosedOnce) {
  // A first round before counting, so that handles which the process acquires once and keeps do
  // not look like a leak.
  race_and_read();
  const int handles = open_handles();
  for (int round = 0; round < 5; ++round) race_and_read();
  EXPECT_EQ(open_handles(), handles);
  EXPECT_EQ(failed_closes, 0);
}

}  // namespace

// The second argument is part of the symbol's name and must match the function: each parameter
// takes 4 bytes, so three make 12 and the six of WSASocketW make 24. These lines stand outside the
// unnamed namespace because the linker has to see the symbols.
REPLACE_IMPORT(WSALookupServiceBeginA, 12, begin_lookup);
REPLACE_IMPORT(WSALookupServiceNextA, 16, next_result);
REPLACE_IMPORT(WSALookupServiceEnd, 4, end_lookup);
REPLACE_IMPORT(WSASocketW, 24, make_socket);
REPLACE_IMPORT(connect, 12, connect_socket);
REPLACE_IMPORT(closesocket, 4, close_socket);

}  // namespace sdtapi::test
