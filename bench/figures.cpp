#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace sdtapi::bench {
namespace {

class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      for (const auto& [name, counter] : run.counters)
        figures[name] = std::max(figures[name], counter.value);
    }
  }

  std::map<std::string, double> figures;
  bool failed = false;
};

}  // namespace

void compare(benchmark::State& state, const char* figure, const Work& measured,
             const Work& baseline) {
  const auto ratio = time_ratio(measured, baseline, [&] { return state.KeepRunning(); });
  if (!ratio) return state.SkipWithError("the work went wrong");
  state.counters[figure] = *ratio;
}

}  // namespace sdtapi::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  sdtapi::bench::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [name, value] : reporter.figures) std::printf("%s %.2f\n", name.c_str(), value);
  return reporter.failed ? 1 : 0;
}
