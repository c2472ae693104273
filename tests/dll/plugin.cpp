// An application's own DLL, with the reader library linked into it and a threaded port as a global.
#include <optional>

#include "transport/ports/tcp_port.h"

namespace {

std::optional<sdtapi::TcpPort> port;

}  // namespace

extern "C" [[gnu::dllexport]] bool open_port() {
  bool opened = false;
  port.emplace(sdtapi::PortParams{{"mode", "server"}, {"local_ip", "127.0.0.1"}}, &opened);
  return opened;
}

extern "C" [[gnu::dllexport]] void close_port() { port.reset(); }
