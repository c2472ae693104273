#pragma once

#include <functional>
#include <memory>

#include "drivers/reader_device.h"
#include "foundation/os/thread.h"
#include "simulator/simulated_reader.h"
#include "support/test_links.h"

namespace sdtapi::test {

// A simulated reader that serves the far end of a link on a thread of its own.
class ReaderOnLink {
 public:
  // Runs on the reader's thread, and must return soon once `stop` is set.
  using Connect = std::function<std::unique_ptr<Link>(const Event& stop)>;

  explicit ReaderOnLink(Connect connect, SimulatedReader reader = SimulatedReader());
  explicit ReaderOnLink(std::unique_ptr<Link> link, SimulatedReader reader = SimulatedReader());
  ~ReaderOnLink() { stop_.Set(); }

 private:
  void Serve(Link* link);

  SimulatedReader reader_;
  Event stop_;
  std::unique_ptr<Link> link_;
  Thread thread_;
};

// What a whole read through the security module gives; empty blocks when there is no device.
IdCard read_card(ReaderDevice* device);

}  // namespace sdtapi::test
