// The C++ runtime is linked into the DLL. It allocates a reserve for exceptions when loaded and
// expects the process to end with it, so each load and unload of the DLL would lose that block.

// NOLINTBEGIN(bugprone-reserved-identifier): the runtime's own entry for releasing it
namespace __gnu_cxx {
void __freeres();
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// The lowest priority there is runs last, after the destructors of the library's own objects.
[[gnu::destructor(101)]] void release_runtime() { __gnu_cxx::__freeres(); }

}  // namespace
