#include "foundation/os/lock.h"

#include <mutex>

namespace sdtapi {

class LockImpl : public std::recursive_mutex {};

Lock::Lock() : impl_(std::make_unique<LockImpl>()) {}
Lock::~Lock() = default;

void Lock::Enter() { impl_->lock(); }
void Lock::Leave() { impl_->unlock(); }

}  // namespace sdtapi
