#pragma once

#include <atomic>
#include <optional>

#include "foundation/byte_queue.h"
#include "foundation/os/event.h"
#include "foundation/os/thread.h"
#include "transport/ports/os/link.h"

namespace sdtapi {

// The heart of a threaded port: a thread that moves bytes between a link and two queues, on which
// the port's one caller reads and writes. The queues outlast the link, so once the thread is
// stopped, or has ended on a failed send, Read and Write simply run out of time.
class LinkPump {
 public:
  // With this much unread, the thread leaves further input to the link's own flow control.
  static constexpr int kMostUnread = 1 << 20;

  ~LinkPump() { Stop(); }

  // Discards what is unread, and what an earlier link was not sent. `link` must live until Stop.
  bool Start(Link& link);

  // Lets the thread finish the piece that it is sending, and waits for it to end.
  void Stop();

  // Takes all of `out`, or nothing.
  bool Read(ByteSpan out, int timeout_ms);

  // True when the thread has taken the bytes in time. If not, it still sends them later, on this
  // link only.
  bool Write(ByteView bytes, int timeout_ms);

  void Purge() { received_.Clear(); }
  int Available() const { return received_.Count(); }

 private:
  void Run(Link& link);
  bool SendPiece(Link& link, ByteSpan buffer);
  void ReceivePiece(Link& link, ByteSpan buffer, int timeout_ms);

  ByteQueue received_;
  ByteQueue unsent_;
  std::atomic<int> awaited_ = 0;  // the length that a Read is waiting for
  std::atomic<bool> stopping_ = false;
  Event work_;      // wakes the thread
  Event progress_;  // wakes the caller
  std::optional<Thread> thread_;
};

}  // namespace sdtapi
