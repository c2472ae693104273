#pragma once

#include "transport/ports/port.h"

namespace sdtapi {

// Stands for a transport that the library cannot serve without an adapter. It never opens.
class NullPort final : public Port {
 public:
  NullPort(const PortParams&, bool* opened) { *opened = false; }

  void Close() override {}
  bool Read(uint8_t*, int, int) override { return false; }
  bool Write(const uint8_t*, int, int) override { return false; }
  void Purge() override {}
  int Available() override { return 0; }
  bool IsOpen() override { return false; }
  bool Reopen() override { return false; }
};

}  // namespace sdtapi
