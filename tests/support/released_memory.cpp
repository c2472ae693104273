/*
 * Searches each block for the secrets as it is released, through a hook of the address sanitizer
 * that runs while the content can still be read. The hook is installed once per process and does
 * nothing unless an object is watching.
 */
#include "support/released_memory.h"

#ifdef __SANITIZE_ADDRESS__

extern "C" size_t __sanitizer_get_allocated_size(const void* block);
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const void*, size_t),
                                                         void (*)(const void*));

namespace sdtapi::test {
namespace {

std::atomic<ReleasedCopies*> watching = nullptr;

}  // namespace

ReleasedCopies::ReleasedCopies(std::initializer_list<std::string_view> secrets)
    : secrets_(secrets) {
  // The sanitizer keeps only a few hooks, and none can be taken back.
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks([](const void*, size_t) {}, Inspect) != 0;
  ok_ = installed;
  // Set last, so that the hook finds the object complete.
  if (ok_) watching = this;
}

ReleasedCopies::~ReleasedCopies() { watching = nullptr; }

void ReleasedCopies::Inspect(const void* block) {
  // Read once, so that the pointer tested is the one used, even if another thread clears it.
  ReleasedCopies* const copies = watching;
  if (!copies) return;
  const std::string_view content(static_cast<const char*>(block),
                                 __sanitizer_get_allocated_size(block));
  for (const std::string_view secret : copies->secrets_) {
    copies->count_ += content.find(secret) != std::string_view::npos;
  }
}

}  // namespace sdtapi::test

#endif
