// Faults in the exchanges with a simulated card or memory, which keeps its state through them:
//
//   std::optional<Response> operator()(const Exchange& exchange) {
//     return faults.Carry([&] { return Serve(exchange); });
//   }
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/test_reader.h"

namespace sdtapi::test {

enum class Fault {
  kRefused,     // the reader answers with an error status and passes nothing on
  kLost,        // the command is lost on its way
  kUnanswered,  // the command is carried out, and its answer is lost
};

inline constexpr std::array kEveryFault{Fault::kRefused, Fault::kLost, Fault::kUnanswered};

// By the number of exchanges before the one that fails.
using FaultSet = std::map<size_t, Fault>;

// None, each fault at each of the first `exchanges`, and each pair of them.
inline std::vector<FaultSet> up_to_two_faults(size_t exchanges) {
  std::vector<FaultSet> sets{{}};
  for (size_t first = 0; first < exchanges; ++first) {
    for (const Fault fault : kEveryFault) {
      sets.push_back({{first, fault}});
      for (size_t second = first + 1; second < exchanges; ++second) {
        for (const Fault other : kEveryFault) sets.push_back({{first, fault}, {second, other}});
      }
    }
  }
  return sets;
}

class ExchangeFaults {
 public:
  FaultSet at;
  size_t exchanges = 0;

  // What `serve`, which carries the command out, answers, as the fault of this exchange leaves it.
  template <typename Serve>
  std::optional<Response> Carry(Serve serve) {
    const auto fault = at.find(exchanges++);
    if (fault == at.end()) return serve();
    if (fault->second == Fault::kRefused) return Response{.status = 1};
    if (fault->second == Fault::kUnanswered) serve();
    return std::nullopt;
  }

  std::string Describe() const {
    std::string text;
    for (const auto& [exchange, fault] : at) {
      static constexpr std::array<const char*, 3> kNames{"refused", "lost", "unanswered"};
      text += kNames.at(static_cast<size_t>(fault)) + std::string(" at exchange ") +
              std::to_string(exchange) + "; ";
    }
    return text;
  }
};

}  // namespace sdtapi::test
