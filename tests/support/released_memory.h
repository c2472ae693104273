// What is left in memory that the program gives back. Only the address sanitizer shows it, so this
// exists in that build alone.
#pragma once

#ifdef __SANITIZE_ADDRESS__

#include <atomic>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace sdtapi::test {

// Counts, while it lives, the copies of `secrets` in the blocks released on any thread: one for
// each secret that a block holds. One at a time.
class ReleasedCopies {
 public:
  explicit ReleasedCopies(std::initializer_list<std::string_view> secrets);
  ReleasedCopies(const ReleasedCopies&) = delete;
  ReleasedCopies& operator=(const ReleasedCopies&) = delete;
  ~ReleasedCopies();

  // False when the sanitizer took no hook: nothing is counted then.
  bool ok() const { return ok_; }
  int count() const { return count_; }

 private:
  static void Inspect(const void* block);

  std::vector<std::string_view> secrets_;
  bool ok_ = false;
  std::atomic<int> count_ = 0;
};

}  // namespace sdtapi::test

#endif
