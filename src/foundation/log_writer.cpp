/*
 * Writes log lines either to a file or to a logger that the host program provides. PortLog chooses
 * between the two once, when it is constructed, and forwards each write to its choice. Calls into
 * the host's code go through no_throw, so an exception there turns into a failed result. The path
 * functions decide from log_level and log_folder whether a log is wanted.
 */
#include "foundation/log_writer.h"

#include <cstring>

#include "foundation/no_throw.h"
#include "foundation/os/clock.h"
#include "foundation/os/folders.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

constexpr size_t kLongestLogFolder = 502;

std::optional<std::string> daily_log_path(const char* kind, int lowest_level) {
  if (log_level < lowest_level || log_folder.size() > kLongestLogFolder) return std::nullopt;
  const std::string folder = log_folder + "qxrf32log";
  // The result is ignored, for it is false also when the folder exists. If there is no folder,
  // opening the log fails later.
  make_dir(folder.c_str());
  const LocalTime now = local_time();
  return print("%s%c%s%04d%02d%02d.log", folder.c_str(), kPathSeparator, kind, now.year, now.month,
               now.day);
}

}  // namespace

FileLog::FileLog(const char* path) {
  if (!path) return;
  if (*path != '\0') file_ = open_file(path, "a+t");
  // file_ owns only a file opened here, so standard output is never closed. A failed open leaves
  // stream_ null, and each write then returns -1.
  stream_ = *path != '\0' ? file_.get() : stdout;
}

int FileLog::WriteHex(ByteView data, const char* label, const char* suffix) {
  if (!stream_) return -1;
  std::string hex(2 * data.size(), '\0');
  bytes_to_hex(data, hex.data());
  // The length logged is that of the data, not of its hex digits: three bytes give [len:3] and six
  // digits.
  return WriteLine(label, data.size(), hex.c_str(), suffix);
}

int FileLog::WriteText(const char* text, const char* label, const char* suffix) {
  return stream_ ? WriteLine(label, std::strlen(text), text, suffix) : -1;
}

int FileLog::WritePlain(const char* text) {
  // Flushing after each write gets the line out of the process's buffer, so it is not lost if the
  // program crashes later.
  if (!stream_ || std::fputs(text, stream_) < 0 || std::fflush(stream_) != 0) return -1;
  return static_cast<int>(std::strlen(text));
}

int FileLog::WriteLine(const char* label, size_t length, const char* text, const char* suffix) {
  const LocalTime now = local_time();
  const std::string line = print("[time:%04d-%02d-%02d %02d:%02d:%02d.%03d]%s[len:%d]%s%s\n",
                                 now.year, now.month, now.day, now.hour, now.minute, now.second,
                                 now.millisecond, label, static_cast<int>(length), text, suffix);
  return WritePlain(line.c_str());
}

// `logger` must not be null. logger_ is declared before opened_ and so takes ownership before Open
// is called. opened_ decides only whether Close is called in the end.
CallbackLog::CallbackLog(ExternalLogger* logger, void* context, const char* path)
    : logger_(logger, log_provider_destroy),
      opened_(no_throw(false, [&] { return logger->Open(path, context); })) {}

CallbackLog::~CallbackLog() {
  if (opened_) no_throw([this] { logger_->Close(); });
  // Handed back here, for the destructor of logger_ could not stop what the hook throws.
  no_throw([this] { logger_.get_deleter()(logger_.release()); });
}

int CallbackLog::WriteHex(ByteView data, const char* label, const char* suffix) {
  return no_throw(-1, [&] {
    return logger_->WriteHex(data.data(), static_cast<int>(data.size()), label, suffix);
  });
}

int CallbackLog::WriteText(const char* text, const char* label, const char* suffix) {
  return no_throw(-1, [&] { return logger_->WriteText(text, label, suffix); });
}

int CallbackLog::WritePlain(const char* text) {
  return no_throw(-1, [&] { return logger_->WritePlain(text); });
}

PortLog::PortLog(const std::optional<std::string>& path) {
  const char* name = path ? path->c_str() : nullptr;
  if (ExternalLogger* logger = path ? create_provider_logger() : nullptr) {
    writer_ = std::make_unique<CallbackLog>(logger, log_provider_context, name);
  } else {
    writer_ = std::make_unique<FileLog>(name);
  }
}

ExternalLogger* create_provider_logger() {
  if (!log_provider_create || !log_provider_destroy) return nullptr;
  return no_throw(nullptr, [] {
    // A hook that leaves this null counts as providing no logger, and PortLog then falls back to
    // the file.
    ExternalLogger* logger = nullptr;
    log_provider_create(&logger);
    return logger;
  });
}

// The number is the lowest log_level that gives a path: at level 2 there is a call log but no port
// log.
std::optional<std::string> call_log_path() { return daily_log_path("func", 1); }
std::optional<std::string> port_log_path() { return daily_log_path("port", 3); }

}  // namespace sdtapi
