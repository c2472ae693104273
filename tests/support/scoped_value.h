#pragma once

#include <type_traits>
#include <utility>

namespace sdtapi::test {

// Gives a process-wide setting another value until the end of the scope.
template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& setting, std::type_identity_t<T> value)
      : setting_(setting), previous_(std::exchange(setting, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { setting_ = std::move(previous_); }

 private:
  T& setting_;
  T previous_;
};

}  // namespace sdtapi::test
