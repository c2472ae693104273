/*
 * Manages the storage behind Buffer, keeping the size at 0 whenever there is no block.
 */
#include "foundation/buffer.h"

#include <algorithm>
#include <new>
#include <utility>

namespace sdtapi {

Buffer::Buffer(size_t size)
    : bytes_(new (std::nothrow) uint8_t[size]()), size_(bytes_ ? size : 0) {}

Buffer::Buffer(const Buffer& other) : Buffer(other.size_) {
  std::copy_n(other.bytes_.get(), size_, bytes_.get());
}

Buffer::Buffer(Buffer&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}

// The swap leaves the old bytes in `other`, whose destructor wipes them.
Buffer& Buffer::operator=(Buffer other) noexcept {
  std::swap(bytes_, other.bytes_);
  std::swap(size_, other.size_);
  return *this;
}

}  // namespace sdtapi
