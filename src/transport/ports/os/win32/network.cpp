#include "transport/ports/os/network.h"

#include <utility>

#include "transport/ports/os/win32/socket.h"

namespace sdtapi {
namespace {

sockaddr_in to_system(const TcpAddress& address) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(address.port);
  result.sin_addr.s_addr = inet_addr(address.ip.c_str());
  return result;
}

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

std::unique_ptr<Socket> bound_socket(const TcpAddress& address) {
  std::unique_ptr<Socket> socket = Socket::Create(AF_INET, 0);
  if (!socket) return nullptr;
  sockaddr_in local = to_system(address);
  if (bind(socket->handle(), generic(local), sizeof local) != 0) return nullptr;
  return socket;
}

class SystemListener final : public Listener {
 public:
  explicit SystemListener(std::unique_ptr<Socket> socket) : socket_(std::move(socket)) {}

  uint16_t port() const override {
    sockaddr_in local{};
    int size = sizeof local;
    getsockname(socket_->handle(), generic(local), &size);
    return ntohs(local.sin_port);
  }

  std::unique_ptr<Link> Accept(TcpAddress& peer, const Event& give_up) override {
    sockaddr_in remote{};
    std::unique_ptr<Link> link = socket_->Accept(generic(remote), sizeof remote, give_up);
    const char* ip = link ? inet_ntoa(remote.sin_addr) : nullptr;
    if (!ip) return nullptr;
    peer = {ip, ntohs(remote.sin_port)};
    return link;
  }

 private:
  std::unique_ptr<Socket> socket_;
};

class SystemNetwork final : public Network {
 public:
  std::unique_ptr<Link> Connect(const TcpAddress& address) override {
    std::unique_ptr<Socket> socket = bound_socket({"0.0.0.0", 0});
    if (!socket) return nullptr;
    sockaddr_in remote = to_system(address);
    if (!socket->Connect(generic(remote), sizeof remote, nullptr)) return nullptr;
    return socket;
  }

  std::unique_ptr<Listener> Listen(const TcpAddress& local) override {
    std::unique_ptr<Socket> socket = bound_socket(local);
    if (!socket || listen(socket->handle(), kBacklog) != 0) return nullptr;
    return std::make_unique<SystemListener>(std::move(socket));
  }
};

constinit SystemNetwork system_network;

}  // namespace

constinit Network* network = &system_network;

}  // namespace sdtapi
