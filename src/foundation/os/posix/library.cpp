#include "foundation/os/library.h"

namespace sdtapi {
namespace {

// The libraries that the product loads exist for Windows only.
class NoLibraries final : public LibraryLoader {
 public:
  void* Load(const char*) override { return nullptr; }
  Symbol Find(void*, const char*) override { return nullptr; }
  void Unload(void*) override {}
};

constinit NoLibraries no_libraries;

}  // namespace

constinit LibraryLoader* library_loader = &no_libraries;

void* this_module() { return nullptr; }

std::vector<std::string> library_folders() { return {}; }

}  // namespace sdtapi
