#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>

#include "figures.h"
#include "foundation/os/thread.h"
#include "support/fake_devices.h"
#include "transport/ports/bluetooth_port.h"
#include "transport/ports/serial_port.h"
#include "transport/ports/tcp_port.h"

namespace sdtapi::bench {
namespace {

using namespace test;

using Message = std::array<uint8_t, 64>;

// Returns each message of the next connection, until that is closed.
std::function<void()> echo(TestListener& listener) {
  return [&listener] {
    const std::unique_ptr<Link> link = listener.Accept();
    for (Message message{}; link->ReadAll(message, Deadline(kPatienceMs));) {
      link->WriteAll(message, Deadline(kPatienceMs));
    }
  };
}

void tcp_exchange(benchmark::State& state) {
  TestListener for_port;
  TestListener for_socket;
  const Thread port_echo(echo(for_port));
  const Thread socket_echo(echo(for_socket));

  const std::unique_ptr<Port> port = open_port<TcpPort>(for_port.client_params());
  const int bare = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(for_socket.port()), {htonl(INADDR_LOOPBACK)}, {}};
  const bool connected =
      connect(bare, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;

  Message message{};
  constexpr int kSize = message.size();
  compare(
      state, "tcp_exchange_vs_socket",
      [&] {
        return port && port->Write(message.data(), kSize, kPatienceMs) &&
               port->Read(message.data(), kSize, kPatienceMs);
      },
      [&] {
        return connected && send(bare, message.data(), kSize, 0) == kSize &&
               recv(bare, message.data(), kSize, MSG_WAITALL) == kSize;
      });
  close(bare);
}
BENCHMARK(tcp_exchange)->Iterations(20'000)->UseRealTime();

// The processor time of all threads while a port waits for a reader that says nothing.
void wait_in_vain(benchmark::State& state, const std::unique_ptr<Port>& port) {
  if (!port) return state.SkipWithError("the port did not open");
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t ticks = std::clock();
  while (state.KeepRunning()) take(*port, 1, 1000);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double busy = static_cast<double>(std::clock() - ticks) / CLOCKS_PER_SEC;
  state.counters["idle_cpu_percent"] = 100 * busy / elapsed.count();
}

void idle_serial(benchmark::State& state, const char* mode) {
  FakeSerialBus bus;
  wait_in_vain(state, open_port<ComPort>({{"mode", mode}}));
}
BENCHMARK_CAPTURE(idle_serial, direct, "direct")->Iterations(1);
BENCHMARK_CAPTURE(idle_serial, threaded, "threaded")->Iterations(1);

void idle_bluetooth(benchmark::State& state) {
  Cable cable;
  FakeRadio radio;
  radio.Add("", cable.host_end);
  wait_in_vain(state, open_port<BluetoothPort>({}));
}
BENCHMARK(idle_bluetooth)->Iterations(1);

void idle_tcp(benchmark::State& state, bool peer_stays) {
  TestListener listener;
  const std::unique_ptr<Port> port = open_port<TcpPort>(listener.client_params());
  std::unique_ptr<Link> peer = port ? listener.Accept() : nullptr;
  if (!peer_stays) peer.reset();
  wait_in_vain(state, port);
}
BENCHMARK_CAPTURE(idle_tcp, silent_peer, true)->Iterations(1);
BENCHMARK_CAPTURE(idle_tcp, closed_peer, false)->Iterations(1);

}  // namespace
}  // namespace sdtapi::bench
