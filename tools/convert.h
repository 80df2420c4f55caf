// Text between two of iconv's encodings, for the tools and the tests.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

// text converted from the encoding `from` to `to` (iconv's names; a byte
// grows to at most 4 in UTF-8); throws std::runtime_error when iconv has no
// such conversion or text holds what the other encoding lacks.
inline std::string convert(std::string_view text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv from ") + from + " to " + to);
    std::string in(text), out(text.size() * 4 + 16, '\0');
    char* src = in.data();
    char* dst = out.data();
    std::size_t in_left = in.size(), out_left = out.size();
    const std::size_t rc = iconv(cd, &src, &in_left, &dst, &out_left);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error(std::string("cannot convert from ") + from + " to " + to);
    out.resize(out.size() - out_left);
    return out;
}
