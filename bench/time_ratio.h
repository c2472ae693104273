#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace sdtapi::bench {

// Does one piece of work, and tells whether it came out right.
using Work = std::function<bool()>;

// How many times as long `measured` takes as `baseline`; nothing when either went wrong. The two
// take turns while `go_on` holds, and their medians are compared, so the machine's load cancels
// out.
inline std::optional<double> time_ratio(const Work& measured, const Work& baseline,
                                        const Work& go_on) {
  using Times = std::vector<std::chrono::duration<double>>;
  bool right = true;
  const auto time = [&](const Work& work, Times& times) {
    const auto start = std::chrono::steady_clock::now();
    right &= work();
    times.emplace_back(std::chrono::steady_clock::now() - start);
  };
  const auto median = [](Times& times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
  };

  Times measured_times;
  Times baseline_times;
  while (go_on()) {
    time(measured, measured_times);
    time(baseline, baseline_times);
  }
  return right ? std::optional(median(measured_times) / median(baseline_times)) : std::nullopt;
}

}  // namespace sdtapi::bench
