#include "tolvikget.h"

#include "almanac_line.h"

inline namespace TOLVIK_RANGE {

// ---- The month-row table ----------------------------------------------------

namespace {

constexpr bool is_leap_year(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// The number of days of month m (1-12) of year y.
constexpr int days_in_month(int y, int m) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap_year(y) ? 29 : lengths[m - 1];
}

// The almanac has one line for each year answered, in order.
constexpr bool covers_the_years() {
    if (std::size(lunar_month_starts) != static_cast<std::size_t>(last_year - first_year + 1)) return false;
    for (int y = first_year; y <= last_year; ++y) {
        if (almanac_line::year_of(lunar_month_starts[y - first_year]) != y) return false;
    }
    return true;
}
static_assert(covers_the_years());

// Each month row holds 31 codes; positions past the month's last day are
// filler that runs on from the last day by the daily step alone. The one
// exception: February 1995's positions 29 to 31 hold the codes of 1 to 3
// March 1995.
constexpr int filler_exception_year = 1995;
constexpr int filler_exception_month = 2;

// A first day of a lunisolar month and the code it restarts at: (n - 1)
// mod 6 for month number n, so a leap month, which carries the number of
// the month before it, restarts at the same code. On every other day the
// code is the day before's plus 1, modulo 6.
struct first_day {
    int y, m, d;
    int number;  // 1-12
    bool leap;
    int code;
};

constexpr std::size_t first_day_count = [] {
    std::size_t n = 0;
    for (std::string_view line : lunar_month_starts) n += almanac_line::entries_in(line);
    return n;
}();

// Every first day in the almanac, in order (almanac_line.h reads the lines).
constexpr std::array<first_day, first_day_count> first_days = [] {
    std::array<first_day, first_day_count> days{};
    std::size_t n = 0;
    for (std::string_view line : lunar_month_starts) {
        almanac_line::for_each_first_day(line, [&](const almanac_line::first_day& f) {
            days[n++] = {f.y, f.m, f.d, f.number, f.leap, (f.number + 5) % 6};
        });
    }
    return days;
}();

// Every first day is a real date with a code 0 to 5, and each comes after the
// one before it: a date the walk below never reaches would be dropped silently,
// and every later restart with it.
constexpr bool first_days_are_dates_in_order() {
    for (std::size_t i = 0; i < first_days.size(); ++i) {
        const first_day& f = first_days[i];
        if (f.m < 1 || f.m > 12 || f.d < 1 || f.d > days_in_month(f.y, f.m) || f.code < 0 || f.code > 5) return false;
        if (i > 0) {
            const first_day& e = first_days[i - 1];
            if (e.y * 10000 + e.m * 100 + e.d >= f.y * 10000 + f.m * 100 + f.d) return false;
        }
    }
    return true;
}
static_assert(first_days_are_dates_in_order(), "an almanac first day is no date, or not after the one before it");

// The months are numbered in turn from the first day covered: each the
// number after the one before (12 before 1), or a leap month of the same
// number, never two leap months in a row.
constexpr bool months_are_numbered_in_turn() {
    int number = first_covered_month;
    bool leap = false;
    for (const first_day& f : first_days) {
        const bool next = !f.leap && f.number == number % 12 + 1;
        if (!next && !(f.leap && !leap && f.number == number)) return false;
        number = f.number;
        leap = f.leap;
    }
    return true;
}
static_assert(months_are_numbered_in_turn(), "an almanac month is not numbered after the one before it");

// A row's bytes, without a terminator of its own.
struct rowtext {
    char bytes[row_capacity];
    std::size_t size;
};

// The code digit of day position d (1-31) of a complete row.
constexpr char& code_at(rowtext& row, std::size_t d) { return row.bytes[row.size - 31 + (d - 1)]; }

// Appends the decimal digits of a positive value.
constexpr void put_number(rowtext& row, int value) {
    char digits[4] = {};
    int n = 0;
    for (; value > 0; value /= 10) digits[n++] = static_cast<char>('0' + value % 10);
    while (n > 0) row.bytes[row.size++] = digits[--n];
}

// The rows, and how many of first_days restarted a code in them.
struct made_rows {
    std::array<rowtext, row_count> rows;
    std::size_t first_days_used;
};

// Walks the codes day by day from 1 January first_year and writes every row.
constexpr made_rows make_rows() {
    std::array<rowtext, row_count> rows{};
    // The day before's code, so that 1 January first_year steps to its own,
    // (n + d - 2) mod 6 for day d of month n.
    int code = (first_covered_month + first_covered_day - 3 + 6) % 6;
    std::size_t next_first = 0;               // the next entry of first_days
    for (int y = first_year; y <= last_year; ++y) {
        for (int m = 1; m <= 12; ++m) {
            rowtext& row = rows[(y - first_year) * 12 + (m - 1)];
            put_number(row, y);
            row.bytes[row.size++] = ',';
            put_number(row, m);
            row.bytes[row.size++] = ',';
            const int n = days_in_month(y, m);
            for (int d = 1; d <= n; ++d) {
                const bool restarts = next_first < first_days.size() && first_days[next_first].y == y &&
                                      first_days[next_first].m == m && first_days[next_first].d == d;
                code = restarts ? first_days[next_first++].code : (code + 1) % 6;
                row.bytes[row.size++] = static_cast<char>('0' + code);
            }
            for (int d = n + 1, filler = code; d <= 31; ++d) {
                filler = (filler + 1) % 6;
                row.bytes[row.size++] = static_cast<char>('0' + filler);
            }
        }
    }
    // The exception's filler holds the first days of the next month instead.
    rowtext& exception = rows[(filler_exception_year - first_year) * 12 + (filler_exception_month - 1)];
    rowtext& next_month = rows[(filler_exception_year - first_year) * 12 + filler_exception_month];
    const std::size_t days = static_cast<std::size_t>(days_in_month(filler_exception_year, filler_exception_month));
    for (std::size_t d = days + 1; d <= 31; ++d) code_at(exception, d) = code_at(next_month, d - days);
    return {rows, next_first};
}

constexpr made_rows made = make_rows();
static_assert(made.first_days_used == first_days.size(), "an almanac first day restarts no code");

// Every row is as long as monthtable takes its month's row to be.
constexpr bool rows_have_their_sizes() {
    for (std::size_t i = 0; i < made.rows.size(); ++i)
        if (made.rows[i].size != row_size(static_cast<int>(i % 12) + 1)) return false;
    return true;
}
static_assert(rows_have_their_sizes(), "a row is not as long as its month's row");

constexpr monthtable table_of_rows() {
    monthtable table{};
    for (std::size_t i = 0; i < made.rows.size(); ++i)
        for (std::size_t k = 0; k < made.rows[i].size; ++k) table.bytes[i][k] = made.rows[i].bytes[k];
    return table;
}

}  // namespace

constinit const monthtable monthtbl = table_of_rows();

constinit const char dayname[7][5] = {
    "\x90\xE6\x8F\x9F",  // 先勝 sensho, code 0
    "\x97\x46\x88\xF8",  // 友引 tomobiki, code 1
    "\x90\xE6\x95\x89",  // 先負 senbu, code 2
    "\x95\xA7\x96\xC5",  // 仏滅 butsumetsu, code 3
    "\x91\xE5\x88\xC0",  // 大安 taian, code 4
    "\x90\xD4\x8C\xFB",  // 赤口 shakko, code 5
    "\x95\x73\x96\xBE",  // 不明 fumei, no code
};

}  // namespace TOLVIK_RANGE

