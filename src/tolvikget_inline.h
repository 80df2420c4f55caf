// The definitions of the lookup's text helpers and of dayanswer, whose
// contracts tolvikget.h gives. They are inline, so that getroku (in
// tolvikget.cpp) compiles them into itself and the module carries no copy of
// its own that nothing calls; a test or tool that calls one gets its copy.
// Included by tolvikget.h alone.
#pragma once

#include <climits>

inline namespace TOLVIK_RANGE {

// ---- Text helpers ------------------------------------------------------------

// The helpers are plain loops over bytes. Those a call runs walk pointers and
// compare eight bytes for each check of the end, the form scripts/bench times
// against the modules' speed targets (its figures in bench/figures.txt).

namespace detail {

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
inline std::int32_t count_up_to(char ch, std::string_view s, std::int32_t enough) noexcept {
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

}  // namespace detail

inline std::string_view trimstr(std::string_view s) noexcept { return detail::trim_end(detail::trim_start(s)); }

inline std::string_view mbcopy(std::string_view s, std::int32_t start, std::int32_t count) noexcept {
    const std::int64_t end = std::int64_t{start} + count;  // the first character not taken
    std::size_t p = 0;
    std::size_t from = s.size();
    for (std::int64_t c = 1; p < s.size() && c < end; ++c, ++p) {
        if (c == start || (c == 1 && start < 1)) from = p;
        if (sys::is_lead_byte(s[p]) && p + 1 < s.size()) ++p;
    }
    return from < s.size() ? detail::bytes(s, from, p - from) : std::string_view{};
}

inline std::int32_t countchar(char ch, std::string_view s) noexcept { return detail::count_up_to(ch, s, INT32_MAX); }

inline std::string_view getfield(char ch, std::uint16_t index, std::string_view s) noexcept {
    if (index == 0) return {};
    if (index > 1 && detail::count_up_to(ch, s, index - 1) < index - 1) return {};  // fewer than index fields
    // Field i is the trimmed text before the first delimiter of what is left
    // once fields 1 to i-1 and their delimiters are cut off and the rest is
    // trimmed; the field with no delimiter after it is that trimmed rest.
    // rest stays trimmed, so the text before a delimiter needs only its end
    // trimmed, and the text after it only its start.
    std::string_view rest = trimstr(s);
    for (int i = 1;; ++i) {
        const std::size_t at = detail::find_byte(rest, ch);
        if (at == rest.size()) return rest;
        if (i == index) return detail::trim_end(detail::bytes(rest, 0, at));
        rest = detail::trim_start(detail::bytes(rest, at + 1, rest.size() - at - 1));
    }
}

inline numtext numtostr(std::int32_t value) noexcept {
    numtext text;  // format_decimal writes what size counts, and a zero
    text.size = sys::format_decimal(text.bytes, value);
    return text;
}

// ---- The entry ---------------------------------------------------------------

namespace detail {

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

}  // namespace detail

inline std::string_view dayanswer(monthrow row, std::string_view year_text, std::string_view month_text,
                                  std::int32_t day) noexcept {
    const std::string_view f1 = getfield(',', 1, row);
    const std::string_view f2 = getfield(',', 2, row);
    const std::string_view f3 = getfield(',', 3, row);
    if (!detail::same_text(f1, year_text) || !detail::same_text(f2, month_text) || day < 1 ||
        f3.size() < static_cast<std::size_t>(day)) {
        return {dayname[6], 4};
    }
    const char code = f3[static_cast<std::size_t>(day - 1)];
    if (code >= '0' && code <= '5') return {dayname[code - '0'], 4};
    return detail::bytes(f3, static_cast<std::size_t>(day - 1), 1);
}

}  // namespace TOLVIK_RANGE
