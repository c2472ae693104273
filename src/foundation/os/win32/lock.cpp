#include "foundation/os/lock.h"

#include <windows.h>

namespace sdtapi {

class LockImpl {
 public:
  CRITICAL_SECTION section;
};

Lock::Lock() : impl_(std::make_unique<LockImpl>()) { InitializeCriticalSection(&impl_->section); }
Lock::~Lock() { DeleteCriticalSection(&impl_->section); }

void Lock::Enter() { EnterCriticalSection(&impl_->section); }
void Lock::Leave() { LeaveCriticalSection(&impl_->section); }

}  // namespace sdtapi
