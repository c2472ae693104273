#include "transport/ports/pcsc_port.h"

#include "foundation/buffer.h"
#include "foundation/text.h"

namespace sdtapi {

PcscPort::PcscPort(const PortParams& params, bool* opened)
    : TracedPort("PcscPort:", map_get(params, "name")),
      scope_(map_get(params, "scope")),
      name_(map_get(params, "name")) {
  *opened = Reopen();
}

bool PcscPort::Connect() {
  if (scope_ != "user" && scope_ != "system") return false;
  connection_ =
      pcsc_service->Connect(scope_ == "user" ? PcscScope::kUser : PcscScope::kSystem, name_);
  if (connection_) received_.Clear();
  return connection_ != nullptr;
}

bool PcscPort::Send(ByteView command, int) {
  constexpr size_t kHeaderSize = 4;
  constexpr size_t kAnswerRoom = 8192;

  if (!connection_) return false;
  if (command.empty()) return true;
  const PcscProtocol protocol = connection_->protocol();
  if (protocol == PcscProtocol::kOther) return false;

  // Under T=0 the reader adds the zero length byte of a bare header itself.
  if (protocol == PcscProtocol::kT0 && command.size() == kHeaderSize + 1 && command.back() == 0) {
    command = command.first(kHeaderSize);
  }
  Buffer answer(kAnswerRoom);
  if (!answer.data()) return false;
  const std::optional<size_t> length = connection_->Transmit(command, answer.span());
  if (length) received_.Push(answer.view().first(*length));
  return length.has_value();
}

}  // namespace sdtapi
