#include "foundation/os/thread.h"

#include <utility>

#include "foundation/no_throw.h"
#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {

class ThreadImpl {
 public:
  static DWORD WINAPI Run(void* self) {
    return no_throw(1, [self] {
      static_cast<ThreadImpl*>(self)->routine();
      return 0;
    });
  }

  std::function<void()> routine;
  UniqueHandle handle;
};

Thread::Thread(std::function<void()> routine) : impl_(std::make_unique<ThreadImpl>()) {
  impl_->routine = std::move(routine);
  impl_->handle = own_handle(CreateThread(nullptr, 0, ThreadImpl::Run, impl_.get(), 0, nullptr));
}

Thread::~Thread() { Wait(); }

bool Thread::started() const { return impl_->handle != nullptr; }

void Thread::Wait() {
  if (started()) WaitForSingleObject(impl_->handle.get(), INFINITE);
}

}  // namespace sdtapi
