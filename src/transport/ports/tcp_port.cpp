#include "transport/ports/tcp_port.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>

#include "foundation/no_throw.h"
#include "foundation/os/lock.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

// The pause after a failed accept, which may well fail again at once.
constexpr int kRestMs = 100;

TcpAddress address_of(const PortParams& params, const std::string& side) {
  return {map_get(params, side + "_ip"),
          static_cast<uint16_t>(string_to_int(map_get(params, side + "_port")))};
}

std::string child_key(const std::string& ip, int port) { return ip + ":" + int_to_string(port); }

// Empty when any child will do.
std::string wanted_key(const PortParams* params) {
  if (!params) return {};
  const std::string ip = map_get(*params, "remote_ip");
  const std::string port = map_get(*params, "remote_port");
  return ip.empty() || port.empty() ? "" : child_key(ip, string_to_int(port));
}

}  // namespace

// Accepts connections on a thread, and owns the children made of them. Ending a child may have to
// wait for a send, so it is never done under the lock.
class TcpPort::Server {
 public:
  explicit Server(std::unique_ptr<Listener> listener) : listener_(std::move(listener)) {}
  ~Server() { stop_.Set(); }

  bool Start() {
    return stop_.ok() && arrival_.ok() && thread_.emplace([this] { Run(); }).started();
  }

  Port* HandOut(const std::string& key, int timeout_ms) {
    Port* child = nullptr;
    arrival_.WaitUntil(Deadline(timeout_ms), [&] {
      const LockGuard guard(lock_);
      const auto entry = key.empty() ? waiting_.begin() : waiting_.find(key);
      if (entry == waiting_.end()) return false;
      child = handed_out_.emplace_back(std::move(entry->second)).get();
      waiting_.erase(entry);
      return true;
    });
    return child;
  }

  void Destroy(const TcpPort* child) {
    Child leaving;
    const LockGuard guard(lock_);
    const auto entry =
        std::ranges::find_if(handed_out_, [&](const Child& each) { return each.get() == child; });
    if (entry == handed_out_.end()) return;
    leaving = std::move(*entry);
    handed_out_.erase(entry);
  }

 private:
  using Child = std::unique_ptr<TcpPort>;

  void Run() {
    while (!stop_.Wait(0)) {
      if (!no_throw(false, [this] { return AcceptOne(); })) stop_.Wait(kRestMs);
    }
  }

  bool AcceptOne() {
    TcpAddress peer;
    std::unique_ptr<Link> link = listener_->Accept(peer, stop_);
    if (!link) return false;
    Child child(new TcpPort(*this));
    if (!child->Attach(std::move(link))) return false;

    // This leaves `child` with the one that was waiting under the same key, if any, and ends it.
    const LockGuard guard(lock_);
    waiting_[child_key(peer.ip, peer.port)].swap(child);
    arrival_.Set();
    return true;
  }

  std::unique_ptr<Listener> listener_;
  Event stop_;
  Event arrival_;
  Lock lock_;  // guards the next two
  std::map<std::string, Child> waiting_;
  std::list<Child> handed_out_;   // not by key: a peer may return while its old child is in use
  std::optional<Thread> thread_;  // last, so that it ends first
};

TcpPort::TcpPort(const PortParams& params, bool* opened)
    : listens_(map_get(params, "mode") == "server"),
      address_(address_of(params, listens_ ? "local" : "remote")) {
  *opened = Reopen();
}

TcpPort::TcpPort(Server& parent) : parent_(&parent) {}

TcpPort::~TcpPort() = default;

void TcpPort::Close() {
  if (parent_) return parent_->Destroy(this);
  server_.reset();
  pump_.Stop();
  link_.reset();
}

bool TcpPort::Read(uint8_t* buffer, int length, int timeout_ms) {
  return length >= 0 && pump_.Read(ByteSpan(buffer, length), timeout_ms);
}

bool TcpPort::Write(const uint8_t* buffer, int length, int timeout_ms) {
  return length >= 0 &&
         no_throw(false, [&] { return pump_.Write(ByteView(buffer, length), timeout_ms); });
}

bool TcpPort::Reopen() {
  if (parent_) return IsOpen();
  Close();
  return no_throw(false,
                  [this] { return listens_ ? Listen() : Attach(network->Connect(address_)); });
}

Port* TcpPort::GetChild(const PortParams* params, int timeout_ms) {
  if (!server_) return nullptr;
  return no_throw(nullptr, [&] { return server_->HandOut(wanted_key(params), timeout_ms); });
}

bool TcpPort::Attach(std::unique_ptr<Link> link) {
  if (!link || !pump_.Start(*link)) return false;
  link_ = std::move(link);
  return true;
}

bool TcpPort::Listen() {
  std::unique_ptr<Listener> listener = network->Listen(address_);
  if (!listener) return false;
  auto server = std::make_unique<Server>(std::move(listener));
  if (!server->Start()) return false;
  server_ = std::move(server);
  return true;
}

}  // namespace sdtapi
