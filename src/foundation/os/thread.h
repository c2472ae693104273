#pragma once

#include <functional>
#include <memory>

namespace sdtapi {

class ThreadImpl;

// Runs `routine` on a new thread at once; an exception ends the routine, not the process. The
// owner makes the routine return, because the destructor waits for that.
class Thread {
 public:
  explicit Thread(std::function<void()> routine);
  ~Thread();

  // False when the system gave no thread; the routine then never runs.
  bool started() const;

  void Wait();

 private:
  std::unique_ptr<ThreadImpl> impl_;
};

}  // namespace sdtapi
