// tolvik-host: a small host of our own for tolvik.dll. It loads the module
// the way the HSP host does (LoadLibrary, then GetProcAddress by the
// decorated name), passes the host's variable record and prints the answer.
//
//   tolvik-host YEAR MONTH DAY   the day's rokuyo name, its old-calendar
//                                date, its era year, its solar term and
//                                its time, its day off, its 干支 and its
//                                other notes, its phase of the Moon and
//                                its time, the Moon's age at noon
//   tolvik-host YEAR MONTH       the month as a calendar (month_page.h),
//                                each day named, the days off marked, and
//                                under it its old-calendar day, then the
//                                month's terms, phases and days off
//   tolvik-host --ics YEAR       the year as an iCalendar file (icalendar.h),
//                                an all-day event a day
//
// The old-calendar (lunisolar) date and the solar terms, 1873 to 2100, the
// era years and the days off (1948 on) are the tools' (oldcalendar.h,
// eras.h, holidays.h, day_notes.h, sky.h, as tolvik.as gives them); the rokuyo
// name is the module's.
// Answers go to standard output, usage and errors to standard error.
// Exit status: 0 answered, 1 date out of range, 2 usage, 3 no module.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "civil.h"
#include "day_notes.h"
#include "icalendar.h"
#include "month_page.h"

namespace {

using namespace month_page;

// UTF-16 as UTF-8.
std::string to_utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// Writes text to standard output or standard error: as it is to a console,
// whose code page the system handles, and as UTF-8 to a pipe, a file or a
// terminal under Wine.
void write(DWORD stream, const std::wstring& text) {
    const HANDLE out = GetStdHandle(stream);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = to_utf8(text);
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

void print(const std::wstring& text) { write(STD_OUTPUT_HANDLE, text); }
void complain(const std::wstring& text) { write(STD_ERROR_HANDLE, text); }

// A text of the command line (in the system's code page) as UTF-16.
std::wstring from_ansi(const char* text) {
    std::wstring wide(std::strlen(text) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), static_cast<int>(wide.size()))));
    if (!wide.empty()) wide.pop_back();  // the count includes the zero
    return wide;
}

// Reads arg, the date's value of that name ("year", "month" or "day"), as a
// 32-bit number into value, as the host passes it. Returns false, and says
// which argument is not one, for a text that is not a whole decimal number or
// one beyond 32 bits.
bool parse(const wchar_t* name, const char* arg, std::int32_t& value) {
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(arg, &end, 10);
    const bool number = end != arg && *end == '\0';
    const bool fits = errno != ERANGE && parsed >= INT32_MIN && parsed <= INT32_MAX;
    if (!number || !fits) {
        const wchar_t* fault = !number ? L"is not a number" : parsed < 0 ? L"is too small" : L"is too large";
        complain(std::wstring(L"The ") + name + L" \"" + from_ansi(arg) + L"\" " + fault + L".\n");
        return false;
    }
    value = static_cast<std::int32_t>(parsed);
    return true;
}

// The date as asked: YEAR-MM-DD, or YEAR-MM for a month.
std::wstring date_text(std::int32_t y, std::int32_t m) { return number(y, 4) + L"-" + number(m, 2); }
std::wstring date_text(std::int32_t y, std::int32_t m, std::int32_t d) { return date_text(y, m) + L"-" + number(d, 2); }

// Whether the module loaded is the wide one (--wide).
bool wide = false;

// tolvik.dll, or wide\tolvik.dll (of_wide), in the folder of this program.
std::string module_path(bool of_wide) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path = self;
    path.erase(path.find_last_of("\\/") + 1);
    return path + (of_wide ? "wide\\tolvik.dll" : "tolvik.dll");
}

// The getroku of the module at path, or nullptr when it cannot be loaded.
getroku_fn load(const std::string& path) {
    const HMODULE module = LoadLibraryA(path.c_str());
    return module ? reinterpret_cast<getroku_fn>(reinterpret_cast<void*>(GetProcAddress(module, getroku_export_name))) : nullptr;
}

// The years a module answers, first and last, as it answers them: the module
// is the one place its range is known. {0, -1} when it answers none.
std::pair<int, int> years_of(getroku_fn getroku) {
    std::pair<int, int> years{0, -1};
    for (int y = 1; y <= 9999; ++y) {
        script_text s;
        if (getroku(&s.var, y, 1, 1) != 0) continue;
        if (years.second < years.first) years.first = y;
        years.second = y;
    }
    return years;
}

// Says which value of a date the module refused (status -1) is out of its
// range, and the ranges; d is 1 when a month was asked. Returns 1.
int out_of_range(getroku_fn getroku, std::int32_t y, std::int32_t m, std::int32_t d) {
    const auto [first, last] = years_of(getroku);
    const bool year = y < first || y > last;
    const std::wstring value = year ? L"The year " + number(y) : m < 1 || m > 12 ? L"The month " + number(m) : L"The day " + number(d);
    complain(value + L" is out of range: tolvik answers years " + number(first) + L" to " + number(last) +
             L", months 1 to 12, days 1 to 31.\n");
    if (year && !wide) {
        if (const getroku_fn wide_getroku = load(module_path(true))) {
            const auto [wide_first, wide_last] = years_of(wide_getroku);
            complain(L"The wide module (--wide) answers years " + number(wide_first) + L" to " + number(wide_last) + L".\n");
        }
    }
    return 1;
}

