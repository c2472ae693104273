#include "foundation/os/thread.h"

#include <type_traits>
#include <utility>

#include "foundation/no_throw.h"
#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {
namespace {

struct ModuleReleaser {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModuleReference = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleReleaser>;

ModuleReference hold_this_module() {
  static constexpr char kInside = 0;
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &kInside, &module);
  return ModuleReference(module);
}

}  // namespace

class ThreadImpl {
 public:
  static DWORD WINAPI Run(void* self) {
    return no_throw(1, [self] {
      static_cast<ThreadImpl*>(self)->routine();
      return 0;
    });
  }

  // No thread can end while a DLL is being unloaded, so a destructor that waited for this one then
  // would hang the host. The DLL therefore stays loaded for as long as it owns a thread.
  ModuleReference module = hold_this_module();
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
