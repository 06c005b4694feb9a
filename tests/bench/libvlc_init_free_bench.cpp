// How long a publication waits for qvVlcInit followed by qvVlcFree on the real
// libVLC of this machine: locating, loading, checking and binding 260 entry
// points, then unloading. Run: build/native/bin/lumora_benchmarks
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/HostText.h"

extern "C" std::int32_t nbExecAction(std::int32_t, char**);

namespace {

constexpr std::int32_t kInit = 1, kFree = 2;

void InitAndFree(benchmark::State& state) {
  char* params[2] = {lumora::platform::AllocHostText(""), lumora::platform::AllocHostText("")};
  for (auto _ : state) {
    benchmark::DoNotOptimize(nbExecAction(kInit, params));
    benchmark::DoNotOptimize(nbExecAction(kFree, params));
  }
  for (char*& param : params) lumora::platform::ReleaseHostText(param);
}
BENCHMARK(InitAndFree)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
