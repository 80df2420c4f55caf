// The cost of one getroku call over every day position, beside the raw
// lookup of raw_lookup.h, measured in the same run and reported as a ratio;
// and getroku on many threads at once. scripts/bench runs this and the same
// figures through the real DLL under Wine (tolvik-bench). The native build
// is the tests' own, which no script runs: its figures carry no target; the
// module's are judged through the DLL.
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

// The one-call figures are the best of many short rounds of each, the rounds
// of the two mixed in random order (main turns that on): on a shared machine
// the best round is the one least disturbed.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
constexpr int rounds = 15;

BENCHMARK(BM_getroku)->Repetitions(rounds)->ComputeStatistics("best", fastest)->ReportAggregatesOnly();
BENCHMARK(BM_raw_lookup)->Repetitions(rounds)->ComputeStatistics("best", fastest)->ReportAggregatesOnly();
BENCHMARK(BM_getroku)->Threads(1)->Threads(threads)->UseRealTime()->Repetitions(5)
    ->ComputeStatistics("best", fastest)->ReportAggregatesOnly();

// Keeps the figures it reports, to print the ratios after the table.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    ratio_reporter() : ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> best_ns;
    // The context without the warning that Debian's library prints about its
    // own build ("Library was built as DEBUG"): it concerns the library's
    // code, not the code timed here, which is built for release.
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
            if (run.aggregate_name == "best") best_ns[run.run_name.function_name + run.run_name.threads] = run.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    raw_lookup::fill(getroku);
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& best = reporter.best_ns;
    const std::string one = "BM_getroku", single = "BM_getrokuthreads:1", many = "BM_getrokuthreads:" + std::to_string(threads);
    if (best.count(one) && best.count("BM_raw_lookup")) {
        const double ratio = best[one] / best["BM_raw_lookup"];
        std::printf("getroku / raw lookup: %.1f ns / %.2f ns, %.1f times the cost\n", best[one], best["BM_raw_lookup"],
                    ratio);
    }
    if (best.count(single) && best.count(many)) {
        const double scaling = best[single] / best[many];
        std::printf("%d threads / 1 thread: %.2f times the calls per second\n", threads, scaling);
    }
    benchmark::Shutdown();
    return 0;
}
