#include "transport/ports/os/network.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "foundation/os/posix/wait.h"

namespace sdtapi {
namespace {

sockaddr_in to_system(const TcpAddress& address) {
  return {AF_INET, htons(address.port), {inet_addr(address.ip.c_str())}, {}};
}

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

// A connected socket, or a listening one.
class Socket final : public Link, public Listener {
 public:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  ~Socket() override {
    if (descriptor_ >= 0) close(descriptor_);
  }

  bool Connect(sockaddr_in remote) const {
    return connect(descriptor_, generic(remote), sizeof remote) == 0;
  }

  bool Listen(sockaddr_in local) const {
    return bind(descriptor_, generic(local), sizeof local) == 0 &&
           listen(descriptor_, Network::kBacklog) == 0;
  }

  std::optional<size_t> Receive(ByteSpan out, int timeout_ms, const Event* interrupt) override {
    if (!wait_for(descriptor_, POLLIN, timeout_ms, interrupt)) return 0;
    return Moved(recv(descriptor_, out.data(), out.size(), MSG_DONTWAIT));
  }

  std::optional<size_t> Write(ByteView bytes, int timeout_ms) override {
    if (!wait_for(descriptor_, POLLOUT, timeout_ms)) return 0;
    return Moved(send(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL));
  }

  uint16_t port() const override {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(descriptor_, generic(local), &size);
    return ntohs(local.sin_port);
  }

  std::unique_ptr<Link> Accept(TcpAddress& peer, const Event& give_up) override {
    if (!wait_for(descriptor_, POLLIN, kLongestWaitMs, &give_up)) return nullptr;
    sockaddr_in remote{};
    socklen_t size = sizeof remote;
    const int accepted = accept4(descriptor_, generic(remote), &size, SOCK_CLOEXEC);
    if (accepted < 0) return nullptr;
    auto link = std::make_unique<Socket>(accepted);
    std::array<char, INET_ADDRSTRLEN> ip{};
    peer = {inet_ntop(AF_INET, &remote.sin_addr, ip.data(), ip.size()), ntohs(remote.sin_port)};
    return link;
  }

 private:
  static std::optional<size_t> Moved(ssize_t count) {
    if (count > 0) return count;
    if (count < 0 && errno == EAGAIN) return 0;
    return std::nullopt;
  }

  int descriptor_;
};

class SystemNetwork final : public Network {
 public:
  std::unique_ptr<Link> Connect(const TcpAddress& remote) override {
    auto link = std::make_unique<Socket>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!link->Connect(to_system(remote))) return nullptr;
    return link;
  }

  std::unique_ptr<Listener> Listen(const TcpAddress& local) override {
    auto listener =
        std::make_unique<Socket>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener->Listen(to_system(local))) return nullptr;
    return listener;
  }
};

constinit SystemNetwork system_network;

}  // namespace

constinit Network* network = &system_network;

}  // namespace sdtapi
