// The one seam between tolvik's code and the system. On Windows the lead-byte
// test and the decimal formatter are the real ones from kernel32 and user32,
// so the lead-byte test follows the system's ANSI code page. Elsewhere (the
// Linux modules, which ship them, and the native tests and tools) they are
// plain code of our own that gives the same results under code page 932, and
// takes nothing from the C or C++ library, so a Linux module holds no object
// of the library's. The answer is copied by a plain copy of our own on both,
// so a buffer that cannot be written faults into the caller.
#pragma once

#include <cstdint>
#include <string_view>

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#define TOLVIK_STDCALL __stdcall
#define TOLVIK_EXPORT  // the export list, tolvik.def, names what the module exports
#define TOLVIK_INTERNAL

namespace sys {

// True when b starts a double-byte character of the ANSI code page. No lead
// byte of any Windows code page is below 0x81, so the system is asked only
// about bytes of 0x80 and above; the results are the system's for every byte.
inline bool is_lead_byte(char b) noexcept {
    const auto u = static_cast<unsigned char>(b);
    return u >= 0x80 && IsDBCSLeadByte(u) != FALSE;
}

// Writes value as signed decimal ("%d") and a zero byte into out, which holds
// at least 12 bytes. Returns the number of digits and signs written.
inline int format_decimal(char* out, std::int32_t value) noexcept {
    return wsprintfA(out, "%d", static_cast<int>(value));
}

}  // namespace sys

#else

#define TOLVIK_STDCALL
// The Linux module hides every name (-fvisibility=hidden) but its export.
#define TOLVIK_EXPORT [[gnu::visibility("default")]]
// A table one unit of the module defines and another reads: declared
// hidden, so that the reader reaches it by its distance from the code and
// not through an address the loader must fix up (armhf has no linker
// relaxation that would remove one).
#define TOLVIK_INTERNAL [[gnu::visibility("hidden")]]

namespace sys {

// Lead bytes of code page 932 (Shift-JIS): 0x81-0x9F and 0xE0-0xFC. Bytes
// below 0x80 are settled by one test, as on Windows.
inline bool is_lead_byte(char b) noexcept {
    const auto u = static_cast<unsigned char>(b);
    return u >= 0x80 && ((u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC));
}

// Writes value as signed decimal, as "%d" does, and a zero byte into out,
// which holds at least 12 bytes. Returns the number of digits and signs
// written. The magnitude is taken unsigned, so -2147483648 needs no case.
inline int format_decimal(char* out, std::int32_t value) noexcept {
    std::uint32_t rest = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    int size = 0;
    if (value < 0) out[size++] = '-';
    while (n > 0) out[size++] = digits[--n];
    out[size] = '\0';
    return size;
}

}  // namespace sys

#endif

namespace sys {

// Copies the bytes of text and a zero byte to dst, byte by byte and
// unguarded: a dst that cannot be written raises the access violation in
// the caller, where it is not caught.
inline void copy_text(char* dst, std::string_view text) noexcept {
    for (char b : text) *dst++ = b;
    *dst = '\0';
}

}  // namespace sys
