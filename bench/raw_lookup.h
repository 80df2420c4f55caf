// The floor that both timings (bench/getroku_bench natively, tolvik-bench
// through the DLL under Wine) measure getroku against: a raw lookup with
// getroku's contract and nothing else. An array of codes indexed by date, the
// type-code store (the 32-bit entry's), the same range check and a plain
// five-byte store; no system call, no text handling.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "hspdllh4.h"

namespace raw {

struct date {
    std::int32_t y, m, d;
};

// Every day position of the years first to last: days 1 to 31 of every month.
inline std::vector<date> every_position(int first, int last) {
    std::vector<date> dates;
    for (int y = first; y <= last; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) dates.push_back({y, m, d});
    return dates;
}

// The six names in code page 932, with their zero: 先勝 友引 先負 仏滅 大安 赤口.
inline constexpr char names[6][5] = {
    "\x90\xE6\x8F\x9F", "\x97\x46\x88\xF8", "\x90\xE6\x95\x89",
    "\x95\xA7\x96\xC5", "\x91\xE5\x88\xC0", "\x90\xD4\x8C\xFB",
};

// The raw lookup for the years First to Last.
template <int First, int Last>
struct lookup_of {
    // Each position's code (0-5), at ((y - First) * 12 + (m - 1)) * 31 + (d - 1).
    static inline unsigned char codes[(Last - First + 1) * 12 * 31];

    // Fills codes from the answers that getroku writes, called as its host
    // calls it.
    template <typename Getroku>
    static void fill(Getroku getroku) {
        std::size_t at = 0;
        for (const date& t : every_position(First, Last)) {
            char answer[8] = {};
            hostvar var{};
            var.data = answer;
            call_as_host(getroku, &var, t.y, t.m, t.d);
            unsigned char code = 0;
            while (code < 5 && std::memcmp(answer, names[code], 5) != 0) ++code;
            codes[at++] = code;
        }
    }

    // The answer of y-m-d from codes into text: getroku's range check and a
    // plain five-byte store.
    static std::int32_t answer(char* text, std::int32_t y, std::int32_t m, std::int32_t d) noexcept {
        if (y < First || y > Last || m < 1 || m > 12 || d < 1 || d > 31) return -1;
        std::memcpy(text, names[codes[((y - First) * 12 + (m - 1)) * 31 + (d - 1)]], 5);
        return 0;
    }

    // getroku's contract, answered from codes.
#if defined(TOLVIK_TEXT_ENTRY)
    static std::int32_t lookup(char* text, std::int32_t y, std::int32_t m, std::int32_t d) noexcept {
        return answer(text, y, m, d);
    }
#else
    static std::int32_t
#if defined(_WIN32)
        __stdcall
#endif
        lookup(hostvar* var, std::int32_t y, std::int32_t m, std::int32_t d) noexcept {
        var->type = 2;
        return answer(var->data, y, m, d);
    }
#endif
};

}  // namespace raw
