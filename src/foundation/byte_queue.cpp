#include "foundation/byte_queue.h"

#include <algorithm>

namespace sdtapi {

void ByteQueue::Push(ByteView bytes) {
  const LockGuard guard(lock_);
  // Grown by hand, for the vector would free its old block without wiping it.
  if (const size_t needed = bytes_.size() + bytes.size(); needed > bytes_.capacity()) {
    std::vector<uint8_t> larger;
    larger.reserve(2 * needed);
    larger.assign(bytes_.begin(), bytes_.end());
    wipe(bytes_);
    bytes_.swap(larger);
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

bool ByteQueue::Pop(ByteSpan out) {
  const LockGuard guard(lock_);
  const ByteSpan queued = ByteSpan(bytes_).subspan(front_);
  if (queued.size() < out.size()) return false;
  std::copy_n(queued.begin(), out.size(), out.begin());
  wipe(queued.first(out.size()));
  front_ += out.size();

  // Moving the rest down only once it is the smaller half keeps the cost per byte constant.
  const ByteSpan rest = queued.subspan(out.size());
  if (rest.size() <= front_) {
    std::ranges::copy(rest, bytes_.begin());
    wipe(rest);
    bytes_.resize(rest.size());
    front_ = 0;
  }
  return true;
}

void ByteQueue::Clear() {
  const LockGuard guard(lock_);
  wipe(bytes_);
  bytes_.clear();
  front_ = 0;
}

int ByteQueue::Count() const {
  const LockGuard guard(lock_);
  return static_cast<int>(bytes_.size() - front_);
}

}  // namespace sdtapi
