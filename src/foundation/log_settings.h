// Logging settings for programs that link the static library. The library only reads them: set
// them before opening a reader, and not while another thread is inside the library.
#pragma once

#include <string>

namespace sdtapi {

// A logger of the host program, which takes the place of the log files. A line whose write throws
// is lost.
class ExternalLogger {
 public:
  virtual ~ExternalLogger() = default;

  // `path` is the file that the library would have written.
  virtual bool Open(const char* path, void* context) = 0;
  // Called only after an Open that returned true.
  virtual void Close() = 0;
  virtual int WriteHex(const void* data, int length, const char* label, const char* suffix) = 0;
  virtual int WriteText(const char* text, const char* label, const char* suffix) = 0;
  virtual int WritePlain(const char* text) = 0;
};

// 0: no logs. 1: the name and result of each qx_ call. 2: its parameters too. 3: also every byte
// that crosses a port. Above 3: those bytes alone. From 2 on, the logs hold card data; from
// 3 on, keys and PINs too.
inline int log_level = 0;

// Put in front of "qxrf32log", and of the file names of the photo library and the font; when set,
// it ends with a separator. While it is empty, the logs and the font are in the current directory,
// and the photo library is loaded by its bare name, so Windows' usual search applies (the
// program's folder, the system folders, the current directory, PATH). A program that wants the
// library from one place sets a full path ending in a backslash. Above 502 characters there is no
// log.
inline std::string log_folder;

// When both are set, a log asks the first for a logger, which gets what the log's file would, and
// returns it through the second. The port log asks from level 3 on, the call log from level 1 on:
// above 3 it still opens the logger and writes nothing to it, as without one it creates an empty
// file. A throw from the first leaves that log to its file.
inline void (*log_provider_create)(ExternalLogger** logger) = nullptr;
inline void (*log_provider_destroy)(ExternalLogger* logger) = nullptr;

// Passed on to ExternalLogger::Open.
inline void* log_provider_context = nullptr;

}  // namespace sdtapi
