// Lets the DLL be loaded and unloaded any number of times, and run out of memory, without harm.
//
// The C++ runtime is linked into the DLL and expects the process to end with it. It never frees its
// reserve for exceptions, and the threading library beneath its unwinder keeps two handles from
// each load and installs a process-wide exception handler in the host. The unwinder needs only the
// few calls below, so defining them here keeps that library out of the DLL.
#include <cxxabi.h>
#include <pthread.h>
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

// NOLINTBEGIN(bugprone-reserved-identifier): the runtime's own entry for freeing the reserve
namespace __gnu_cxx {
void __freeres();
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// Neither 0 nor a static initialiser of the toolchain, all of which mean unlocked.
constexpr pthread_mutex_t kLocked = 1;

enum Once : pthread_once_t { kNotRun = PTHREAD_ONCE_INIT, kRunning, kDone };

// Room for the runtime's record of a thread's exceptions, which is two words.
using ExceptionState = std::array<void*, 4>;

constinit DWORD state_slot = TLS_OUT_OF_INDEXES;
constinit ExceptionState reserve_state{};

void release_runtime() {
  __gnu_cxx::__freeres();
  if (void* state = TlsGetValue(state_slot); state != &reserve_state) std::free(state);
  TlsFree(state_slot);
}

// Runs before the library's own constructors, so what it registers runs after their destructors.
// A function marked as a destructor would run ahead of those, whatever its priority.
[[gnu::constructor(101)]] void prepare_runtime() {
  state_slot = TlsAlloc();
  std::atexit(release_runtime);
}

}  // namespace

// These locks are contended only while two threads throw at once, so waiting can be simple.
// NOLINTBEGIN(misc-non-copyable-objects): the type is opaque to all but its implementation
int pthread_mutex_lock(pthread_mutex_t* mutex) {
  while (std::atomic_ref(*mutex).exchange(kLocked) == kLocked) Sleep(1);
  return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  std::atomic_ref(*mutex).store(0);
  return 0;
}
// NOLINTEND(misc-non-copyable-objects)

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*) {
  return pthread_mutex_unlock(mutex);
}

int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }

int pthread_once(pthread_once_t* once, void (*routine)()) {
  const std::atomic_ref state(*once);
  if (pthread_once_t expected = kNotRun; state.compare_exchange_strong(expected, kRunning)) {
    routine();
    state = kDone;
  }
  while (state != kDone) Sleep(1);
  return 0;
}

// The runtime's own version ends the process when a thread's first exception finds no memory left,
// which is just when one is thrown here. Only a thread that has thrown has such a record.
__cxxabiv1::__cxa_eh_globals* __cxxabiv1::__cxa_get_globals() noexcept {
  void* state = TlsGetValue(state_slot);
  if (!state) {
    void* memory = state_slot != TLS_OUT_OF_INDEXES ? std::malloc(sizeof(ExceptionState)) : nullptr;
    state = memory ? new (memory) ExceptionState{} : &reserve_state;
    TlsSetValue(state_slot, state);
  }
  return static_cast<__cxa_eh_globals*>(state);
}

__cxxabiv1::__cxa_eh_globals* __cxxabiv1::__cxa_get_globals_fast() noexcept {
  return __cxa_get_globals();
}
