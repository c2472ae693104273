#include "transport/ports/link_pump.h"

#include <algorithm>

#include "foundation/buffer.h"

namespace sdtapi {
namespace {

constexpr size_t kPieceSize = 2048;
constexpr int kSendTimeoutMs = 5000;

// The pause before the thread looks again at a link that failed to receive, or at a full queue. A
// serial line may recover; a closed socket fails at once, every time.
constexpr int kRestMs = 100;

}  // namespace

bool LinkPump::Start(Link& link) {
  if (!work_.ok() || !progress_.ok()) return false;
  received_.Clear();
  unsent_.Clear();
  stopping_ = false;
  return thread_.emplace([this, &link] { Run(link); }).started();
}

void LinkPump::Stop() {
  stopping_ = true;
  work_.Set();
  thread_.reset();
}

bool LinkPump::Read(ByteSpan out, int timeout_ms) {
  awaited_ = static_cast<int>(out.size());
  const bool done = progress_.WaitUntil(Deadline(timeout_ms), [&] { return received_.Pop(out); });
  awaited_ = 0;
  return done;
}

bool LinkPump::Write(ByteView bytes, int timeout_ms) {
  if (bytes.empty()) return true;
  unsent_.Push(bytes);
  work_.Set();
  return progress_.WaitUntil(Deadline(timeout_ms), [this] { return unsent_.IsEmpty(); });
}

void LinkPump::Run(Link& link) {
  Buffer buffer(kPieceSize);
  while (buffer.data()) {
    // Reset first: whatever the caller asks for after this ends the wait below.
    work_.Reset();
    if (stopping_ || !SendPiece(link, buffer.span())) return;
    ReceivePiece(link, buffer.span(), unsent_.IsEmpty() ? kLongestWaitMs : 0);
  }
}

bool LinkPump::SendPiece(Link& link, ByteSpan buffer) {
  const ByteSpan piece = buffer.first(std::min<size_t>(unsent_.Count(), buffer.size()));
  if (piece.empty()) return true;
  unsent_.Pop(piece);
  progress_.Set();
  for (ByteView rest = piece; !rest.empty();) {
    const size_t sent = link.Write(rest, kSendTimeoutMs).value_or(0);
    if (sent == 0) return false;
    rest = rest.subspan(sent);
  }
  wipe(piece);
  return true;
}

void LinkPump::ReceivePiece(Link& link, ByteSpan buffer, int timeout_ms) {
  const bool full = Available() >= std::max(kMostUnread, awaited_.load());
  const std::optional<size_t> count =
      full ? std::nullopt : link.Receive(buffer, timeout_ms, &work_);
  if (!count) {
    work_.Wait(std::min(timeout_ms, kRestMs));
  } else if (*count > 0) {
    received_.Push(buffer.first(*count));
    wipe(buffer.first(*count));
    progress_.Set();
  }
}

}  // namespace sdtapi
