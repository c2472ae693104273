#include "support/test_links.h"

#include <array>
#include <chrono>
#include <utility>

#include "support/test_bytes.h"

namespace sdtapi::test {

Cable::Cable() {
  TestListener listener;
  host_end = network->Connect({kLoopback, listener.port()});
  reader_end = listener.Accept();
}

PortParams TestListener::client_params() const {
  return {{"remote_ip", kLoopback}, {"remote_port", std::to_string(port())}};
}

std::unique_ptr<Link> TestListener::Accept(const Event& give_up) {
  TcpAddress peer;
  return listener_->Accept(peer, give_up);
}

class LoopbackNetwork::Renaming final : public Listener {
 public:
  Renaming(std::unique_ptr<Listener> listener, std::atomic<const TcpAddress*>& next_peer)
      : listener_(std::move(listener)), next_peer_(next_peer) {}

  uint16_t port() const override { return listener_->port(); }

  std::unique_ptr<Link> Accept(TcpAddress& peer, const Event& give_up) override {
    // A server that asks for another connection has filed the one before.
    if (std::exchange(renamed_, false)) next_peer_ = nullptr;
    std::unique_ptr<Link> link = listener_->Accept(peer, give_up);
    renamed_ = link && next_peer_;
    if (renamed_) peer = *next_peer_;
    return link;
  }

 private:
  std::unique_ptr<Listener> listener_;
  std::atomic<const TcpAddress*>& next_peer_;
  bool renamed_ = false;
};

std::unique_ptr<Link> LoopbackNetwork::Connect(const TcpAddress& remote) {
  return remote.ip == kLoopback ? system_->Connect(remote) : nullptr;
}

std::unique_ptr<Listener> LoopbackNetwork::Listen(const TcpAddress& local) {
  std::unique_ptr<Listener> listener = system_->Listen(local);
  if (!listener) return nullptr;
  listening_port_ = listener->port();
  return std::make_unique<Renaming>(std::move(listener), next_peer_);
}

std::unique_ptr<Link> LoopbackNetwork::DialFrom(const TcpAddress& peer) {
  next_peer_ = &peer;
  std::unique_ptr<Link> link = Dial();
  return eventually([this] { return !next_peer_; }) ? std::move(link) : nullptr;
}

bool put(Port& port, std::string_view data, int timeout_ms) {
  const Bytes sent = bytes(data);
  return port.Write(sent.data(), static_cast<int>(sent.size()), timeout_ms);
}

bool put(Link& link, std::string_view data) {
  return link.WriteAll(bytes(data), Deadline(kPatienceMs));
}

std::string take(Port& port, int count, int timeout_ms) {
  Bytes received(count);
  return port.Read(received.data(), count, timeout_ms) ? hex(received) : "failed";
}

std::string take(Link& link, int count) {
  Bytes received(count);
  return link.ReadAll(received, Deadline(kPatienceMs)) ? hex(received) : "failed";
}

bool is_hung_up(Link& link) {
  std::array<uint8_t, 0x10000> ignored{};
  return eventually([&] { return !link.Read(ignored, kBrieflyMs); });
}

// On the real time, whatever clock the library has been given.
bool eventually(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
  const Event never;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    never.Wait(1);
  }
  return true;
}

}  // namespace sdtapi::test
