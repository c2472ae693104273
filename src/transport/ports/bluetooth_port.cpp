#include "transport/ports/bluetooth_port.h"

#include <list>
#include <utility>

#include "foundation/os/lock.h"
#include "foundation/text.h"
#include "transport/ports/os/bluetooth_radio.h"

namespace sdtapi {
namespace {

constexpr int kConnectTimeoutMs = 10000;

// Connect attempts, each on a thread of its own. An attempt alone owns its link until it wins, so
// a loser's link is closed once, by the loser.
class ConnectRace {
 public:
  // Ends the attempts that are still running; their threads are the first members to go.
  ~ConnectRace() { over_.Set(); }

  bool ok() const { return over_.ok() && changed_.ok(); }

  void Enter(uint64_t address) {
    if (attempts_.emplace_back([this, address] { Attempt(address); }).started()) ++entered_;
  }

  // Null when the time has run out or every attempt has failed.
  std::unique_ptr<Link> AwaitWinner(const Deadline& deadline) {
    changed_.WaitUntil(deadline, [this] {
      const LockGuard guard(lock_);
      return winner_ || finished_ == entered_;
    });
    const LockGuard guard(lock_);
    return std::move(winner_);
  }

 private:
  void Attempt(uint64_t address) {
    std::unique_ptr<Link> link = bluetooth_radio->Connect(address, over_);
    const LockGuard guard(lock_);
    if (!winner_) winner_ = std::move(link);
    ++finished_;
    changed_.Set();
  }

  Event over_;
  Event changed_;
  int entered_ = 0;
  Lock lock_;  // guards the next two
  std::unique_ptr<Link> winner_;
  int finished_ = 0;
  std::list<Thread> attempts_;
};

std::unique_ptr<Link> connect_to_any(const std::string& name) {
  const std::optional<std::vector<BluetoothDevice>> devices = bluetooth_radio->KnownDevices();
  ConnectRace race;
  if (!devices || !race.ok()) return nullptr;
  for (const BluetoothDevice& device : *devices) {
    if (device.name == name) race.Enter(device.address);
  }
  const Deadline deadline(kConnectTimeoutMs);
  std::unique_ptr<Link> link = race.AwaitWinner(deadline);

  // A failure always takes the whole time, which paces a caller that tries again and again.
  if (!link) sleep_ms(deadline.remaining_ms());
  return link;
}

}  // namespace

BluetoothPort::BluetoothPort(const PortParams& params, bool* opened)
    : TracedPort("BluetoothPort:", map_get(params, "name")), name_(map_get(params, "name")) {
  *opened = Reopen();
}

bool BluetoothPort::Connect() {
  std::unique_ptr<Link> link = connect_to_any(name_);
  if (!link || !pump_.Start(*link)) return false;
  link_ = std::move(link);
  return true;
}

void BluetoothPort::Disconnect() {
  pump_.Stop();
  link_.reset();
}

}  // namespace sdtapi
