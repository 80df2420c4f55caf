// The baseline that both timings (the native benchmark and tolvik-host
// --time) measure getroku against: a raw lookup, a precomputed array of
// answers indexed by date, with the same copy into the host's buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "hspdllh4.h"
#include "platform.h"

namespace raw {

struct date {
    std::int32_t y, m, d;
};

// Every day position from 1994 to 2020: days 1 to 31 of every month.
inline std::vector<date> every_position() {
    std::vector<date> dates;
    for (int y = 1994; y <= 2020; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) dates.push_back({y, m, d});
    return dates;
}

// Each position's answer, with its zero.
inline char answers[27 * 12 * 31][5];

inline char* answer_of(std::int32_t y, std::int32_t m, std::int32_t d) {
    return answers[((y - 1994) * 12 + (m - 1)) * 31 + (d - 1)];
}

// Fills the array with the answers that ask(var, y, m, d) writes.
template <typename Lookup>
void fill(Lookup ask) {
    for (const date& t : every_position()) {
        hostvar var{};
        var.data = answer_of(t.y, t.m, t.d);
        ask(&var, t.y, t.m, t.d);
    }
}

// getroku's contract, answered from the array.
inline std::int32_t TOLVIK_STDCALL lookup(hostvar* var, std::int32_t y, std::int32_t m, std::int32_t d) noexcept {
    var->type = 2;
    if (y < 1994 || y > 2020 || m < 1 || m > 12 || d < 1 || d > 31) return -1;
    sys::copy_text(var->data, answer_of(y, m, d));
    return 0;
}

}  // namespace raw
