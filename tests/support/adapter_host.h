#pragma once

#include <map>
#include <string>
#include <vector>

#include "simulator/simulated_reader.h"
#include "support/fake_clock.h"
#include "support/scoped_value.h"
#include "transport/ports/port_adapter.h"

namespace sdtapi::test {

// A host program that serves every transport through the adapter hooks while it lives. Readers
// must be closed before it ends.
class AdapterHost {
 public:
  // What an adapter reaches under each name. A reader that is connected cannot be opened again.
  std::multimap<std::string, SimulatedReader> readers;

  // Every "<transport> <name>" that an adapter was asked to open.
  std::vector<std::string> opens;

  // Whether adapters throw at the end of Purge and Close, and the release after handing one back.
  bool throwing = false;

  int adapters_alive = 0;
  int most_connected = 0;
  FakeClock clock;

  SimulatedReader& Plug(const std::string& name,
                        SimulatedReader::Framing framing = SimulatedReader::Framing::kR70) {
    return readers.emplace(name, SimulatedReader(framing))->second;
  }

  size_t connected() const { return connected_.size(); }

 private:
  class Adapter;

  static void SDTAPI_STDCALL Create(const char* transport, PortAdapter** adapter);
  static void SDTAPI_STDCALL Release(PortAdapter* adapter);

  static inline AdapterHost* instance_ = nullptr;

  std::vector<const SimulatedReader*> connected_;
  ScopedValue<AdapterHost*> installed_{instance_, this};
  ScopedValue<AdapterCreate> create_{adapter_create, Create};
  ScopedValue<AdapterRelease> release_{adapter_release, Release};
};

// The name under which an adapter is asked for a model of the built-in table.
std::string parameter_of(const std::string& model);

}  // namespace sdtapi::test