int show_day(getroku_fn getroku, std::int32_t y, std::int32_t m, std::int32_t d) {
    script_text s;
    if (getroku(&s.var, y, m, d) != 0) return out_of_range(getroku, y, m, d);
    if (d > month_length(y, m)) {
        print(date_text(y, m, d) + L" " + from_cp932(s.buffer) + L" (no such day: the table's filler answer)\n");
        return 0;
    }
    std::wstring line = date_text(y, m, d) + L" " + from_cp932(s.buffer);
    if (has_old_date(y)) {
        const oldcalendar::lunisolar_date o = oldcalendar::date_of(y, m, d);
        line += L" 旧暦" + month_name(o) + number(o.day) + L"日 " + era_year(y, m, d);
        const sky::day_moments sky_day = sky::moments().of(y, m, d);
        const int t = oldcalendar::term_on(y, m, d);
        if (t >= 0) line += L" " + term_name(t) + L" " + from_utf8(sky_day.term_time);
        const std::wstring off = day_off(y, m, d);
        if (!off.empty()) line += L" " + off;
        line += L" " + from_utf8(day_notes::kanshi(y, m, d));
        for (const std::string& notes : {day_notes::senjitsu(y, m, d), day_notes::zassetsu(y, m, d)})
            if (!notes.empty()) line += L" " + from_utf8(notes);
        if (!sky_day.phase.empty()) line += L" " + from_utf8(sky_day.phase) + L" " + from_utf8(sky_day.phase_time);
        line += L" 月齢" + from_utf8(sky::moments().age(y, m, d));
    }
    print(line + L"\n");
    return 0;
}

// The year as an iCalendar file, its bytes as they are (UTF-8, CRLF), on
// standard output: the module's rokuyo, the tools' other facts.
int show_year_file(getroku_fn getroku, std::int32_t y) {
    script_text probe;
    if (getroku(&probe.var, y, 1, 1) != 0 || !has_old_date(y)) return out_of_range(getroku, y, 1, 1);
    const std::string file = icalendar::year_file(y, [getroku](int yy, int mm, int dd) {
        script_text s;
        getroku(&s.var, yy, mm, dd);
        const oldcalendar::lunisolar_date o = oldcalendar::date_of(yy, mm, dd);
        const int t = oldcalendar::term_on(yy, mm, dd);
        return icalendar::day_facts{to_utf8(from_cp932(s.buffer)), to_utf8(day_off(yy, mm, dd)), day_notes::senjitsu(yy, mm, dd),
                                    to_utf8(month_name(o) + number(o.day) + L"日"), to_utf8(era_year(yy, mm, dd)),
                                    t >= 0 ? to_utf8(term_name(t)) : "", day_notes::zassetsu(yy, mm, dd)};
    });
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), file.data(), static_cast<DWORD>(file.size()), &written, nullptr);
    return 0;
}

int show_month(getroku_fn getroku, std::int32_t y, std::int32_t m) {
    const std::wstring page = month_page::of(getroku, y, m);
    if (page.empty()) return out_of_range(getroku, y, m, 1);
    print(page);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    wide = argc > 1 && std::string(argv[1]) == "--wide";
    if (wide) {
        --argc;
        ++argv;
    }
    const bool ics = argc == 3 && std::string(argv[1]) == "--ics";
    std::int32_t y = 0, m = 0, d = 0;
    if (ics ? !parse(L"year", argv[2], y)
            : (argc != 3 && argc != 4) || !parse(L"year", argv[1], y) || !parse(L"month", argv[2], m) ||
                  (argc == 4 && !parse(L"day", argv[3], d))) {
        complain(L"usage: tolvik-host [--wide] YEAR MONTH [DAY] | [--wide] --ics YEAR\n"
                 L"  YEAR MONTH DAY  the day's rokuyo name, old-calendar date, era year, solar term, day off and notes\n"
                 L"  YEAR MONTH      the month as a calendar, with the old-calendar days, the terms and the days off\n"
                 L"  --ics YEAR      the year as an iCalendar file (RFC 5545), an all-day event a day\n"
                 L"  --wide          ask the wide module, wide\\tolvik.dll\n");
        return 2;
    }
    const getroku_fn getroku = load(module_path(wide));
    if (getroku == nullptr) {
        complain(L"tolvik-host: cannot load _getroku@16 from " + std::wstring(wide ? L"wide\\" : L"") + L"tolvik.dll\n");
        return 3;
    }
    if (ics) return show_year_file(getroku, y);
    return argc == 4 ? show_day(getroku, y, m, d) : show_month(getroku, y, m);
}
