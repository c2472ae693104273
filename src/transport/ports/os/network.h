#pragma once

#include <memory>
#include <string>

#include "transport/ports/os/link.h"

namespace sdtapi {

struct TcpAddress {
  std::string ip;  // dotted IPv4
  uint16_t port = 0;
};

class Listener {
 public:
  Listener() = default;
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  virtual ~Listener() = default;

  // The port that it listens on, which the system chooses when asked for port 0.
  virtual uint16_t port() const = 0;

  // Waits for the next connection. Null when that fails, and as soon as `give_up` is set.
  virtual std::unique_ptr<Link> Accept(TcpAddress& peer, const Event& give_up) = 0;
};

// Both give null on failure.
class Network {
 public:
  static constexpr int kBacklog = 5;

  // Takes as long as the system allows.
  virtual std::unique_ptr<Link> Connect(const TcpAddress& remote) = 0;
  virtual std::unique_ptr<Listener> Listen(const TcpAddress& local) = 0;

 protected:
  ~Network() = default;
};

// The system's TCP, unless replaced.
extern Network* network;

}  // namespace sdtapi
