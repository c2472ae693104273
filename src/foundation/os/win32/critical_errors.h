#pragma once

#include <windows.h>

namespace sdtapi {

// On a drive without its medium, Windows would ask the user to insert one, and the call would wait
// for an answer that nobody at an unattended counter gives. While this lives, this thread's calls
// fail instead.
class NoCriticalErrorDialog {
 public:
  NoCriticalErrorDialog() { SetThreadErrorMode(previous_ | SEM_FAILCRITICALERRORS, nullptr); }
  NoCriticalErrorDialog(const NoCriticalErrorDialog&) = delete;
  NoCriticalErrorDialog& operator=(const NoCriticalErrorDialog&) = delete;
  ~NoCriticalErrorDialog() { SetThreadErrorMode(previous_, nullptr); }

 private:
  const DWORD previous_ = GetThreadErrorMode();
};

}  // namespace sdtapi
