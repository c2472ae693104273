#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/bytes.h"

namespace sdtapi {

enum class PcscScope { kUser, kSystem };
enum class PcscProtocol { kT0, kT1, kOther };

// A shared connection to the card in a PC/SC reader. Ending it leaves the card as it is.
class PcscConnection {
 public:
  PcscConnection() = default;
  PcscConnection(const PcscConnection&) = delete;
  PcscConnection& operator=(const PcscConnection&) = delete;
  virtual ~PcscConnection() = default;

  virtual PcscProtocol protocol() const = 0;

  // The length of the answer, or nothing on failure. For T=0 and T=1 only.
  virtual std::optional<size_t> Transmit(ByteView command, ByteSpan answer) = 0;
};

class PcscService {
 public:
  // Null when there is no such reader, or no card in it.
  virtual std::unique_ptr<PcscConnection> Connect(PcscScope scope, const std::string& reader) = 0;

 protected:
  ~PcscService() = default;
};

// The system's PC/SC service, unless replaced.
extern PcscService* pcsc_service;

}  // namespace sdtapi
