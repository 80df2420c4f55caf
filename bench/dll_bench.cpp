// tolvik-bench: what a call to a real module costs beside the raw lookup of
// raw_lookup.h, and whether calls on many threads wait on each other,
// measured under Wine (scripts/bench) or on Windows: tolvik.dll, or, built
// for 64 bits (TOLVIK_HSP64), tolvik64.dll.
//
//   tolvik-bench PATH-TO-DLL [SECONDS]   SECONDS for each figure (default 1)
//
// The raw lookup covers the years the module answers, its almanac's: this
// program is built for one range, tolvik-bench for the standard module,
// tolvik-bench-wide (TOLVIK_WIDE) for the wide one.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "hspdllh4.h"
#include "raw_lookup.h"
#include "range.h"
#include "target.h"

namespace {

using getroku_fn = getroku_export;
constexpr const char* export_name = getroku_export_name;

// The most a call may cost, in raw lookups. The 64-bit raw lookup is faster
// while the call itself makes the same system calls, so the 64-bit modules'
// ratio is harsher: their target is 37.
#if defined(TOLVIK_HSP64)
constexpr double ratio_target = 37;
#else
constexpr double ratio_target = 35;
#endif

double now() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A script's string variable: the record and its buffer.
struct script_text {
    char buffer[64] = {};
    hostvar var{};
    script_text() { var.data = buffer; }
    // One call as the host makes it.
    std::int32_t ask(getroku_fn fn, const raw::date& t) { return call_as_host(fn, &var, t.y, t.m, t.d); }
};

// One pass: fn called once for every date, into s.
void call_each(getroku_fn fn, const std::vector<raw::date>& dates, script_text& s) {
    for (const raw::date& t : dates) s.ask(fn, t);
}

// Calls fn over every position, pass after pass, until stop is set.
// Returns the number of calls.
long long call_until(getroku_fn fn, const std::vector<raw::date>& dates, const std::atomic<bool>& stop) {
    script_text s;
    long long calls = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        call_each(fn, dates, s);
        calls += static_cast<long long>(dates.size());
    }
    return calls;
}

// The best time of one call of fn, in ns, and the same of raw, over passes
// through all of dates taken in turn for about `seconds`: on a shared machine
// the best pass is the one least disturbed, and taking the two in turn gives
// both the same machine.
struct best_times {
    double fn_ns, raw_ns;
};

best_times best_of_passes(getroku_fn fn, getroku_fn raw, const std::vector<raw::date>& dates, double seconds) {
    script_text s;
    auto pass = [&](getroku_fn f) {
        const double start = now();
        call_each(f, dates, s);
        return (now() - start) * 1e9 / static_cast<double>(dates.size());
    };
    best_times best{1e9, 1e9};
    for (const double end = now() + seconds; now() < end;) {
        best.fn_ns = std::min(best.fn_ns, pass(fn));
        for (int i = 0; i < 10; ++i) best.raw_ns = std::min(best.raw_ns, pass(raw));
    }
    return best;
}

// Calls per second of fn on `threads` threads at once, over `seconds`.
double calls_per_second(getroku_fn fn, const std::vector<raw::date>& dates, int threads, double seconds) {
    std::atomic<bool> stop{false};
    std::vector<long long> calls(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    const double start = now();
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, i] { calls[static_cast<std::size_t>(i)] = call_until(fn, dates, stop); });
    }
    Sleep(static_cast<DWORD>(seconds * 1000));
    stop = true;
    for (std::thread& w : workers) w.join();
    const double elapsed = now() - start;
    long long total = 0;
    for (long long c : calls) total += c;
    return static_cast<double>(total) / elapsed;
}

// The figures for a module that answers the years First to Last.
template <int First, int Last>
void measure(getroku_fn getroku, double seconds) {
    using raw_lookup = raw::lookup_of<First, Last>;
    const std::vector<raw::date> dates = raw::every_position(First, Last);
    raw_lookup::fill(getroku);
    // Through a pointer the compiler cannot see through, as getroku is.
    getroku_fn volatile raw_ptr = raw_lookup::lookup;

    // Five rounds of each figure, the two compared taken in turn within a
    // round (the threads after the single calls, which they would disturb):
    // the best round is shown, and every round is judged.
    constexpr int rounds = 5;
    const int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    std::vector<double> ratios, scalings;
    best_times best{};  // the round of the lowest ratio
    best_of_passes(getroku, raw_ptr, dates, seconds / rounds);  // a round to warm up, not counted
    for (int round = 0; round < rounds; ++round) {
        const best_times t = best_of_passes(getroku, raw_ptr, dates, seconds / rounds);
        ratios.push_back(t.fn_ns / t.raw_ns);
        if (ratios.back() <= *std::min_element(ratios.begin(), ratios.end())) best = t;
    }
    double one = 0, many = 0;
    for (int round = 0; round < rounds; ++round) {
        const double one_now = calls_per_second(getroku, dates, 1, seconds / rounds);
        const double many_now = calls_per_second(getroku, dates, threads, seconds / rounds);
        scalings.push_back(many_now / one_now);
        one = std::max(one, one_now);
        many = std::max(many, many_now);
    }

    std::printf("one call, the best pass over all %zu day positions of %d to %d (best round):\n", dates.size(), First, Last);
    std::printf("  getroku through the DLL  %8.1f ns\n", best.fn_ns);
    std::printf("  raw lookup               %8.1f ns\n", best.raw_ns);
    std::printf("  ratio                    %8.1f %s\n", best.fn_ns / best.raw_ns, judged(ratios, ratio_target).c_str());
    std::printf("calls per second (best round):\n");
    std::printf("  1 thread                 %8.3g\n", one);
    std::printf("  %d threads                %8.3g\n", threads, many);
    std::printf("  scaling                  %8.2f of %d %s\n", many / one, threads,
                judged(scalings, 0.6 * threads, false).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc == 3 ? std::atof(argv[2]) : 1.0;
    if (argc < 2 || argc > 3 || seconds <= 0) {
        std::fprintf(stderr, "usage: tolvik-bench PATH-TO-tolvik.dll [SECONDS]\n");
        return 2;
    }
    const HMODULE module = LoadLibraryA(argv[1]);
    const auto getroku =
        module ? reinterpret_cast<getroku_fn>(reinterpret_cast<void*>(GetProcAddress(module, export_name))) : nullptr;
    if (getroku == nullptr) {
        std::fprintf(stderr, "tolvik-bench: cannot load %s from %s\n", export_name, argv[1]);
        return 3;
    }
    // The module must answer exactly the years this program is built for.
    script_text probe;
    if (probe.ask(getroku, {first_year, 1, 1}) != 0 || probe.ask(getroku, {last_year, 12, 31}) != 0 ||
        probe.ask(getroku, {first_year - 1, 12, 31}) == 0 || probe.ask(getroku, {last_year + 1, 1, 1}) == 0) {
        std::fprintf(stderr, "tolvik-bench: %s does not answer the years %d to %d this program is built for\n", argv[1],
                     first_year, last_year);
        return 3;
    }
    measure<first_year, last_year>(getroku, seconds);
    return 0;
}