namespace {

// The lookup both entries make once the record is dealt with: the decimal
// texts, the range check, the row, the answer and the copy into text.
[[gnu::always_inline]] inline std::int32_t answer_into(char* text, std::int32_t year, std::int32_t month,
                                                       std::int32_t day) noexcept {
    const numtext year_text = numtostr(year);
    const numtext month_text = numtostr(month);
    if (year < first_year || year > last_year || month < 1 || month > 12 || day < 1 || day > 31) return -1;

    const monthrow row = monthtbl.row(year - first_year, month);
    sys::copy_text(text, dayanswer(row, year_text, month_text, day));
    return 0;
}

}  // namespace

// Flattened: the lookup's getfield calls, with their constant delimiter and
// index, are compiled into the call itself.
#if defined(TOLVIK_TEXT_ENTRY)
extern "C" [[gnu::flatten]] std::int32_t getroku(char* text, std::int32_t year, std::int32_t month,
                                                 std::int32_t day) noexcept {
    return answer_into(text, year, month, day);
}
#else
extern "C" [[gnu::flatten]] std::int32_t TOLVIK_STDCALL getroku(hostvar* var, std::int32_t year, std::int32_t month,
                                                                std::int32_t day) noexcept {
    var->type = hostvar_text;
    return answer_into(var->data, year, month, day);
}
#endif
