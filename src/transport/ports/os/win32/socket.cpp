#include "transport/ports/os/win32/socket.h"

#include "foundation/os/win32/wait.h"

namespace sdtapi {
namespace {

bool would_block() { return WSAGetLastError() == WSAEWOULDBLOCK; }

// The flag leaves no moment at which a program that the host starts could inherit the socket.
// Windows 7 refuses it until its first service pack.
SOCKET new_socket(int family, int protocol) {
  const auto open = [&](DWORD flags) {
    return WSASocketW(family, SOCK_STREAM, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | flags);
  };
  const SOCKET socket = open(WSA_FLAG_NO_HANDLE_INHERIT);
  return socket != INVALID_SOCKET ? socket : open(0);
}

}  // namespace

Winsock::Winsock() {
  WSADATA data{};
  if (WSAStartup(kVersion, &data) == 0) version_ = data.wVersion;
}

Winsock::~Winsock() {
  if (version_) WSACleanup();
}

template <typename Open>
std::unique_ptr<Socket> Socket::Adopt(Open open) {
  constexpr long kWatched = FD_CONNECT | FD_ACCEPT | FD_READ | FD_WRITE | FD_CLOSE;

  std::unique_ptr<Socket> self(new Socket);
  if (!self->winsock_.ok() || !self->activity_.ok()) return nullptr;
  self->handle_ = open();
  if (self->handle_ == INVALID_SOCKET) return nullptr;
  // A child process that held the socket would keep its connection and its port after a close.
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a socket is a handle.
  SetHandleInformation(reinterpret_cast<HANDLE>(self->handle_), HANDLE_FLAG_INHERIT, 0);
  if (WSAEventSelect(self->handle_, handle_of(self->activity_), kWatched) != 0) return nullptr;
  return self;
}

std::unique_ptr<Socket> Socket::Create(int family, int protocol) {
  return Adopt([&] { return new_socket(family, protocol); });
}

Socket::~Socket() {
  if (handle_ != INVALID_SOCKET) closesocket(handle_);
}

bool Socket::Connect(const sockaddr* remote, int size, const Event* give_up) {
  if (connect(handle_, remote, size) == 0) return true;
  if (!would_block()) return false;
  while (const auto events = Await(kLongestWaitMs, give_up)) {
    if ((events->lNetworkEvents & FD_CONNECT) != 0) return events->iErrorCode[FD_CONNECT_BIT] == 0;
  }
  return false;
}

std::unique_ptr<Socket> Socket::Accept(sockaddr* remote, int size, const Event& give_up) {
  return Adopt([&] {
    while (true) {
      const SOCKET accepted = accept(handle_, remote, &size);
      if (accepted != INVALID_SOCKET || !would_block() || !Await(kLongestWaitMs, &give_up)) {
        return accepted;
      }
    }
  });
}

template <typename Call>
std::optional<size_t> Socket::Transfer(int timeout_ms, const Event* interrupt, Call call) {
  const Deadline deadline(timeout_ms);
  do {
    const int moved = call();
    if (moved > 0) return moved;
    if (moved == 0 || !would_block()) return std::nullopt;
  } while (!deadline.expired() && Await(deadline.remaining_ms(), interrupt));
  return 0;
}

std::optional<size_t> Socket::Receive(ByteSpan out, int timeout_ms, const Event* interrupt) {
  return Transfer(timeout_ms, interrupt, [&] {
    return recv(handle_, reinterpret_cast<char*>(out.data()), static_cast<int>(out.size()), 0);
  });
}

std::optional<size_t> Socket::Write(ByteView bytes, int timeout_ms) {
  return Transfer(timeout_ms, nullptr, [&] {
    return send(handle_, text_of(bytes).data(), static_cast<int>(bytes.size()), 0);
  });
}

std::optional<WSANETWORKEVENTS> Socket::Await(int timeout_ms, const Event* interrupt) {
  if (!wait_for(handle_of(activity_), timeout_ms, interrupt)) return std::nullopt;
  WSANETWORKEVENTS events{};
  if (WSAEnumNetworkEvents(handle_, handle_of(activity_), &events) != 0) return std::nullopt;
  return events;
}

}  // namespace sdtapi
