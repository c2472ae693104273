#include "registry/qx_calls.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "foundation/log_settings.h"
#include "registry/card_cache.h"
#include "registry/device_registry.h"
#include "support/adapter_host.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"
#include "support/test_bytes.h"

namespace sdtapi::test {
namespace {

// A program's logger. It keeps each line as the day's file would hold it, by the file's kind.
class LineLogger : public ExternalLogger {
 public:
  static inline std::map<std::string, Lines> lines;
  static inline int created = 0;

  static void Create(ExternalLogger** logger) {
    *logger = new LineLogger;
    ++created;
  }

  bool Open(const char* path, void*) override {
    kind_ = path ? std::filesystem::path(path).filename().string().substr(0, 4) : "none";
    return true;
  }
  void Close() override {}
  int WriteHex(const void* data, int length, const char* label, const char* suffix) override {
    return Write(label, length,
                 hex({static_cast<const uint8_t*>(data), static_cast<size_t>(length)}), suffix);
  }
  int WriteText(const char* text, const char* label, const char* suffix) override {
    return Write(label, std::string(text).size(), text, suffix);
  }
  int WritePlain(const char* text) override {
    lines[kind_].emplace_back(text);
    return 0;
  }

 private:
  int Write(const std::string& label, size_t length, const std::string& text, const char* suffix) {
    lines[kind_].push_back(label + "[len:" + std::to_string(length) + "]" + text + suffix);
    return 0;
  }

  std::string kind_;
};

class OpenThrowingLogger final : public LineLogger {
 public:
  bool Open(const char*, void*) override { throw std::runtime_error("from the host's logger"); }
};

// Throws from the writes of the lines with one label, or from every write while that is null.
class WriteThrowingLogger final : public LineLogger {
 public:
  static inline const char* failing = nullptr;

  int WriteHex(const void* data, int length, const char* label, const char* suffix) override {
    Check(label);
    return LineLogger::WriteHex(data, length, label, suffix);
  }
  int WriteText(const char* text, const char* label, const char* suffix) override {
    Check(label);
    return LineLogger::WriteText(text, label, suffix);
  }
  int WritePlain(const char* text) override {
    Check("");
    return LineLogger::WritePlain(text);
  }

