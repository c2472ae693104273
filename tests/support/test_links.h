// Real connections over the loopback interface, and the means to talk on both their ends.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "support/scoped_value.h"
#include "transport/ports/os/network.h"
#include "transport/ports/port.h"

namespace sdtapi::test {

inline constexpr const char* kLoopback = "127.0.0.1";

// For what must happen, however busy the machine is. Only a failing test waits this long.
inline constexpr int kPatienceMs = 30'000;

// For what must not happen.
inline constexpr int kBrieflyMs = 30;

struct Cable {
  Cable();

  std::unique_ptr<Link> host_end;
  std::unique_ptr<Link> reader_end;
};

// A listener on a free port.
class TestListener {
 public:
  uint16_t port() const { return listener_->port(); }
  PortParams client_params() const;
  std::unique_ptr<Link> Accept(const Event& give_up = Event());

 private:
  std::unique_ptr<Listener> listener_ = network->Listen({kLoopback, 0});
};

// The library's network while it lives. It dials nothing but the loopback interface.
class LoopbackNetwork final : public Network {
 public:
  std::unique_ptr<Link> Connect(const TcpAddress& remote) override;
  std::unique_ptr<Listener> Listen(const TcpAddress& local) override;

  // A connection to the listener made last.
  std::unique_ptr<Link> Dial() { return Connect({kLoopback, listening_port_}); }

  // The same, which the listener reports as coming from `peer`. Returns once it is accepted.
  std::unique_ptr<Link> DialFrom(const TcpAddress& peer);

 private:
  class Renaming;

  Network* system_ = network;
  uint16_t listening_port_ = 0;
  std::atomic<const TcpAddress*> next_peer_ = nullptr;
  ScopedValue<Network*> installed_{network, this};
};

// Null when the port did not open.
template <typename PortClass>
std::unique_ptr<Port> open_port(const PortParams& params) {
  bool opened = false;
  std::unique_ptr<Port> port = std::make_unique<PortClass>(params, &opened);
  return opened ? std::move(port) : nullptr;
}

// Bytes are written as for bytes() and read as by hex(); a failed read gives "failed".
bool put(Port& port, std::string_view data, int timeout_ms = kPatienceMs);
bool put(Link& link, std::string_view data);
std::string take(Port& port, int count, int timeout_ms = kPatienceMs);
std::string take(Link& link, int count);

// Whether the other end closes, whatever it sends before.
bool is_hung_up(Link& link);

// Whether `condition` comes to hold.
bool eventually(const std::function<bool()>& condition);

}  // namespace sdtapi::test
