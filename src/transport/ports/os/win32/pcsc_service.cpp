#include "transport/ports/os/pcsc_service.h"

#include <windows.h>
// After windows.h, which it depends on.
#include <winscard.h>

namespace sdtapi {
namespace {

class SystemConnection final : public PcscConnection {
 public:
  ~SystemConnection() override {
    if (card_) SCardDisconnect(*card_, SCARD_LEAVE_CARD);
    if (context_) SCardReleaseContext(*context_);
  }

  bool Open(DWORD scope, const char* reader) {
    SCARDCONTEXT context = 0;
    if (SCardEstablishContext(scope, nullptr, nullptr, &context) != SCARD_S_SUCCESS) return false;
    context_ = context;
    SCARDHANDLE card = 0;
    if (SCardConnectA(context, reader, SCARD_SHARE_SHARED, SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1,
                      &card, &protocol_) != SCARD_S_SUCCESS) {
      return false;
    }
    card_ = card;
    return true;
  }

  PcscProtocol protocol() const override {
    if (protocol_ == SCARD_PROTOCOL_T0) return PcscProtocol::kT0;
    return protocol_ == SCARD_PROTOCOL_T1 ? PcscProtocol::kT1 : PcscProtocol::kOther;
  }

  std::optional<size_t> Transmit(ByteView command, ByteSpan answer) override {
    DWORD length = answer.size();
    const LONG result =
        SCardTransmit(*card_, protocol_ == SCARD_PROTOCOL_T0 ? SCARD_PCI_T0 : SCARD_PCI_T1,
                      command.data(), command.size(), nullptr, answer.data(), &length);
    if (result != SCARD_S_SUCCESS || length > answer.size()) return std::nullopt;
    return length;
  }

 private:
  std::optional<SCARDCONTEXT> context_;
  std::optional<SCARDHANDLE> card_;
  DWORD protocol_ = SCARD_PROTOCOL_UNDEFINED;
};

class SystemService final : public PcscService {
 public:
  std::unique_ptr<PcscConnection> Connect(PcscScope scope, const std::string& reader) override {
    auto connection = std::make_unique<SystemConnection>();
    const DWORD system_scope = scope == PcscScope::kUser ? SCARD_SCOPE_USER : SCARD_SCOPE_SYSTEM;
    if (!connection->Open(system_scope, reader.c_str())) return nullptr;
    return connection;
  }
};

constinit SystemService system_service;

}  // namespace

constinit PcscService* pcsc_service = &system_service;

}  // namespace sdtapi
