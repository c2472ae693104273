#pragma once

#include <memory>

#include "foundation/bytes.h"

namespace sdtapi {

// Zeroed bytes of a size fixed at construction. Keys, PIN blocks and personal data pass through
// these, so they are wiped on release. When memory runs out the buffer is empty; nothing is thrown.
class Buffer {
 public:
  Buffer() = default;
  explicit Buffer(size_t size);
  Buffer(const Buffer& other);
  Buffer(Buffer&& other) noexcept;
  Buffer& operator=(Buffer other) noexcept;
  ~Buffer() { wipe(span()); }

  uint8_t* data() { return bytes_.get(); }
  size_t size() const { return size_; }
  ByteSpan span() { return {bytes_.get(), size_}; }
  ByteView view() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<uint8_t[]> bytes_;  // NOLINT(modernize-avoid-c-arrays)
  size_t size_ = 0;
};

}  // namespace sdtapi
