#pragma once

#include <vector>

#include "foundation/bytes.h"
#include "foundation/os/lock.h"

namespace sdtapi {

// A first-in-first-out queue of bytes. Each call is atomic; bytes that leave it are wiped.
class ByteQueue {
 public:
  ~ByteQueue() { Clear(); }

  void Push(ByteView bytes);

  // Fills `out` from the front. When fewer bytes are queued, takes none and returns false.
  bool Pop(ByteSpan out);

  void Clear();
  int Count() const;
  bool IsEmpty() const { return Count() == 0; }

 private:
  mutable Lock lock_;
  std::vector<uint8_t> bytes_;
  size_t front_ = 0;
};

}  // namespace sdtapi
