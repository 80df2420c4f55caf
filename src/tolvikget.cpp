#include "tolvikget.h"

#include <climits>

inline namespace TOLVIK_RANGE {

// ---- The month-row table ----------------------------------------------------

namespace {

constexpr bool is_leap_year(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// The number of days of month m (1-12) of year y.
constexpr int days_in_month(int y, int m) {
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap_year(y) ? 29 : lengths[m - 1];
}

// The value of the decimal digits s[at], s[at+1], ... s[at+n-1].
constexpr int digits_at(std::string_view s, std::size_t at, std::size_t n) {
    int value = 0;
    for (std::size_t i = at; i < at + n; ++i) value = value * 10 + (s[i] - '0');
    return value;
}

// The almanac has one line for each year answered, in order.
constexpr bool covers_the_years() {
    if (std::size(lunar_month_starts) != static_cast<std::size_t>(last_year - first_year + 1)) return false;
    for (int y = first_year; y <= last_year; ++y) {
        if (digits_at(lunar_month_starts[y - first_year], 0, 4) != y) return false;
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

// A first day of a lunisolar month and the code it restarts at.
struct first_day {
    int y, m, d, code;
};

// The almanac's entries "MM-DD:c" stand 8 bytes apart after the year and a blank.
constexpr std::size_t entries_in(std::string_view line) { return (line.size() - 4) / 8; }

constexpr std::size_t first_day_count = [] {
    std::size_t n = 0;
    for (std::string_view line : lunar_month_starts) n += entries_in(line);
    return n;
}();

// Every first day in the almanac, in order.
constexpr std::array<first_day, first_day_count> first_days = [] {
    std::array<first_day, first_day_count> days{};
    std::size_t n = 0;
    for (std::string_view line : lunar_month_starts) {
        for (std::size_t k = 0, at = 5; k < entries_in(line); ++k, at += 8) {
            days[n++] = {digits_at(line, 0, 4), digits_at(line, at, 2), digits_at(line, at + 3, 2),
                         digits_at(line, at + 6, 1)};
        }
    }
    return days;
}();

// A row's bytes, without a terminator of its own.
struct rowtext {
    char bytes[39];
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

// Walks the codes day by day from 1 January first_year and writes every row.
constexpr std::array<rowtext, row_count> make_rows() {
    std::array<rowtext, row_count> rows{};
    int code = (first_covered_code + 5) % 6;  // the day before's, so 1 January first_year steps to its own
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
    return rows;
}

constexpr std::array<rowtext, row_count> rows = make_rows();

constexpr std::array<monthrow, row_count> views_of_rows() {
    std::array<monthrow, row_count> views{};
    for (std::size_t i = 0; i < rows.size(); ++i) views[i] = monthrow(rows[i].bytes, rows[i].size);
    return views;
}

}  // namespace

constinit const std::array<monthrow, row_count> monthtbl = views_of_rows();

// ---- Text helpers ------------------------------------------------------------

// The helpers are plain loops over bytes. Those a call runs walk pointers and
// compare eight bytes for each check of the end: under Wine that took the
// 64-bit module from 38 to 34 times a raw lookup (its target is 35), and
// the 32-bit one from 33 to 32.

namespace {

constexpr bool is_blank(char b) { return static_cast<unsigned char>(b) <= 0x20; }

// Bytes from to from+n-1 (from 0) of s, which holds them. Unlike substr, it
// has no out-of-range path, so no exception code comes into the module.
constexpr std::string_view bytes(std::string_view s, std::size_t from, std::size_t n) { return {s.data() + from, n}; }

// s without its leading blank bytes.
constexpr std::string_view trim_start(std::string_view s) {
    const char* p = s.data();
    const char* end = p + s.size();
    while (p != end && is_blank(*p)) ++p;
    return {p, static_cast<std::size_t>(end - p)};
}

// s without its trailing blank bytes.
constexpr std::string_view trim_end(std::string_view s) {
    const char* end = s.data() + s.size();
    while (end != s.data() && is_blank(end[-1])) --end;
    return {s.data(), static_cast<std::size_t>(end - s.data())};
}

// The position (from 0) of the first byte of s equal to b, or s.size() when
// there is none: a plain byte search, which may stop on a trail byte. Eight
// bytes are compared for each check of the end: the search over a row's 31
// code digits is the longest a call makes.
constexpr std::size_t find_byte(std::string_view s, char b) {
    std::size_t at = 0;
    for (; at + 8 <= s.size(); at += 8) {
        for (std::size_t k = 0; k < 8; ++k) if (s[at + k] == b) return at + k;
    }
    while (at < s.size() && s[at] != b) ++at;
    return at;
}

// min(countchar(ch, s), enough): the count stops once `enough` are found,
// since getfield needs only to know whether there are that many. A byte
// equal to ch is a match unless it is the trail byte of a double-byte
// character (skipped with its lead byte) or, when ch is a lead byte, starts
// one; the comparison comes first, as the delimiter is almost always ASCII.
std::int32_t count_up_to(char ch, std::string_view s, std::int32_t enough) noexcept {
    const bool ch_leads = sys::is_lead_byte(ch);
    std::int32_t n = 0;
    const char* p = s.data();
    const char* end = p + s.size();
    while (p != end) {
        const char b = *p++;
        if (b == ch && !(ch_leads && p != end)) {
            if (++n == enough) break;
        } else if (sys::is_lead_byte(b) && p != end) {
            ++p;  // a double-byte character never equals a single byte
        }
    }
    return n;
}

}  // namespace

std::string_view trimstr(std::string_view s) noexcept { return trim_end(trim_start(s)); }

std::string_view mbcopy(std::string_view s, std::int32_t start, std::int32_t count) noexcept {
    const std::int64_t end = std::int64_t{start} + count;  // the first character not taken
    std::size_t p = 0;
    std::size_t from = s.size();
    for (std::int64_t c = 1; p < s.size() && c < end; ++c, ++p) {
        if (c == start || (c == 1 && start < 1)) from = p;
        if (sys::is_lead_byte(s[p]) && p + 1 < s.size()) ++p;
    }
    return from < s.size() ? bytes(s, from, p - from) : std::string_view{};
}

std::int32_t countchar(char ch, std::string_view s) noexcept { return count_up_to(ch, s, INT32_MAX); }

std::string_view getfield(char ch, std::uint16_t index, std::string_view s) noexcept {
    if (index == 0) return {};
    if (index > 1 && count_up_to(ch, s, index - 1) < index - 1) return {};  // fewer than index fields
    // Field i is the trimmed text before the first delimiter of what is left
    // once fields 1 to i-1 and their delimiters are cut off and the rest is
    // trimmed; the field with no delimiter after it is that trimmed rest.
    // rest stays trimmed, so the text before a delimiter needs only its end
    // trimmed, and the text after it only its start.
    std::string_view rest = trimstr(s);
    for (int i = 1;; ++i) {
        const std::size_t at = find_byte(rest, ch);
        if (at == rest.size()) return rest;
        if (i == index) return trim_end(bytes(rest, 0, at));
        rest = trim_start(bytes(rest, at + 1, rest.size() - at - 1));
    }
}

numtext numtostr(std::int32_t value) noexcept {
    numtext text;  // format_decimal writes what size counts, and a zero
    text.size = sys::format_decimal(text.bytes, value);
    return text;
}

// ---- The entry ---------------------------------------------------------------

namespace {

// True when a and b have the same length and the same bytes. A plain loop:
// the texts are at most 11 bytes.
constexpr bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    for (const char* const end = p + a.size(); p != end; ++p, ++q) {
        if (*p != *q) return false;
    }
    return true;
}

}  // namespace

std::string_view dayanswer(monthrow row, std::string_view year_text, std::string_view month_text,
                           std::int32_t day) noexcept {
    const std::string_view f1 = getfield(',', 1, row);
    const std::string_view f2 = getfield(',', 2, row);
    const std::string_view f3 = getfield(',', 3, row);
    if (!same_text(f1, year_text) || !same_text(f2, month_text) || day < 1 ||
        f3.size() < static_cast<std::size_t>(day)) {
        return dayname[6];
    }
    const char code = f3[static_cast<std::size_t>(day - 1)];
    if (code >= '0' && code <= '5') return dayname[code - '0'];
    return bytes(f3, static_cast<std::size_t>(day - 1), 1);
}

}  // namespace TOLVIK_RANGE

namespace {

// The lookup both entries make once the record is dealt with: the decimal
// texts, the range check, the row, the answer and the copy into text.
[[gnu::always_inline]] inline std::int32_t answer_into(char* text, std::int32_t year, std::int32_t month,
                                                       std::int32_t day) noexcept {
    const numtext year_text = numtostr(year);
    const numtext month_text = numtostr(month);
    if (year < first_year || year > last_year || month < 1 || month > 12 || day < 1 || day > 31) return -1;

    const monthrow row = monthtbl[static_cast<std::size_t>((year - first_year) * 12 + (month - 1))];
    sys::copy_text(text, dayanswer(row, year_text, month_text, day));
    return 0;
}

}  // namespace

// Flattened: the lookup's getfield calls, with their constant delimiter and
// index, are compiled into the call itself.
#if defined(TOLVIK_HSP64)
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
