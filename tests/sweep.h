// A sweep over every day position and a few dates out of range, checking
// every answer; run on several threads at once to show that calls share
// nothing but the read-only table.
#pragma once

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

#include "almanac.h"
#include "hspdllh4.h"

namespace sweep {

struct date {
    std::int32_t y, m, d;
    const char* name;  // the expected answer, or nullptr for status -1
};

// Every position first_year-last_year with its expected name, and dates out
// of range.
inline std::vector<date> dates() {
    std::vector<date> all;
    for (int y = first_year; y <= last_year; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) all.push_back({y, m, d, almanac::name[almanac::expected_code(y, m, d)]});
    const std::int32_t out_of_range[][3] = {
        {first_year - 1, 12, 31}, {last_year + 1, 1, 1}, {2000, 0, 1},         {2000, 13, 1},        {2000, 1, 0},
        {2000, 1, 32},            {-1, -1, -1},          {INT32_MIN, 1, 1},    {INT32_MAX, 1, 1},    {2000, INT32_MIN, 1},
        {2000, INT32_MAX, 1},     {2000, 1, INT32_MIN},  {2000, 1, INT32_MAX}, {INT32_MAX, INT32_MAX, INT32_MAX}};
    for (const auto& t : out_of_range) all.push_back({t[0], t[1], t[2], nullptr});
    return all;
}

// The number of wrong answers (status, type code, bytes written or spared)
// when `threads` threads each call lookup(var, y, m, d) over all dates
// `rounds` times, each thread starting at a different place.
template <typename Lookup>
long wrong_answers(Lookup lookup, int threads, int rounds) {
    const std::vector<date> all = dates();
    std::atomic<long> wrong{0};
    auto work = [&](std::size_t first) {
        char buffer[16];
        hostvar var{};
        var.data = buffer;
        for (int r = 0; r < rounds; ++r) {
            for (std::size_t k = 0; k < all.size(); ++k) {
                const date& t = all[(first + k) % all.size()];
                std::fill(std::begin(buffer), std::end(buffer), '\xCC');
                var.type = 0;
                const std::int32_t status = lookup(&var, t.y, t.m, t.d);
                const bool right = var.type == 2 &&
                                   (t.name ? status == 0 && std::memcmp(buffer, t.name, 5) == 0
                                           : status == -1 && buffer[0] == '\xCC') &&
                                   std::all_of(buffer + 5, std::end(buffer), [](char b) { return b == '\xCC'; });
                if (!right) ++wrong;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) workers.emplace_back(work, static_cast<std::size_t>(i) * 1237);
    for (std::thread& w : workers) w.join();
    return wrong;
}

}  // namespace sweep
