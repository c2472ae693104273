#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/bytes.h"
#include "foundation/files.h"
#include "foundation/log_settings.h"

namespace sdtapi {

// Each write returns the number of characters written, or -1. Writers do no locking.
class LogWriter {
 public:
  LogWriter() = default;
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;
  virtual ~LogWriter() = default;

  virtual int WriteHex(ByteView data, const char* label, const char* suffix) = 0;
  virtual int WriteText(const char* text, const char* label, const char* suffix) = 0;
  virtual int WritePlain(const char* text) = 0;
};

// Appends time-stamped lines to a file. An empty path means standard output, a null path nowhere.
class FileLog final : public LogWriter {
 public:
  explicit FileLog(const char* path);

  int WriteHex(ByteView data, const char* label, const char* suffix) override;
  int WriteText(const char* text, const char* label, const char* suffix) override;
  int WritePlain(const char* text) override;

 private:
  int WriteLine(const char* label, size_t length, const char* text, const char* suffix);

  File file_;
  std::FILE* stream_ = nullptr;
};

// Drives a logger from create_provider_logger, and hands it back when done.
class CallbackLog final : public LogWriter {
 public:
  CallbackLog(ExternalLogger* logger, void* context, const char* path);
  ~CallbackLog() override;

  int WriteHex(ByteView data, const char* label, const char* suffix) override;
  int WriteText(const char* text, const char* label, const char* suffix) override;
  int WritePlain(const char* text) override;

 private:
  std::unique_ptr<ExternalLogger, void (*)(ExternalLogger*)> logger_;
  bool opened_;
};

// Writes to the host program's logger when it provides one, else to the file at `path`. Without a
// path it writes nothing, and asks for no logger.
class PortLog final : public LogWriter {
 public:
  explicit PortLog(const std::optional<std::string>& path);

  int WriteHex(ByteView data, const char* label, const char* suffix) override {
    return writer_->WriteHex(data, label, suffix);
  }
  int WriteText(const char* text, const char* label, const char* suffix) override {
    return writer_->WriteText(text, label, suffix);
  }
  int WritePlain(const char* text) override { return writer_->WritePlain(text); }

 private:
  std::unique_ptr<LogWriter> writer_;
};

// Null unless both provider hooks are set, and when the first throws.
ExternalLogger* create_provider_logger();

// Today's file of each log, its folder created; nothing when the settings ask for no such log.
std::optional<std::string> call_log_path();
std::optional<std::string> port_log_path();

}  // namespace sdtapi
