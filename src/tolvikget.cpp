#include "tolvikget.h"

#include "lunarmonths.h"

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

// Walks the codes day by day from 1 January 1994 and writes every row.
constexpr std::array<rowtext, row_count> make_rows() {
    std::array<rowtext, row_count> rows{};
    int code = (first_covered_code + 5) % 6;  // 31 December 1993's, so 1 January 1994 steps to its own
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

namespace {

constexpr bool is_blank(char b) { return static_cast<unsigned char>(b) <= 0x20; }

// Bytes from to from+n-1 (from 0) of s, which holds them. Unlike substr, it
// has no out-of-range path, so no exception code comes into the module.
constexpr std::string_view bytes(std::string_view s, std::size_t from, std::size_t n) { return {s.data() + from, n}; }

// The number of characters of s equal to ch, counted until `enough` are found.
std::int32_t count_up_to(char ch, std::string_view s, std::int32_t enough) noexcept {
    std::int32_t n = 0;
    for (std::size_t p = 0; p < s.size() && n < enough; ++p) {
        if (sys::is_lead_byte(s[p]) && p + 1 < s.size()) {
            ++p;  // a double-byte character never equals a single byte
        } else if (s[p] == ch) {
            ++n;
        }
    }
    return n;
}

}  // namespace

std::string_view trimstr(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    std::size_t j = s.size();
    while (j > i && is_blank(s[j - 1])) --j;
    return bytes(s, i, j - i);
}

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

std::int32_t countchar(char ch, std::string_view s) noexcept {
    return count_up_to(ch, s, INT32_MAX);
}

std::string_view getfield(char ch, std::uint16_t index, std::string_view s) noexcept {
    // Fewer than index - 1 delimiters means fewer than index fields.
    if (index == 0 || count_up_to(ch, s, index - 1) < index - 1) return {};
    std::string_view field;
    std::string_view rest = trimstr(s);
    for (std::uint16_t i = 0; i < index; ++i) {
        const std::size_t at = rest.find(ch);
        if (at == std::string_view::npos) {
            field = trimstr(rest);
            break;
        }
        field = trimstr(bytes(rest, 0, at));
        rest = trimstr(bytes(rest, at + 1, rest.size() - at - 1));
    }
    return field;
}

numtext numtostr(std::int32_t value) noexcept {
    numtext text{};
    text.size = sys::format_decimal(text.bytes, value);
    return text;
}

// ---- The entry ---------------------------------------------------------------

extern "C" std::int32_t TOLVIK_STDCALL getroku(hostvar* var, std::int32_t year, std::int32_t month,
                                               std::int32_t day) noexcept {
    var->type = hostvar_text;
    const numtext year_text = numtostr(year);
    const numtext month_text = numtostr(month);
    if (year < first_year || year > last_year || month < 1 || month > 12 || day < 1 || day > 31) return -1;

    const monthrow row = monthtbl[static_cast<std::size_t>((year - first_year) * 12 + (month - 1))];
    const std::string_view f1 = getfield(',', 1, row);
    const std::string_view f2 = getfield(',', 2, row);
    const std::string_view f3 = getfield(',', 3, row);

    // The answer: the day's name; the row's byte itself if it is no code; the
    // fallback name if the row is not the month asked for or has no such day.
    // With this table every in-range call gets one of the six names.
    const char* answer = dayname[6];
    char odd_byte[2] = {};
    if (f1 == std::string_view(year_text) && f2 == std::string_view(month_text) &&
        f3.size() >= static_cast<std::size_t>(day)) {
        const char code = f3[static_cast<std::size_t>(day - 1)];
        if (code >= '0' && code <= '5') {
            answer = dayname[code - '0'];
        } else {
            odd_byte[0] = code;
            answer = odd_byte;
        }
    }
    sys::copy_text(var->data, answer);
    return 0;
}
