// The text helpers as plainly as their contracts read: byte by byte, with
// copies and the quadratic character count. The fuzzer and the sweep hold the
// real ones, which return views and count in one pass, against these. The
// lead bytes are the code page's own list, not the system's test the helpers
// ask, so a wrong test cannot agree with itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

// The code page the helpers run under: 932 (Japanese), whose lead bytes are
// 0x81 to 0x9F and 0xE0 to 0xFC, or one without lead bytes, such as 1252
// (Western). The sweep sets it to the system's.
inline unsigned code_page = 932;

struct byte_range {
    unsigned char first, last;
};
inline constexpr byte_range lead_bytes_932[] = {{0x81, 0x9F}, {0xE0, 0xFC}};

inline bool is_lead_byte(char b) {
    const auto u = static_cast<unsigned char>(b);
    if (code_page != 932) return false;
    for (const byte_range& r : lead_bytes_932)
        if (u >= r.first && u <= r.last) return true;
    return false;
}

inline bool blank(char b) { return static_cast<unsigned char>(b) <= 0x20; }

inline std::string trimstr(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    if (i == s.size()) return "";
    std::size_t j = s.size() - 1;
    while (blank(s[j])) --j;
    return std::string(s.substr(i, j - i + 1));
}

// The walk with a byte position p and a character number c, both from 1;
// never past the end of s. s is not empty, start >= 1, count >= 1.
inline std::string mbcopy(std::string_view s, std::int64_t start, std::int64_t count) {
    std::string out;
    std::int64_t p = 1, c = 1;
    const auto L = static_cast<std::int64_t>(s.size());
    do {
        const char b = s[static_cast<std::size_t>(p - 1)];
        if (c < start) {
            if (is_lead_byte(b)) ++p;
        } else {
            out += b;
            if (is_lead_byte(b) && p < L) out += s[static_cast<std::size_t>(p++)];
        }
        ++c;
        ++p;
    } while (p <= L && c < start + count);
    return out;
}

inline std::int32_t countchar(char ch, std::string_view s) {
    std::int32_t n = 0;
    for (std::size_t i = 1; i <= s.size(); ++i) n += mbcopy(s, static_cast<std::int64_t>(i), 1) == std::string(1, ch);
    return n;
}

inline std::string getfield(char ch, std::uint16_t index, std::string_view s) {
    if (index == 0 || countchar(ch, s) + 1 < index) return "";
    std::string result;
    std::string rest = trimstr(s);
    for (int i = 0; i < index; ++i) {
        const std::size_t at = rest.find(ch);
        if (at == std::string::npos) {
            result = trimstr(rest);
            break;
        }
        result = trimstr(rest.substr(0, at));
        rest = trimstr(rest.substr(at + 1));
    }
    return result;
}

}  // namespace reference
