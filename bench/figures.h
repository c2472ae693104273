// A figure is a counter of a benchmark. The program ends with one line for each, name and value,
// giving the worst where several benchmarks report it.
#pragma once

#include <benchmark/benchmark.h>

#include "time_ratio.h"

namespace sdtapi::bench {

// Reports their time_ratio as `figure`.
void compare(benchmark::State& state, const char* figure, const Work& measured,
             const Work& baseline);

}  // namespace sdtapi::bench