 private:
  static void Check(const std::string& label) {
    if (!failing || label == failing) throw std::runtime_error("from the host's logger");
  }
};

Result read_card(Handle handle) {
  CardData card;
  return qx_SamAReadCardInfo(handle, 3, &card.text.length, card.text.bytes.data(),
                             &card.photo.length, card.photo.bytes.data(), &card.fingerprint.length,
                             card.fingerprint.bytes.data(), &card.extra.length,
                             card.extra.bytes.data());
}

TEST(QxCalls, CheckTheirHandle) {
  EXPECT_EQ(qx_exit(80), kOk);
  EXPECT_EQ(qx_exit(779), kOk);
  for (const Handle handle : {INT_MIN, 79, 780}) EXPECT_EQ(qx_exit(handle), kFailed);
  for (const Handle handle : {79, 180}) EXPECT_EQ(read_card(handle), kFailed);
  EXPECT_EQ(qx_init(700, 0), -1);
}

TEST(QxCalls, OpenTheFirstPort) {
  AdapterHost host;
  host.Plug("COM1:9600");
  EXPECT_EQ(qx_init(0, 9600), 80);
  EXPECT_EQ(read_card(80), kOk);
  qx_exit(80);
}

TEST(QxCalls, LetNoExceptionOut) {
  AdapterHost host;
  SimulatedReader& reader = host.Plug(parameter_of("r70-u"));
  ASSERT_EQ(qx_init(100, 0), 180);
  host.throwing = true;
  EXPECT_EQ(read_card(180), kOk);
  reader.tamper = [](Bytes&) { throw std::runtime_error("from the host's adapter"); };
  EXPECT_EQ(read_card(180), kFailed);
  reader.tamper = nullptr;

  const TempFolder folder;
  const ScopedValue level(log_level, 1);
  const ScopedValue destroy(log_provider_destroy, [](ExternalLogger* logger) {
    delete logger;
    throw std::runtime_error("from the host's logger");
  });
  for (const auto make :
       {LineLogger::Create, +[](ExternalLogger** logger) { *logger = new OpenThrowingLogger; }}) {
    const ScopedValue create(log_provider_create, make);
    EXPECT_EQ(read_card(180), kOk);
  }
  const ScopedValue create(log_provider_create, [](ExternalLogger**) { throw std::bad_alloc(); });
  EXPECT_EQ(read_card(180), kOk);
  EXPECT_EQ(daily_log("func"), (Lines{"function:[len:19]qx_SamAReadCardInfo", "  return:[len:1]0"}))
      << "without a logger, the file";
  EXPECT_EQ(qx_exit(180), kOk);
}

TEST(QxCalls, KeepTheirResultWhenTheLoggerCannotWrite) {
  AdapterHost host;
  host.Plug(parameter_of("k5-u"), SimulatedReader::Framing::kK5Usb);
  const ScopedValue create(log_provider_create,
                           [](ExternalLogger** logger) { *logger = new WriteThrowingLogger; });
  const ScopedValue destroy(log_provider_destroy, [](ExternalLogger* logger) { delete logger; });
  for (const auto& [level, failing] :
       {std::pair<int, const char*>(1, nullptr), {2, nullptr}, {3, nullptr}, {1, "  return:"}}) {
    const TempFolder folder;
    const ScopedValue setting(log_level, level);
    const ScopedValue label(WriteThrowingLogger::failing, failing);
    LineLogger::lines.clear();
    EXPECT_EQ(qx_init(100, 0), 180) << "at level " << level;
    std::array<char, 50> text{};
    EXPECT_EQ(qx_readdevsnr(180, text.data()), kOk) << "at level " << level;
    EXPECT_EQ(qx_exit(180), kOk) << "at level " << level;
    EXPECT_EQ(device_registry.GetDevice(100), nullptr) << "at level " << level;
  }
  const Lines kept{"function:[len:7]qx_init", "function:[len:13]qx_readdevsnr",
                   "function:[len:7]qx_exit"};
  EXPECT_EQ(LineLogger::lines, (std::map<std::string, Lines>{{"func", kept}}));
}

TEST(QxCalls, LogWhatTheLevelAdmits) {
  const Lines level1{"function:[len:7]qx_init", "  return:[len:2]-1"};
  const Lines level2{level1[0], "  parameter:[port[in]][len:2]-1",
                     "  parameter:[baud[in]][len:4]9600", level1[1]};
  for (int level = 1; const Lines& expected : {level1, level2, level2, Lines()}) {
    const TempFolder folder;
    const ScopedValue setting(log_level, level++);
    qx_init(-1, 9600);
    EXPECT_EQ(daily_log("func"), expected);
  }
}

TEST(QxCalls, GiveAProgramsLoggerWhatTheLevelAdmits) {
  AdapterHost host;
  host.Plug(parameter_of("k5-u"), SimulatedReader::Framing::kK5Usb);
  const ScopedValue create(log_provider_create, LineLogger::Create);
  const ScopedValue destroy(log_provider_destroy, [](ExternalLogger* logger) { delete logger; });

  const Lines calls1{"function:[len:7]qx_init",        "  return:[len:3]180",
                     "function:[len:13]qx_readdevsnr", "  return:[len:1]0",
                     "function:[len:7]qx_exit",        "  return:[len:1]0"};
  const std::string handle = "  parameter:[icdev[in]][len:10]0x000000B4";
  const Lines calls2{calls1[0],
                     "  parameter:[port[in]][len:3]100",
                     "  parameter:[baud[in]][len:1]0",
                     calls1[1],
                     calls1[2],
                     handle,
                     std::string("  parameter:[snr[out]][len:31]") + kReaderSerialNumber,
                     calls1[3],
                     calls1[4],
                     handle,
                     calls1[5]};
  // The version is read to probe and after the open, the serial number after the open and by the
  // call.
  const std::string port = "AdapterPort:[len:31]F0F0:0001:control:control:32:32";
  const std::string version =
      "  Data[in]:[len:32]020200104B352073696D756C6174656420312E30390000000000000000000000";
  const std::string serial1 =
      "  Data[in]:[len:32]8202002053494D30303030303030303030303030303030303030303030303030";
  const std::string serial2 =
      "  Data[in]:[len:32]0230303100740000000000000000000000000000000000000000000000000000";
  const Lines bytes{port + " Is Opened!",
                    "  Data[out]:[len:5]0202800082",
                    version,
                    "  Data[out]:[len:5]0202800082",
                    version,
                    "  Data[out]:[len:5]0202FC00FE",
                    serial1,
                    serial2,
                    "  Data[out]:[len:5]0202FC00FE",
                    serial1,
                    serial2,
                    port + " Is Closed!"};
  using Logs = std::map<std::string, Lines>;
  for (const auto& [level, expected] :
       {std::pair(0, Logs{}), std::pair(1, Logs{{"func", calls1}}),
        std::pair(2, Logs{{"func", calls2}}), std::pair(3, Logs{{"func", calls2}, {"port", bytes}}),
        std::pair(4, Logs{{"port", bytes}})}) {
    const TempFolder folder;
    const ScopedValue setting(log_level, level);
    LineLogger::lines.clear();
    LineLogger::created = 0;
    ASSERT_EQ(qx_init(100, 0), 180);
    std::array<char, 50> text{};
    EXPECT_EQ(qx_readdevsnr(180, text.data()), kOk);
    EXPECT_EQ(qx_exit(180), kOk);
    EXPECT_EQ(LineLogger::lines, expected) << "at level " << level;
    EXPECT_EQ(LineLogger::created > 0, level > 0) << "at level " << level;
  }
}

TEST(QxCalls, LogNoCardDataAtTheLevelsWithoutParameters) {
  AdapterHost host;
  host.Plug(parameter_of("r70-u"));
  ASSERT_EQ(qx_init(100, 0), 180);
  const Lines level1{"function:[len:19]qx_SamAReadCardInfo", "  return:[len:1]0"};
  for (const auto& [level, expected] : {std::pair(1, level1), std::pair(4, Lines())}) {
    const TempFolder folder;
    const ScopedValue setting(log_level, level);
    EXPECT_EQ(read_card(180), kOk);
    EXPECT_EQ(daily_log("func"), expected);
  }
  qx_exit(180);
}

TEST(QxCalls, LogOutputsOnlyAfterSuccess) {
  const TempFolder folder;
  AdapterHost host;
  host.Plug(parameter_of("r70-u")).card = {bytes("A1"), bytes("B1B2"), {}, bytes("00*70")};
  ASSERT_EQ(qx_init(100, 0), 180);
  {
    const ScopedValue setting(log_level, 2);
    std::array<char, 50> text{};
    qx_readdevsnr(180, text.data());
    qx_SamAReadSerialNumber(181, text.data());
    read_card(180);
  }
  qx_exit(180);

  const std::string handle = "  parameter:[icdev[in]][len:10]0x000000B";
  EXPECT_EQ(
      daily_log("func"),
      (Lines{"function:[len:13]qx_readdevsnr", handle + "4",
             std::string("  parameter:[snr[out]][len:31]") + kReaderSerialNumber,
             "  return:[len:1]0", "function:[len:23]qx_SamAReadSerialNumber", handle + "5",
             "  return:[len:2]-1", "function:[len:19]qx_SamAReadCardInfo", handle + "4",
             "  parameter:[type[in]][len:1]3", "  parameter:[text_len[out]][len:1]1",
             "  parameter:[text[out]][len:1]A1", "  parameter:[photo_len[out]][len:1]2",
             "  parameter:[photo[out]][len:2]B1B2", "  parameter:[fingerprint_len[out]][len:1]0",
             "  parameter:[fingerprint[out]][len:0]", "  parameter:[extra_len[out]][len:2]70",
             "  parameter:[extra[out]][len:70]" + std::string(140, '0'), "  return:[len:1]0"}));
}

}  // namespace
}  // namespace sdtapi::test
