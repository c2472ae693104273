#pragma once

#include <memory>

namespace sdtapi {

class LockImpl;

// A mutual-exclusion lock that its holder may enter again.
class Lock {
 public:
  Lock();
  ~Lock();

  void Enter();
  void Leave();

 private:
  std::unique_ptr<LockImpl> impl_;
};

class [[nodiscard]] LockGuard {
 public:
  explicit LockGuard(Lock& lock) : lock_(lock) { lock_.Enter(); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;
  ~LockGuard() { lock_.Leave(); }

 private:
  Lock& lock_;
};

}  // namespace sdtapi
