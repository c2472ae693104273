#include "registry/qx_calls.h"

#include <string>

#include "foundation/log_writer.h"
#include "foundation/no_throw.h"
#include "foundation/text.h"
#include "registry/device_registry.h"

namespace sdtapi {
namespace {

// The log of one call. The day's file is opened anew each time, so it changes at midnight.
class CallLog {
 public:
  enum class Kind { kFunction, kParameter, kReturn };

  void Line(Kind kind, const std::string& label, const std::string& text) {
    if (Admits(kind)) log_.WriteText(text.c_str(), label.c_str(), "");
  }

  void In(const char* name, int value) {
    Line(Kind::kParameter, Label(name, "in"), int_to_string(value));
  }
  void InHandle(Handle icdev) {
    Line(Kind::kParameter, Label("icdev", "in"), print("0x%08X", icdev));
  }
  void Out(const std::string& name, const std::string& text) {
    Line(Kind::kParameter, Label(name, "out"), text);
  }

  void Out(const std::string& name, const uint8_t* block, int length) {
    if (!Admits(Kind::kParameter)) return;
    Out(name + "_len", int_to_string(length));
    log_.WriteHex(ByteView(block, length), Label(name, "out").c_str(), "");
  }

 private:
  static bool Admits(Kind kind) {
    return log_level <= 3 && log_level >= (kind == Kind::kParameter ? 2 : 1);
  }

  static std::string Label(const std::string& name, const char* direction) {
    return "  parameter:[" + name + "[" + direction + "]]";
  }

  PortLog log_{call_log_path()};
};

// The frame around every entry.
template <typename Work>
auto call(const char* name, Work work) {
  const LockGuard guard(call_lock);
  return no_throw(kFailed, [&] {
    CallLog log;
    log.Line(CallLog::Kind::kFunction, "function:", name);
    const auto result = work(log);
    log.Line(CallLog::Kind::kReturn, "  return:", int_to_string(result));
    return result;
  });
}

bool is_handle(Handle icdev) {
  return icdev >= handle_offset && icdev < handle_offset + kPortCount;
}

ReaderDevice* device_of(Handle icdev) {
  return is_handle(icdev) ? device_registry.GetDevice(icdev - handle_offset) : nullptr;
}

Result read_text(const char* name, Result (ReaderDevice::*operation)(Handle, char*), Handle icdev,
                 const char* text_name, char* text) {
  return call(name, [&](CallLog& log) {
    log.InHandle(icdev);
    ReaderDevice* device = device_of(icdev);
    const Result result = device ? (device->*operation)(icdev, text) : kFailed;
    if (result == kOk) log.Out(text_name, text);
    return result;
  });
}

}  // namespace

int qx_init(int16_t port, int baud) {
  return call("qx_init", [&](CallLog& log) {
    log.In("port", port);
    log.In("baud", baud);
    const int port_number = device_registry.OpenByPort(port, baud);
    return port_number < 0 ? -1 : port_number + handle_offset;
  });
}

Result qx_exit(Handle icdev) {
  return call("qx_exit", [&](CallLog& log) {
    log.InHandle(icdev);
    if (!is_handle(icdev)) return kFailed;
    device_registry.Close(icdev - handle_offset);
    return kOk;
  });
}

Result qx_readdevsnr(Handle icdev, char* snr) {
  return read_text("qx_readdevsnr", &ReaderDevice::readdevsnr, icdev, "snr", snr);
}

Result qx_SamAReadSerialNumber(Handle icdev, char* number) {
  return read_text("qx_SamAReadSerialNumber", &ReaderDevice::SamAReadSerialNumber, icdev, "number",
                   number);
}

Result qx_SamAReadCardInfo(Handle icdev, int type, int* text_len, uint8_t* text, int* photo_len,
                           uint8_t* photo, int* fingerprint_len, uint8_t* fingerprint,
                           int* extra_len, uint8_t* extra) {
  return call("qx_SamAReadCardInfo", [&](CallLog& log) {
    log.InHandle(icdev);
    log.In("type", type);
    ReaderDevice* device = device_of(icdev);
    if (!device) return kFailed;
    const Result result = device->SamAReadCardInfo(icdev, type, text_len, text, photo_len, photo,
                                                   fingerprint_len, fingerprint, extra_len, extra);
    if (result != kOk) return result;
    log.Out("text", text, *text_len);
    log.Out("photo", photo, *photo_len);
    log.Out("fingerprint", fingerprint, *fingerprint_len);
    log.Out("extra", extra, *extra_len);
    return kOk;
  });
}

}  // namespace sdtapi
