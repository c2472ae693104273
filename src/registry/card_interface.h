#pragma once

#include <atomic>
#include <initializer_list>
#include <optional>

#include "foundation/os/lock.h"
#include "registry/card_cache.h"
#include "registry/fallback_library.h"

namespace sdtapi {

// The behaviour and state behind the sixteen exports; sdtapi.h describes each. Calls that use the
// own reader or the card cache run one at a time. Forwarded calls hold no lock.
class CardInterface {
 public:
  // Every call appends to the file at `trace_path`, if its folder exists.
  explicit CardInterface(const char* trace_path) : trace_path_(trace_path) {}

  int GetCOMBaud(int port, unsigned* baud);
  int SetCOMBaud(int port, unsigned current_baud, unsigned new_baud);
  int OpenPort(int port);
  int ClosePort(int port);
  int ResetSAM(int port, int if_open);
  int SetMaxRFByte(int port, uint8_t byte, int if_open);
  int GetSAMStatus(int port, int if_open);
  int GetSAMID(int port, uint8_t* number, int if_open);
  int GetSAMIDToStr(int port, char* number, int if_open);
  int StartFindIDCard(int port, uint8_t* reply, int if_open);
  int SelectIDCard(int port, uint8_t* reply, int if_open);
  int ReadBaseMsg(int port, uint8_t* text, unsigned* text_length, uint8_t* photo,
                  unsigned* photo_length, int if_open);
  int ReadBaseMsgToFile(int port, const char* text_path, unsigned* text_length,
                        const char* photo_path, unsigned* photo_length, int if_open);
  int ReadBaseFPMsg(int port, uint8_t* text, unsigned* text_length, uint8_t* photo,
                    unsigned* photo_length, uint8_t* fingerprint, unsigned* fingerprint_length,
                    int if_open);
  int ReadBaseFPMsgToFile(int port, const char* text_path, unsigned* text_length,
                          const char* photo_path, unsigned* photo_length,
                          const char* fingerprint_path, unsigned* fingerprint_length, int if_open);
  int ReadNewAppMsg(int port, uint8_t* address, unsigned* address_length, int if_open);

 private:
  using BlockOf = ByteView (*)(const CardData&);

  struct ToBuffer {
    BlockOf block;
    uint8_t* buffer;
    unsigned* length;
  };
  struct ToFile {
    BlockOf block;
    const char* path;
  };
  struct Found {
    int result;
    std::optional<CardData> card{};
  };

  [[gnu::format(printf, 2, 3)]] void Trace(const char* format, ...) const;

  // Traces the call, and returns the fallback library when that is to serve it.
  const FallbackEntries* Enter(const char* name, int port, int if_open) const;

  // Runs `use` on the own reader, opened before and closed after as `if_open` asks.
  template <typename Use>
  int WithReader(int port, int if_open, Use use);

  int ReadModuleNumber(int port, char* number, int if_open);
  void ForgetCard();
  Found FindCard(int port, int if_open);
  Found CardToHandOut(int port, int if_open);
  int HandOut(int port, int if_open, std::initializer_list<ToBuffer> outputs);
  int Save(int port, int if_open, std::initializer_list<ToFile> outputs);
  bool WriteBinary(const char* path, ByteView bytes) const;

  const char* trace_path_;
  FallbackLibrary fallback_library_;

  // Set while the fallback library serves the calls, which is from its open until an own one.
  std::atomic<const FallbackEntries*> forward_to_ = nullptr;

  Lock lock_;
  Handle reader_handle_ = 0;  // positive while the own reader is open
  CardCache card_data_cache_;
};

}  // namespace sdtapi
