// The cost of one getroku call over every day position, beside the raw
// lookup of raw_lookup.h, measured in the same run and reported as a ratio;
// and getroku on many threads at once. scripts/bench runs this and the same
// figures through the real DLL under Wine (tolvik-bench).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "raw_lookup.h"
#include "tolvikget.h"

namespace {

using lookup_fn = std::int32_t (*)(hostvar*, std::int32_t, std::int32_t, std::int32_t) noexcept;

void run(benchmark::State& state, lookup_fn fn) {
    static const std::vector<raw::date> dates = raw::every_position(first_year, last_year);
    char buffer[64];
    hostvar var{};
    var.data = buffer;
    std::size_t i = static_cast<std::size_t>(state.thread_index()) * 97 % dates.size();
    for (auto _ : state) {
        const raw::date& t = dates[i];
        benchmark::DoNotOptimize(fn(&var, t.y, t.m, t.d));
        benchmark::DoNotOptimize(buffer);
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Through a pointer the compiler cannot see through, as a host calls.
lookup_fn volatile getroku_ptr = getroku;
using raw_lookup = raw::lookup_of<first_year, last_year>;
lookup_fn volatile raw_ptr = raw_lookup::lookup;

void BM_getroku(benchmark::State& state) { run(state, getroku_ptr); }
void BM_raw_lookup(benchmark::State& state) { run(state, raw_ptr); }

const int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));

BENCHMARK(BM_getroku);
BENCHMARK(BM_raw_lookup);
BENCHMARK(BM_getroku)->Threads(1)->Threads(threads)->UseRealTime();

// Keeps the figures it reports, to print the ratios after the table.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    ratio_reporter() : ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> items_per_second;
    // The context without the warning that Debian's library prints about its
    // own build ("Library was built as DEBUG"): it concerns the library's
    // code, not the code timed here, which is built with -O2.
    bool ReportContext(const Context& context) override {
        std::ostringstream text;
        std::ostream* const err = &GetErrorStream();
        SetErrorStream(&text);
        const bool ok = ConsoleReporter::ReportContext(context);
        SetErrorStream(err);
        std::istringstream lines(text.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Library was built as DEBUG") == std::string::npos) *err << line << '\n';
        }
        return ok;
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) items_per_second[run.benchmark_name()] = it->second;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    raw_lookup::fill(getroku);
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& ips = reporter.items_per_second;
    const std::string many = "BM_getroku/real_time/threads:" + std::to_string(threads);
    if (ips.count("BM_getroku") && ips.count("BM_raw_lookup")) {
        std::printf("getroku / raw lookup: %.1f times the cost (target: at most 10)\n",
                    ips["BM_raw_lookup"] / ips["BM_getroku"]);
    }
    if (ips.count("BM_getroku/real_time/threads:1") && ips.count(many)) {
        std::printf("%d threads / 1 thread: %.2f times the calls per second (target: at least %.2f)\n", threads,
                    ips[many] / ips["BM_getroku/real_time/threads:1"], 0.6 * threads);
    }
    benchmark::Shutdown();
    return 0;
}
