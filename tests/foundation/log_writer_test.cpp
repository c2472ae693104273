/*
 * Exercises the log through both of its outputs, the file and the logger that a host supplies
 * through hooks. The settings are globals, so each test changes them through ScopedValue, which
 * puts them back, and works in a TempFolder declared first so that it outlives the open logs.
 * Writes return a count or the logger's own result, and -1 on failure.
 */
#include "foundation/log_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/log_lines.h"
#include "support/scoped_value.h"
#include "support/temp_folder.h"
#include "support/test_bytes.h"

namespace sdtapi::test {
namespace {

TEST(FileLog, AppendsStampedLinesBelowTheLogFolder) {
  const TempFolder folder;
  const ScopedValue level(log_level, 1);
  const ScopedValue prefix(log_folder, "my-");
  // This log is a temporary, closed at the end of the statement. The next one opens the same path
  // and must append to the line already there.
  PortLog(call_log_path()).WriteText("COM1", "ComPort:", " Is Closed!");
  PortLog log(call_log_path());
  log.WriteHex(bytes("01020A"), "in:", "");
  log.WriteHex({}, "in:", "!");
  // The length counts the data alone: 4 for COM1 without its suffix, and 3 for 01020A although six
  // digits are written. Empty data still makes a line.
  EXPECT_EQ(daily_log("func", "my-qxrf32log"),
            (Lines{"ComPort:[len:4]COM1 Is Closed!", "in:[len:3]01020A", "in:[len:0]!"}));
}

TEST(FileLog, WritesNothingWithoutAUsablePath) {
  const TempFolder folder;
  EXPECT_EQ(PortLog(call_log_path()).WritePlain("x"), -1);
  EXPECT_EQ(FileLog("missing/a.log").WriteText("x", "", ""), -1);
  const ScopedValue level(log_level, 2);
  EXPECT_FALSE(port_log_path());
  // A folder prefix this long gives no path at all rather than a shortened one, so no file appears
  // under a wrong name.
  const ScopedValue prefix(log_folder, std::string(503, 'a'));
  EXPECT_FALSE(call_log_path());
  EXPECT_TRUE(files_in().empty());
}

class RecordingLogger final : public ExternalLogger {
 public:
  // Static, because the logger is deleted before the test reads what was called.
  static inline std::string calls;

  bool Open(const char* path, void* context) override {
    calls += std::string("open ") + path + ";";
    // Opening succeeds only with a context, which lets the test below produce both outcomes.
    return context != nullptr;
  }
  void Close() override { calls += "close;"; }
  int WriteHex(const void*, int length, const char*, const char*) override { return length; }
  int WriteText(const char*, const char*, const char*) override { return 7; }
  int WritePlain(const char*) override { return 8; }
};

TEST(PortLog, UsesTheHostsLoggerOnceBothHooksAreSet) {
  const TempFolder folder;
  const ScopedValue create(log_provider_create,
                           [](ExternalLogger** out) { *out = new RecordingLogger; });
  // With only the create hook set the line goes to a file, and the result is the length of the
  // text.
  EXPECT_EQ(PortLog("a.log").WritePlain("xy"), 2);

  const ScopedValue destroy(log_provider_destroy, [](ExternalLogger* logger) {
    RecordingLogger::calls += "destroy;";
    delete logger;
  });
  // There is no context yet, so Open fails: the logger is destroyed without being closed. The next
  // log opens and gets both calls, close first. Neither makes a file.
  EXPECT_EQ(PortLog("b.log").WriteHex(bytes("010203"), "", ""), 3);
  const ScopedValue context(log_provider_context, &log_level);
  EXPECT_EQ(PortLog("c.log").WriteText("", "", ""), 7);
  EXPECT_EQ(RecordingLogger::calls, "open b.log;destroy;open c.log;close;destroy;");
  EXPECT_EQ(files_in(), std::set<std::string>{"a.log"});
}

class ThrowingLogger final : public ExternalLogger {
 public:
  bool Open(const char*, void*) override { return true; }
  void Close() override { Throw(); }
  int WriteHex(const void*, int, const char*, const char*) override { return Throw(); }
  int WriteText(const char*, const char*, const char*) override { return Throw(); }
  int WritePlain(const char*) override { return Throw(); }

 private:
  // Returns int only so that it can stand in the return statements above.
  static int Throw() { throw std::runtime_error("from the host's logger"); }
};

TEST(PortLog, ContainsWhatTheHostsLoggerThrows) {
  const TempFolder folder;
  const ScopedValue create(log_provider_create,
                           [](ExternalLogger** out) { *out = new ThrowingLogger; });
  const ScopedValue destroy(log_provider_destroy, [](ExternalLogger* logger) { delete logger; });
  // Destroyed before the hooks are restored, so Close throws during destruction as well. An
  // exception that left the destructor would end the process.
  PortLog log("a.log");
  EXPECT_EQ(log.WriteHex(bytes("01"), "", ""), -1);
  EXPECT_EQ(log.WriteText("x", "", ""), -1);
  EXPECT_EQ(log.WritePlain("x"), -1);
}

}  // namespace
}  // namespace sdtapi::test
