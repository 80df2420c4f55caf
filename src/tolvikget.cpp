#include "tolvikget.h"

#include <bit>
#include <cstring>

#if defined(TOLVIK_WIDE)
#include "lunarmonths_wide.h"
#else
#include "lunarmonths.h"
#endif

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

namespace {

constexpr bool is_blank(char b) { return static_cast<unsigned char>(b) <= 0x20; }

// Bytes from to from+n-1 (from 0) of s, which holds them. Unlike substr, it
// has no out-of-range path, so no exception code comes into the module.
constexpr std::string_view bytes(std::string_view s, std::size_t from, std::size_t n) { return {s.data() + from, n}; }

// The helpers' scans go a word at a time where they can: a row is 38 or 39
// bytes, and a byte-by-byte walk over it three times a call is most of a
// call's cost. A word is 4 bytes in the module, 8 natively; its bytes are
// numbered from its low end (x86).
static_assert(std::endian::native == std::endian::little);

using word = std::size_t;
constexpr word ones = ~word{0} / 0xFF;  // 0x01 in every byte
constexpr word highs = ones * 0x80;     // 0x80 in every byte

// Bytes at to at+sizeof(word)-1 of s, which holds them, as one word.
word word_at(std::string_view s, std::size_t at) noexcept {
    word w;
    std::memcpy(&w, s.data() + at, sizeof w);
    return w;
}

// 0x80 in each byte of w that is zero, and 0 in every other byte.
constexpr word zero_bytes(word w) { return ~(((w & ~highs) + ~highs) | w) & highs; }

// 0x80 in the first byte of w that is zero, 0 in the bytes before it; bytes
// after it may be marked too. 0 when no byte is zero. Cheaper than
// zero_bytes, for a search that wants only the first.
constexpr word first_zero_byte(word w) { return (w - ones) & ~w & highs; }

// The number of bytes of w equal to b.
constexpr int count_bytes(word w, char b) {
    const word hits = zero_bytes(w ^ (ones * static_cast<unsigned char>(b)));
    return static_cast<int>(((hits >> 7) * ones) >> (8 * (sizeof(word) - 1)));
}

// s without its leading blank bytes.
constexpr std::string_view trim_start(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    return bytes(s, i, s.size() - i);
}

// s without its trailing blank bytes.
constexpr std::string_view trim_end(std::string_view s) {
    std::size_t j = s.size();
    while (j > 0 && is_blank(s[j - 1])) --j;
    return bytes(s, 0, j);
}

// The position (from 0) of the first byte of s equal to b, or s.size() when
// there is none.
std::size_t find_byte(std::string_view s, char b) noexcept {
    const word pattern = ones * static_cast<unsigned char>(b);
    std::size_t at = 0;
    for (; at + sizeof(word) <= s.size(); at += sizeof(word)) {
        const word hits = first_zero_byte(word_at(s, at) ^ pattern);
        if (hits != 0) return at + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
    }
    if (at < s.size() && s.size() >= sizeof(word)) {
        // The rest, in the word that ends where s ends; its bytes before
        // `at` are already searched and are shifted out.
        const std::size_t last = s.size() - sizeof(word);
        const word hits = first_zero_byte(word_at(s, last) ^ pattern) >> (8 * (at - last));
        return hits != 0 ? at + static_cast<std::size_t>(std::countr_zero(hits)) / 8 : s.size();
    }
    while (at < s.size() && s[at] != b) ++at;
    return at;
}

// Where the n-th byte of s equal to b ends (n >= 1).
struct nth_end {
    std::size_t past;  // the position just past that byte, or npos when s has fewer
    bool plain;        // if true, every byte before `past` is below 0x80
};

nth_end past_nth(std::string_view s, char b, int n) noexcept {
    const word pattern = ones * static_cast<unsigned char>(b);
    bool plain = true;
    std::size_t at = 0;
    for (; at + sizeof(word) <= s.size(); at += sizeof(word)) {
        const word w = word_at(s, at);
        plain = plain && (w & highs) == 0;
        for (word hits = zero_bytes(w ^ pattern); hits != 0; hits &= hits - 1) {
            if (--n == 0) return {at + static_cast<std::size_t>(std::countr_zero(hits)) / 8 + 1, plain};
        }
    }
    for (; at < s.size(); ++at) {
        plain = plain && static_cast<unsigned char>(s[at]) < 0x80;
        if (s[at] == b && --n == 0) return {at + 1, plain};
    }
    return {std::string_view::npos, plain};
}

// The number of characters of s equal to ch, counted until `enough` are found:
// min(countchar(ch, s), enough). Out of line even in getroku, where only a
// row with a byte of 0x80 or above before its fields would need it.
[[gnu::noinline]] std::int32_t count_up_to(char ch, std::string_view s, std::int32_t enough) noexcept {
    std::int32_t n = 0;
    std::size_t p = 0;
    // In a word whose bytes are all below 0x80 each byte is a character of
    // its own: no lead byte of any code page is below 0x81.
    for (; p + sizeof(word) <= s.size() && n < enough; p += sizeof(word)) {
        const word w = word_at(s, p);
        if ((w & highs) != 0) break;
        const int here = count_bytes(w, ch);
        if (here >= enough - n) return enough;
        n += here;
    }
    for (; p < s.size() && n < enough; ++p) {
        if (sys::is_lead_byte(s[p]) && p + 1 < s.size()) {
            ++p;  // a double-byte character never equals a single byte
        } else if (s[p] == ch) {
            ++n;
        }
    }
    return n;
}

// getfield's walk for a blank delimiter ch, where trimming what follows a
// delimiter drops the delimiters there too. text is trimstr(s).
std::string_view walk_fields(char ch, std::uint16_t index, std::string_view s, std::string_view text) noexcept {
    if (index > 1 && count_up_to(ch, s, index - 1) < index - 1) return {};
    // rest stays trimmed, so a field needs only its end trimmed and what
    // follows a delimiter only its start.
    std::string_view rest = text;
    for (std::uint16_t i = 1;; ++i) {
        const std::size_t at = find_byte(rest, ch);
        if (at == rest.size()) return rest;
        if (i == index) return trim_end(bytes(rest, 0, at));
        rest = trim_start(bytes(rest, at + 1, rest.size() - at - 1));
    }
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

std::int32_t countchar(char ch, std::string_view s) noexcept {
    return count_up_to(ch, s, INT32_MAX);
}

std::string_view getfield(char ch, std::uint16_t index, std::string_view s) noexcept {
    if (index == 0) return {};
    // Field i is the trimmed text before the first delimiter of what is left
    // once fields 1 to i-1 and their delimiters are cut off and the rest is
    // trimmed; the field with no delimiter after it is that trimmed rest.
    if (is_blank(ch)) return walk_fields(ch, index, s, trimstr(s));
    // Trimming drops no delimiter that is not a blank, so field i is the
    // trimmed text between the (i-1)-th delimiter of s and the next.
    std::size_t from = 0;
    if (index > 1) {
        const nth_end end = past_nth(s, ch, index - 1);
        // Fewer than index - 1 delimiters means fewer than index fields. The
        // delimiters are counted by character: where every byte before the
        // one found is below 0x80, each byte is a character of its own.
        if (end.past == std::string_view::npos) return {};
        if (!end.plain && count_up_to(ch, s, index - 1) < index - 1) return {};
        from = end.past;
    }
    const std::string_view rest = bytes(s, from, s.size() - from);
    return trimstr(bytes(rest, 0, find_byte(rest, ch)));
}

numtext numtostr(std::int32_t value) noexcept {
    numtext text{};
    text.size = sys::format_decimal(text.bytes, value);
    return text;
}

// ---- The entry ---------------------------------------------------------------

namespace {

// True when a and b have the same length and the same bytes. A plain loop:
// the texts are at most 11 bytes.
constexpr bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

// Flattened: the three getfield calls, with their constant delimiter and
// index, are compiled into the call itself.
extern "C" [[gnu::flatten]] std::int32_t TOLVIK_STDCALL getroku(hostvar* var, std::int32_t year, std::int32_t month,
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
    if (same_text(f1, year_text) && same_text(f2, month_text) &&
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
