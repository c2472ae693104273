#include "foundation/os/thread.h"

#include <thread>
#include <utility>

#include "foundation/no_throw.h"

namespace sdtapi {

class ThreadImpl {
 public:
  std::thread thread;
  bool started = false;
};

Thread::Thread(std::function<void()> routine) : impl_(std::make_unique<ThreadImpl>()) {
  auto run = [routine = std::move(routine)] {
    no_throw(false, [&] {
      routine();
      return true;
    });
  };
  impl_->started = no_throw(false, [&] {
    impl_->thread = std::thread(std::move(run));
    return true;
  });
}

Thread::~Thread() { Wait(); }

bool Thread::started() const { return impl_->started; }

void Thread::Wait() {
  if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace sdtapi
