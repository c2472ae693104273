// Lets the DLL be loaded and unloaded any number of times without loss.
//
// The C++ runtime is linked into the DLL and expects the process to end with it. It never frees its
// reserve for exceptions, and the threading library beneath its unwinder keeps two handles from
// each load and installs a process-wide exception handler in the host. The unwinder needs only the
// few calls below, so defining them here keeps that library out of the DLL.
#include <pthread.h>
#include <windows.h>

#include <array>
#include <atomic>

// NOLINTBEGIN(bugprone-reserved-identifier): the runtime's own entry for freeing the reserve
namespace __gnu_cxx {
void __freeres();
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// Neither 0 nor a static initialiser of the toolchain, all of which mean unlocked.
constexpr pthread_mutex_t kLocked = 1;

enum Once : pthread_once_t { kNotRun = PTHREAD_ONCE_INIT, kRunning, kDone };

constinit std::array<DWORD, 4> keys{};
constinit std::atomic<size_t> key_count = 0;

// The lowest priority there is runs last, after the destructors of the library's own objects.
[[gnu::destructor(101)]] void release_runtime() {
  __gnu_cxx::__freeres();
  for (size_t i = 0; i < key_count && i < keys.size(); ++i) {
    if (keys[i] != TLS_OUT_OF_INDEXES) TlsFree(keys[i]);
  }
}

}  // namespace

// These locks are contended only while two threads throw at once, so waiting can be simple.
int pthread_mutex_lock(pthread_mutex_t* mutex) {
  while (std::atomic_ref(*mutex).exchange(kLocked) == kLocked) Sleep(1);
  return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  std::atomic_ref(*mutex).store(0);
  return 0;
}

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

// A key's destructor is not run: a thread that has thrown keeps a few bytes.
int pthread_key_create(pthread_key_t* key, void (*)(void*)) {
  const size_t index = key_count++;
  if (index >= keys.size()) return EAGAIN;
  *key = keys[index] = TlsAlloc();
  return *key == TLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t key) { return TlsGetValue(key); }

int pthread_setspecific(pthread_key_t key, const void* value) {
  return TlsSetValue(key, const_cast<void*>(value)) != FALSE ? 0 : EINVAL;
}
