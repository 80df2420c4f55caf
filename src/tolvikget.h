// tolvik's lookup: the month-row table, the text helpers (getfield splits
// the rows), and getroku, the function the host calls. The helpers and
// dayanswer are defined inline (tolvikget_inline.h), so that getroku holds
// them and the module no copy of its own.
//
// Texts are bytes in code page 932 (Shift-JIS). A character is one byte, or
// two when the first is a lead byte. Positions count from 1. Helpers return
// views into the text they were given, so a call takes nothing from the heap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "hspdllh4.h"
#include "platform.h"
#include "range.h"

// The lookup is built for one range (TOLVIK_WIDE picks the wide one), and
// its names live in a namespace named for that range: code built for one
// range and linked with the other's library fails to link, rather than
// reading a table of another size.
#if defined(TOLVIK_WIDE)
#define TOLVIK_RANGE wide_range
#else
#define TOLVIK_RANGE standard_range
#endif
inline namespace TOLVIK_RANGE {

// ---- The month-row table ----------------------------------------------------

// One month's rokuyo codes as text: "YYYY,M,ccc...c", the year, the month
// without a leading zero and 31 code digits '0'-'5', digit d for day d.
// Digits past the month's last day are filler. Plain ASCII, 38 or 39 bytes.
using monthrow = std::string_view;

// The years answered, first_year to last_year, are the almanac's: 1994 to
// 2020, or in the wide module (built with TOLVIK_WIDE), whose almanac is
// computed from an ephemeris, 1873 to 2100.
inline constexpr int row_count = (last_year - first_year + 1) * 12;

// The bytes one row takes in the table: "YYYY,MM," and 31 codes (39 at
// most) and one of padding, so that every row starts 8-aligned.
inline constexpr std::size_t row_capacity = 40;

// The length of a row of month m (1-12): 38 bytes for months 1 to 9, 39
// for 10 to 12.
constexpr std::size_t row_size(int m) { return m < 10 ? 38 : 39; }

// The rows from January of first_year to December of last_year, as plain
// bytes: the row of year Y, month M is entry (Y - first_year) * 12 + (M - 1),
// row_size(M) long. No pointer is stored, so the table is constant data that
// needs no fix-up when it loads; monthtbl[i], or monthtbl.row(Y - first_year,
// M), is a view of a row.
struct alignas(8) monthtable {
    char bytes[row_count][row_capacity];

    static constexpr std::size_t size() { return row_count; }
    // The row of month m (1-12) of the year years_in after first_year.
    constexpr monthrow row(int years_in, int m) const {
        return {bytes[static_cast<std::size_t>(years_in * 12 + (m - 1))], row_size(m)};
    }
    constexpr monthrow operator[](std::size_t i) const { return row(static_cast<int>(i / 12), static_cast<int>(i % 12) + 1); }
};
TOLVIK_INTERNAL extern const monthtable monthtbl;

// ---- Text helpers ------------------------------------------------------------

// s without its leading and trailing blank bytes (0x00 to 0x20).
inline std::string_view trimstr(std::string_view s) noexcept;

// Characters start to start+count-1 of s (start >= 1, count >= 1), or the
// empty text past the last character. A lead byte that ends s stands alone.
inline std::string_view mbcopy(std::string_view s, std::int32_t start, std::int32_t count) noexcept;

// The number of characters of s equal to the single-byte character ch. A byte
// equal to ch that is the trail byte of a double-byte character is no match.
inline std::int32_t countchar(char ch, std::string_view s) noexcept;

// The index-th field of s between delimiters ch, from 1, trimmed; the empty
// text when index is 0 or s has fewer fields. ch must never be a trail byte
// (',' never is): delimiters are counted by character, found by byte.
inline std::string_view getfield(char ch, std::uint16_t index, std::string_view s) noexcept;

// A number's decimal text, held by value: size bytes, at most 11
// ("-2147483648"), then the zero the formatter writes; bytes has room to spare.
struct numtext {
    char bytes[20];
    int size;
    constexpr operator std::string_view() const noexcept { return {bytes, static_cast<std::size_t>(size)}; }
};

// value in signed decimal: a leading '-' for negatives, no leading zeros.
inline numtext numtostr(std::int32_t value) noexcept;

// ---- The entry ---------------------------------------------------------------

// The day names written into the host's buffer, code page 932, 4 bytes each
// and a zero: entry c for code c, and entry 6, the fallback, for a day
// without a code (the bytes stand in tolvikget.cpp). Plain bytes, not views,
// so that the module holds no address for the loader to fix up.
TOLVIK_INTERNAL extern const char dayname[7][5];

// The text getroku writes for day `day` of a row it was asked for as the
// decimal texts year_text and month_text. When the row's fields 1 and 2 are
// those texts and byte `day` (from 1) of its field 3 is a code '0'-'5', that
// code's name; when that byte is no code, the byte itself (one byte); when
// the fields are another month's or field 3 is shorter than day (or day < 1),
// the fallback name dayname[6]. A view into dayname or into row. With
// monthtbl's rows every day 1 to 31 gets one of the six names.
inline std::string_view dayanswer(monthrow row, std::string_view year_text, std::string_view month_text,
                                  std::int32_t day) noexcept;

}  // namespace TOLVIK_RANGE

#include "tolvikget_inline.h"

#if defined(TOLVIK_TEXT_ENTRY)
// The entry that takes the text (built with TOLVIK_TEXT_ENTRY): the 64-bit
// module's, for HSP's 64-bit runtime, and the Linux module's, for HSP's
// Linux runtime, which hand a module the variable's buffer itself: for
// first_year <= year <= last_year, 1 <= month <= 12 and 1 <= day <= 31
// writes the day's answer (dayanswer of the month's row) and a zero to text
// and returns 0: 5 bytes. Otherwise returns -1 and leaves text as it was.
// Days the month lacks get the row's filler. text must be writable.
extern "C" TOLVIK_EXPORT std::int32_t getroku(char* text, std::int32_t year, std::int32_t month, std::int32_t day) noexcept;
#else
// Sets var->type to 2, and for first_year <= year <= last_year, 1 <= month <= 12 and
// 1 <= day <= 31 writes the day's answer (dayanswer of the month's row) and a
// zero to var->data and returns 0: 5 bytes. Otherwise returns -1 and leaves
// the buffer as it was. Days the month lacks get the row's filler. var and
// var->data must be valid.
extern "C" TOLVIK_EXPORT std::int32_t TOLVIK_STDCALL getroku(hostvar* var, std::int32_t year, std::int32_t month,
                                               std::int32_t day) noexcept;
#endif
