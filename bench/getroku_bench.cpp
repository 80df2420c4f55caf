// The cost of one getroku call over every day position, beside the raw
// lookup of raw_lookup.h, measured in the same run and reported as a ratio;
// and getroku on many threads at once. scripts/bench runs this and the same
// figures through the real DLL under Wine (tolvik-bench). Built natively
// (getroku_bench) it times the tests' own lookup, which ships nowhere: its
// figures carry no target. Built for the Linux module (so_bench,
// TOLVIK_MODULE_BENCH) it times libtolvik.so itself, through the dynamic
// loader, and judges the ratio against its target.
//   so_bench PATH-TO-libtolvik.so [Google Benchmark flags]
#if defined(TOLVIK_MODULE_BENCH)
#include <dlfcn.h>
#endif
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

using raw_lookup = raw::lookup_of<first_year, last_year>;
using lookup_fn = decltype(&raw_lookup::lookup);

void run(benchmark::State& state, lookup_fn fn) {
    static const std::vector<raw::date> dates = raw::every_position(first_year, last_year);
    char buffer[64];
    hostvar var{};
    var.data = buffer;
    std::size_t i = static_cast<std::size_t>(state.thread_index()) * 97 % dates.size();
    for (auto _ : state) {
        const raw::date& t = dates[i];
        benchmark::DoNotOptimize(call_as_host(fn, &var, t.y, t.m, t.d));
        benchmark::DoNotOptimize(buffer);
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Through a pointer the compiler cannot see through, as a host calls.
#if defined(TOLVIK_MODULE_BENCH)
lookup_fn volatile getroku_ptr = nullptr;  // the module's, from main
// The most a call of the Linux module may cost, in raw lookups.
constexpr double ratio_target = 15;
#else
lookup_fn volatile getroku_ptr = getroku;
#endif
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
    std::map<std::string, double> best_ns, median_ns;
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
            const std::string name = run.run_name.function_name + run.run_name.threads;
            if (run.aggregate_name == "best") best_ns[name] = run.GetAdjustedRealTime();
            if (run.aggregate_name == "median") median_ns[name] = run.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
#if defined(TOLVIK_MODULE_BENCH)
    void* module = argc > 1 ? dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) : nullptr;
    getroku_ptr = module ? reinterpret_cast<lookup_fn>(dlsym(module, getroku_export_name)) : nullptr;
    if (getroku_ptr == nullptr) {
        std::fprintf(stderr, "usage: so_bench PATH-TO-libtolvik.so [Google Benchmark flags]: %s\n", dlerror());
        return 2;
    }
    argv[1] = argv[0];  // the rest are Google Benchmark's
    --argc;
    ++argv;
#endif
    raw_lookup::fill(getroku_ptr);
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
        std::printf("getroku / raw lookup: %.1f ns / %.2f ns, %.1f times the cost", best[one], best["BM_raw_lookup"], ratio);
#if defined(TOLVIK_MODULE_BENCH)
        // Judged on the best and on the median repetitions (those of the two
        // run interleaved), as the host's figures are: a miss when both
        // miss, too noisy to judge when one does.
        auto& median = reporter.median_ns;
        const double median_ratio = median[one] / median["BM_raw_lookup"];
        const int misses = (ratio > ratio_target) + (median_ratio > ratio_target);
        std::printf(" (target: at most %g; median %.1f%s)", ratio_target, median_ratio,
                    misses == 0 ? "" : misses == 2 ? ": OVER THE TARGET" : ": the machine was too noisy to judge, measure again");
#endif
        std::printf("\n");
    }
    if (best.count(single) && best.count(many)) {
        // The same floor as the modules' under Wine: 0.6 of the threads.
        const double scaling = best[single] / best[many], floor = 0.6 * threads;
        std::printf("%d threads / 1 thread: %.2f times the calls per second (target: at least %g%s)\n", threads, scaling,
                    floor, scaling < floor ? ": UNDER THE TARGET" : "");
    }
    benchmark::Shutdown();
    return 0;
}
