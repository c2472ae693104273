// Serial lines, a Bluetooth radio and a PC/SC service, each the library's own while it lives.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "support/test_bytes.h"
#include "support/test_links.h"
#include "transport/ports/os/bluetooth_radio.h"
#include "transport/ports/os/pcsc_service.h"
#include "transport/ports/os/serial_line.h"

namespace sdtapi::test {

// Every open gets a new cable.
class FakeSerialBus final : public SerialBus {
 public:
  struct Opening {
    std::string path;
    int baud;
    LineFormat format;

    bool operator==(const Opening&) const = default;
  };

  // Each attempt is recorded, also one that fails because `present` is false. `plug` runs before
  // the host has its line, so it must hand the far end on without waiting for the host to send
  // anything.
  std::unique_ptr<SerialLine> Open(const std::string& path, int baud, LineFormat format) override {
    openings.push_back({path, baud, format});
    if (!present) return nullptr;
    Cable cable;
    plug(std::move(cable.reader_end));
    return std::make_unique<Line>(std::move(cable.host_end), purges);
  }

  bool present = true;
  std::vector<Opening> openings;
  int purges = 0;
  std::unique_ptr<Link> reader_end;
  // By default just the newest far end is kept: another open destroys the one before it. A test
  // may put its own function here, to give each cable a reader. Capturing `this` is sound because
  // `installed_` makes the bus impossible to copy or move.
  std::function<void(std::unique_ptr<Link>)> plug = [this](std::unique_ptr<Link> end) {
    reader_end = std::move(end);
  };

 private:
  class Line final : public SerialLine {
   public:
    Line(std::unique_ptr<Link> link, int& purges) : link_(std::move(link)), purges_(purges) {}

    std::optional<size_t> Receive(ByteSpan out, int timeout_ms, const Event* interrupt) override {
      return link_->Receive(out, timeout_ms, interrupt);
    }
    std::optional<size_t> Write(ByteView data, int timeout_ms) override {
      return link_->Write(data, timeout_ms);
    }
    void Purge() override { ++purges_; }

   private:
    std::unique_ptr<Link> link_;
    // Refers to the count in the bus, so the bus must outlive a line that is still purged.
    int& purges_;
  };

  // Declared last, so that the bus is put in place once its other members are ready, and taken out
  // before they are destroyed.
  ScopedValue<SerialBus*> installed_{serial_bus, this};
};

class FakeRadio final : public BluetoothRadio {
 public:
  // What a call to the device does. It runs on the thread of the attempt.
  using Answer = std::function<std::unique_ptr<Link>(const Event& give_up)>;

  void Add(const std::string& name, Answer answer) {
    // The address is the index of the answer, so it is taken before the answer is added: the first
    // device gets 0, the second 1.
    devices_.push_back({name, answers_.size()});
    answers_.push_back(std::move(answer));
  }

  // A device that connects once, with this link.
  void Add(const std::string& name, std::unique_ptr<Link>& link) {
    // The caller's pointer is captured by reference and must live as long as the radio may be
    // called. The first connection empties it, and later ones get null.
    Add(name, [&link](const Event&) { return std::move(link); });
  }

  std::optional<std::vector<BluetoothDevice>> KnownDevices() override {
    if (!present) return std::nullopt;
    return devices_;
  }
  std::unique_ptr<Link> Connect(uint64_t address, const Event& give_up) override {
    // An address that no device was given makes at() throw.
    return answers_.at(static_cast<size_t>(address))(give_up);
  }

  bool present = true;

 private:
  std::vector<BluetoothDevice> devices_;
  std::vector<Answer> answers_;
  ScopedValue<BluetoothRadio*> installed_{bluetooth_radio, this};
};

class FakePcscService final : public PcscService {
 public:
  // Giving nothing fails the transmit.
  using Card = std::function<std::optional<Bytes>(ByteView command)>;

  std::unique_ptr<PcscConnection> Connect(PcscScope scope, const std::string& reader) override {
    last_scope = scope;
    const auto card = cards.find(reader);
    if (card == cards.end()) return nullptr;
    // The connection refers to the entry in `cards`. Adding other cards leaves it valid, but
    // erasing this one while connected does not.
    return std::make_unique<Connection>(*this, card->second);
  }

  std::map<std::string, Card> cards;  // by the name of their reader
  PcscProtocol protocol = PcscProtocol::kT1;
  std::optional<PcscScope> last_scope;
  // Those open now: a connection adds itself when made and takes itself off when destroyed.
  int connections = 0;

 private:
  class Connection final : public PcscConnection {
   public:
    Connection(FakePcscService& service, Card& card) : service_(service), card_(card) {
      ++service_.connections;
    }
    ~Connection() override { --service_.connections; }

    PcscProtocol protocol() const override { return service_.protocol; }
    std::optional<size_t> Transmit(ByteView command, ByteSpan room) override {
      const std::optional<Bytes> answer = card_(command);
      // An answer too long for the room fails the transmit as a whole; nothing of it is copied.
      if (!answer || answer->size() > room.size()) return std::nullopt;
      std::ranges::copy(*answer, room.begin());
      return answer->size();
    }

   private:
    FakePcscService& service_;
    Card& card_;
  };

  ScopedValue<PcscService*> installed_{pcsc_service, this};
};

}  // namespace sdtapi::test
