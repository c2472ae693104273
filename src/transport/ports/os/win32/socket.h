#pragma once

#include <winsock2.h>

#include <memory>

#include "transport/ports/os/link.h"

namespace sdtapi {

// Keeps Windows Sockets 2.2 started. The system counts the starts.
class Winsock {
 public:
  Winsock();
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;
  ~Winsock();

  bool ok() const { return version_ == kVersion; }

 private:
  static constexpr WORD kVersion = MAKEWORD(2, 2);

  std::optional<WORD> version_;
};

// A stream socket of any family. No call on it blocks: every wait is on an event, so ending one
// never takes closing the socket under the thread that waits.
class Socket final : public Link {
 public:
  // Null on failure.
  static std::unique_ptr<Socket> Create(int family, int protocol);
  ~Socket() override;

  SOCKET handle() const { return handle_; }

  // Both wait as long as the system allows, unless `give_up` is set.
  bool Connect(const sockaddr* remote, int size, const Event* give_up);
  std::unique_ptr<Socket> Accept(sockaddr* remote, int size, const Event& give_up);

  std::optional<size_t> Receive(ByteSpan out, int timeout_ms, const Event* interrupt) override;
  std::optional<size_t> Write(ByteView bytes, int timeout_ms) override;

 private:
  Socket() = default;

  // Takes over the socket that `open` gives.
  template <typename Open>
  static std::unique_ptr<Socket> Adopt(Open open);

  // Repeats a recv or send for as long as it would block.
  template <typename Call>
  std::optional<size_t> Transfer(int timeout_ms, const Event* interrupt, Call call);

  // What has happened on the socket; nothing when the wait ended first.
  std::optional<WSANETWORKEVENTS> Await(int timeout_ms, const Event* interrupt);

  Winsock winsock_;
  Event activity_;
  SOCKET handle_ = INVALID_SOCKET;
};

}  // namespace sdtapi
