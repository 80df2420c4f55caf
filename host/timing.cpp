// The timing mode of tolvik-host: what a call to the real DLL costs beside a
// raw lookup (raw_lookup.h), and whether calls on many threads wait on
// each other. Figures only; the targets are printed beside them.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "host.h"
#include "raw_lookup.h"

namespace {

double now() {
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Calls fn over every position, round after round, until stop is set.
// Returns the number of calls.
long long call_until(getroku_fn fn, const std::vector<raw::date>& dates, const std::atomic<bool>& stop) {
    char buffer[64];
    hostvar var{};
    var.data = buffer;
    long long calls = 0;
    while (!stop.load(std::memory_order_relaxed)) {
        for (const raw::date& t : dates) fn(&var, t.y, t.m, t.d);
        calls += static_cast<long long>(dates.size());
    }
    return calls;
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

template <typename T>
std::wstring figure(const wchar_t* format, T value) {
    wchar_t text[128];
    swprintf(text, 128, format, value);
    return text;
}

}  // namespace

int run_timing(getroku_fn getroku, double seconds) {
    const std::vector<raw::date> dates = raw::every_position();
    raw::fill(getroku);
    // Through a pointer the compiler cannot see through, as getroku is.
    getroku_fn volatile raw_lookup = raw::lookup;

    const double one = calls_per_second(getroku, dates, 1, seconds);
    const double dll_ns = 1e9 / one;
    const double raw_ns = 1e9 / calls_per_second(raw_lookup, dates, 1, seconds);
    const int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    const double many = calls_per_second(getroku, dates, threads, seconds);

    print(L"one call, over all " + std::to_wstring(dates.size()) + L" day positions:\n" +
          figure(L"  getroku through tolvik.dll  %8.1f ns\n", dll_ns) +
          figure(L"  raw lookup                  %8.1f ns\n", raw_ns) +
          figure(L"  ratio                       %8.1f (target: at most 50)\n", dll_ns / raw_ns) +
          L"calls per second:\n" + figure(L"  1 thread                    %8.3g\n", one) +
          figure(L"  %d threads                   ", threads) + figure(L"%8.3g\n", many) +
          figure(L"  scaling                     %8.2f", many / one) + L" of " + std::to_wstring(threads) +
          figure(L" (target: at least %.2f)\n", 0.6 * threads));
    return 0;
}
