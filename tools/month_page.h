// The month calendar tolvik-host prints: its era year, a week a line of
// days, each named by the module and marked "*" when it is a day off, and
// under it, 1873 to 2100, their old-calendar days; then the month's solar
// terms, the Moon's phases and days off. In a header of its own so that a test renders
// every month through each module, as tolvik-host does.
#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "civil.h"
#include "eras.h"
#include "holidays.h"
#include "hspdllh4.h"
#include "oldcalendar.h"
#include "sky.h"

namespace month_page {

using getroku_fn = getroku_export;  // the 32-bit module's, with the host's record

// A script's string variable: the record the host passes, and its buffer.
struct script_text {
    char buffer[64] = {};
    hostvar var{};
    script_text() { var.data = buffer; }
};

// A code page 932 text as UTF-16.
inline std::wstring from_cp932(const char* text) {
    wchar_t wide[64] = {};
    MultiByteToWideChar(932, 0, text, -1, wide, 63);
    return wide;
}

// value in decimal, zero-padded to width digits.
inline std::wstring number(int value, int width = 0) {
    wchar_t text[16];
    swprintf(text, 16, L"%0*d", width, value);
    return text;
}

// Whether the year has old-calendar dates here (1873 to 2100).
inline bool has_old_date(std::int32_t y) { return y >= oldcalendar::first && y <= oldcalendar::last; }

// A lunisolar month as a calendar prints it: "11月", "閏11月".
inline std::wstring month_name(const oldcalendar::lunisolar_date& o) {
    return (o.leap ? L"閏" : L"") + number(o.month) + L"月";
}

// A UTF-8 text (a name of the tools' data) in UTF-16.
inline std::wstring from_utf8(std::string_view utf8) {
    wchar_t wide[64] = {};
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide, 63);
    return wide;
}

// The name of solar term t (0-23, as solar_term_names) in UTF-16.
inline std::wstring term_name(int t) { return from_utf8(solar_term_names[t]); }

// The era year of the real date y-m-d (1873 to 2100) as a calendar prints
// it: "令和8年", "令和元年".
inline std::wstring era_year(int y, int m, int d) {
    const int key = y * 10000 + m * 100 + d;
    const eras::era* era = &eras::all[0];
    for (const eras::era& e : eras::all)
        if (key >= e.first_day) era = &e;
    const int year = y - era->year_one + 1;
    return from_utf8(era->name) + (year == 1 ? L"元" : number(year)) + L"年";
}

// The name of the day off y-m-d (1948 to 2100), or "".
inline std::wstring day_off(int y, int m, int d) {
    return y >= holidays::first && y <= holidays::last ? from_utf8(holidays::on(y, m, d)) : L"";
}

// The columns text takes on a terminal: two for each kanji or kana (every
// character from U+2E80 on that the calendar prints), one for the others.
inline std::size_t width_of(const std::wstring& text) {
    std::size_t width = 0;
    for (wchar_t c : text) width += c >= 0x2E80 ? 2 : 1;
    return width;
}

// Every cell of the page is this many columns wide: " 1 先勝 " above, and
// under it the old-calendar day from the cell's third column ("  11/1    "),
// or from its second for the widest ones (" 閏11/11").
inline constexpr std::size_t cell_width = 8;

// The old-calendar day's cell: "17", or with its month ("11/1", "閏11/1")
// on the month's first day and on the Gregorian month's (day_of_month 1).
inline std::wstring old_cell(const oldcalendar::lunisolar_date& o, int day_of_month) {
    const std::wstring text = o.day == 1 || day_of_month == 1
                                  ? (o.leap ? L"閏" : L"") + number(o.month) + L"/" + number(o.day)
                                  : number(o.day);
    const std::size_t width = width_of(text);
    const std::size_t lead = width + 2 <= cell_width ? 2 : cell_width - width;
    return std::wstring(lead, L' ') + text + std::wstring(cell_width - lead - width, L' ');
}

// The page of month m of year y, as getroku answers its days, or "" when
// the module refuses the month (out of its range).
inline std::wstring of(getroku_fn getroku, std::int32_t y, std::int32_t m) {
    script_text probe;
    if (getroku(&probe.var, y, m, 1) != 0) return L"";
    const int first = days_from_civil(y, m, 1);
    const int length = month_length(y, m);
    const int weekday = weekday_from_days(first);  // 0 is Sunday

    std::wstring page = L"            " + number(y) + L"年" + number(m) + L"月";
    if (has_old_date(y)) {
        const std::wstring first_era = era_year(y, m, 1), last_era = era_year(y, m, length);
        page += L" (" + first_era + (last_era == first_era ? L"" : L"・" + last_era) + L")";
    }
    page += L"\n";
    auto end_line = [&page] {
        page.erase(page.find_last_not_of(L' ') + 1);
        page += L"\n";
    };
    for (const wchar_t* name : {L"日", L"月", L"火", L"水", L"木", L"金", L"土"}) page += L"   " + std::wstring(name) + L"   ";
    end_line();
    std::wstring old_line;
    auto end_week = [&] {
        end_line();
        if (!has_old_date(y)) return;
        page += old_line;
        end_line();
        old_line.clear();
    };
    page += std::wstring(static_cast<std::size_t>(weekday) * cell_width, L' ');
    old_line += std::wstring(static_cast<std::size_t>(weekday) * cell_width, L' ');
    std::wstring terms, phases, days_off;
    for (int d = 1; d <= length; ++d) {
        script_text s;
        getroku(&s.var, y, m, d);
        const std::wstring off = day_off(y, m, d);
        page += (d < 10 ? L" " : L"") + number(d) + L" " + from_cp932(s.buffer) + (off.empty() ? L" " : L"*");
        if (!off.empty()) days_off += (days_off.empty() ? L"" : L"  ") + number(d) + L"日 " + off;
        if (has_old_date(y)) {
            old_line += old_cell(oldcalendar::date_of(y, m, d), d);
            const int t = oldcalendar::term_on(y, m, d);
            if (t >= 0) terms += (terms.empty() ? L"" : L"  ") + number(d) + L"日 " + term_name(t);
            const sky::day_moments sky_day = sky::moments().of(y, m, d);
            if (!sky_day.phase.empty())
                phases += (phases.empty() ? L"" : L"  ") + number(d) + L"日 " + from_utf8(sky_day.phase) + L" " + from_utf8(sky_day.phase_time);
        }
        if ((weekday + d) % 7 == 0 || d == length) end_week();
    }
    if (!terms.empty()) page += L"節気: " + terms + L"\n";
    if (!phases.empty()) page += L"月相: " + phases + L"\n";
    if (!days_off.empty()) page += L"休日 (*): " + days_off + L"\n";  // the legend of the cells' mark
    return page;
}

}  // namespace month_page
