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

#include "support/test_reader.h"

namespace sdtapi::test {

enum class Fault {
  kRefused,     // the reader answers with an error status and passes nothing on
  kLost,        // the command is lost on its way
  kUnanswered,  // the command is carried out, and its answer is lost
};

inline constexpr std::array kEveryFault{Fault::kRefused, Fault::kLost, Fault::kUnanswered};

class ExchangeFaults {
 public:
  // By the number of exchanges before the one that fails.
  std::map<size_t, Fault> at;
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
