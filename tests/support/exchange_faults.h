// Faults in the exchanges with a simulated card or memory, which keeps its state through them:
//
//   std::optional<Response> operator()(const Exchange& exchange) {
//     return faults.Carry([&] { return Serve(exchange); });
//   }
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/test_reader.h"

namespace sdtapi::test {

// What goes wrong with one exchange.
struct Fault {
  static const Fault kRefused;     // the reader answers with an error status and passes nothing on
  static const Fault kLost;        // the command is lost on its way
  static const Fault kUnanswered;  // the command is carried out, and its answer is lost

  const char* name;
  bool reaches_card;                 // the command is carried out
  std::optional<Response> reported;  // by the reader, in place of the answer; none is silence
};

inline const Fault Fault::kRefused{"refused", false, Response{.status = 1}};
inline const Fault Fault::kLost{"lost", false, std::nullopt};
inline const Fault Fault::kUnanswered{"unanswered", true, std::nullopt};
inline const std::array kEveryFault{Fault::kRefused, Fault::kLost, Fault::kUnanswered};

// By the number of exchanges before the one that fails.
using FaultSet = std::map<size_t, Fault>;

class ExchangeFaults {
 public:
  FaultSet at;
  size_t exchanges = 0;

  // What `serve`, which carries the command out, answers, as the fault of this exchange leaves it.
  template <typename Serve>
  std::optional<Response> Carry(Serve serve) {
    const auto fault = at.find(exchanges++);
    if (fault == at.end()) return serve();
    if (fault->second.reaches_card) serve();
    return fault->second.reported;
  }

  std::string Describe() const {
    std::string text;
    for (const auto& [exchange, fault] : at) {
      text += fault.name + std::string(" at exchange ") + std::to_string(exchange) +
              (fault.reaches_card ? ", carried out; " : "; ");
    }
    return text;
  }
};

// Runs with no fault, then with each set of up to `most` of `kinds`, each at one of the exchanges
// that the run with the faults before it made. `run` returns the number of exchanges that it made.
inline void search_faults(const std::function<size_t(const FaultSet&)>& run, size_t most,
                          std::span<const Fault> kinds = kEveryFault) {
  std::vector<FaultSet> pending(1);
  while (!pending.empty() && !testing::Test::HasFailure()) {
    const FaultSet faults = std::move(pending.back());
    pending.pop_back();
    const size_t exchanges = run(faults);
    if (faults.size() == most) continue;
    for (size_t exchange = faults.empty() ? 0 : faults.rbegin()->first + 1; exchange < exchanges;
         ++exchange) {
      for (const Fault& fault : kinds) pending.emplace_back(faults).emplace(exchange, fault);
    }
  }
}

}  // namespace sdtapi::test
