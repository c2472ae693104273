// Lets a program that links the static library carry a reader's bytes itself. Set the hooks
// before opening a reader, and not while another thread is inside the library.
#pragma once

#include <cstdint>

#include "foundation/os/calling_convention.h"

namespace sdtapi {

// Open, Read and Write succeed when the low byte of their result is not 0. Read and Write keep the
// contract of Port.
class PortAdapter {
 public:
  virtual ~PortAdapter() = default;

  virtual int Open(const char* name, int parameter) = 0;
  virtual void Close() = 0;
  virtual int Read(uint8_t* buffer, int length, int timeout_ms) = 0;
  virtual int Write(const uint8_t* buffer, int length, int timeout_ms) = 0;
  virtual void Purge() = 0;
  virtual int Available() = 0;
};

using AdapterCreate = void(SDTAPI_STDCALL*)(const char* transport, PortAdapter** adapter);
using AdapterRelease = void(SDTAPI_STDCALL*)(PortAdapter* adapter);

// When both are set, every trial of an open asks the first for an adapter for its transport: "com",
// "usb", "pcsc", "bluetooth", "vnet", "spi" or "tcp". Leaving null keeps the built-in port. Each
// adapter comes back through the second.
inline AdapterCreate adapter_create = nullptr;
inline AdapterRelease adapter_release = nullptr;

// Passed on to PortAdapter::Open.
inline int adapter_param = 0;

}  // namespace sdtapi
