#pragma once

#include <memory>

#include "transport/ports/link_pump.h"
#include "transport/ports/os/network.h"
#include "transport/ports/port.h"

namespace sdtapi {

// A TCP connection, or a server that hands out the connections it accepts. It keeps no trace. Keys:
//   "mode"                      "server"; anything else makes a client
//   "remote_ip", "remote_port"  whom a client connects to
//   "local_ip", "local_port"    where a server listens
class TcpPort final : public Port {
 public:
  TcpPort(const PortParams& params, bool* opened);
  ~TcpPort() override;

  // A child is destroyed by its Close, and by that of its server.
  void Close() override;
  bool Read(uint8_t* buffer, int length, int timeout_ms) override;
  bool Write(const uint8_t* buffer, int length, int timeout_ms) override;
  void Purge() override { pump_.Purge(); }
  int Available() override { return pump_.Available(); }
  bool IsOpen() override { return link_ || server_; }

  // Leaves a child as it is.
  bool Reopen() override;

  // The connection from "remote_ip" and "remote_port", or any when either is missing. Each is
  // handed out once.
  Port* GetChild(const PortParams* params, int timeout_ms) override;

 private:
  class Server;

  explicit TcpPort(Server& parent);

  bool Attach(std::unique_ptr<Link> link);
  bool Listen();

  bool listens_ = false;
  TcpAddress address_;
  Server* parent_ = nullptr;  // of a child
  std::unique_ptr<Server> server_;
  std::unique_ptr<Link> link_;
  LinkPump pump_;  // after the link, so that it stops first
};

}  // namespace sdtapi
