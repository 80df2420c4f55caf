// Writes generated/tolvikdata.as, the data tolvik.as reads when it is
// compiled: the names it gives, as code points and Shift_JIS bytes (the
// rokuyo names from the module's own, the solar terms' from the term list);
// the table of its script form, from the wide lookup's own answers; and the
// old-calendar table of its calendar functions (both forms), from the tools'
// walk of the wide almanac and the term list (oldcalendar.h). Nothing of the
// calendar is worked out here; each table is put in a form an HSP script
// reads with one or two array elements.
//
// Usage: tolvik-scriptdata script > generated/tolvikdata.as
// (a test runs it again and compares with the committed file). The readers
// of the tables, hand-written HSP, stand in script/ and are
// copied as they stand; this program writes the data and the ranges.
//
// The script form's table:
//
// A month row's 31 codes run on by one a day (mod 6) from day 1, but on the
// days where a code restarts: a lunisolar month's first day, or the filler
// that takes the next month's codes (February 1995). A restart on day 1 is
// the row's start; lunisolar months are 29 or 30 days long, so a row has at
// most one restart on days 2 to 30 and perhaps one more on day 31. Each row
// is written as four ASCII bytes "A B E r": the code of position p (1 to 31)
// is (A + p) mod 6 for p < r, (B + p) mod 6 for r <= p <= 30, and (E + p) mod
// 6 for p = 31 (E is B unless day 31 restarts again; B is A where nothing
// restarts); A, B and E are the digits '0' to '5' (whose byte values are 48 +
// a digit, and 48 is a multiple of 6), r the byte 58 + the day ('<' for day 2
// to 'Y' for day 31), or 'Z' (day 32) where nothing restarts. The rows are
// poked into an int array, one element a month (HSP's ints are
// little-endian in every runtime it has): A is the element's low byte, and
// the byte that holds position p's digit lies (r <= p) + (p = 31) bytes
// above it, so a lookup reads one element. No byte is a quote or a
// backslash, so each year's 48 bytes stand in a string literal as they are,
// and no compiler's conversion changes them. In tolvik.as the layout is
// read by two macros (tolvik_month_of, tolvik_code_at,
// script/rokuyo_reader.as), and by nothing else; the native test
// (scriptdata_answers_test) reads it from this description.
//
// The old-calendar table holds two ints a Gregorian month, "A" and "B",
// each four bytes of 48 + a value (so no byte is a quote or a backslash):
// A: the lunisolar day of day 1, less 1; the month (as an index, below) of
// day 1; the day R (2 to 31) a lunisolar month starts, or 32 where none does
// on days 2 to 31 (lunisolar months are 29 or 30 days long, so a month has
// at most one such day, but for a 29-day month from day 2, whose next
// starts on day 31); the month from day R. B: the month that starts on day
// 31 when it is the second start, else 24; the days of the month's two solar
// terms; the month's length. A month's index is its number - 1, plus 12 for
// a leap month. Its readers are the macros of
// script/calendar_reader.as; the native test reads it from this
// description too.
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "civil.h"
#include "convert.h"
#include "eras.h"
#include "note_rules.h"
#include "holidays.h"
#include "oldcalendar.h"
#include "sky_moments.h"
#include "sun_events.h"
#include "sunmoon_series.h"
#include "tolvikget.h"

namespace {

[[noreturn]] void fail(const char* what, int y, int m, int day) {
    std::fprintf(stderr, "tolvik-scriptdata: %d-%d-%d %s\n", y, m, day, what);
    std::exit(1);
}

// The wide module's code (0 to 5) at position day of year y, month m: the
// answer getroku writes, as a host asks for it.
int code_at(int y, int m, int day) {
    char buffer[8] = {};
    hostvar var{};
    var.data = buffer;
    if (call_as_host(getroku, &var, y, m, day) != 0) fail("is out of range", y, m, day);
    for (int code = 0; code < 6; ++code)
        if (std::string_view(buffer) == dayname[code]) return code;
    fail("has no rokuyo name", y, m, day);
}

// The digit d such that (d + day) mod 6 is code.
char base_digit(int code, int day) { return static_cast<char>('0' + (code - day % 6 + 6) % 6); }

// The four bytes of one month row.
std::string encoded_row(int y, int m) {
    const char a = base_digit(code_at(y, m, 1), 1);
    char b = a, e = a, r = 'Z';
    for (int day = 2; day <= 31; ++day) {
        const int code = code_at(y, m, day);
        if (code == (code_at(y, m, day - 1) + 1) % 6) continue;
        if (r == 'Z') {  // the first restart
            r = static_cast<char>(58 + day);
            b = e = base_digit(code, day);
        } else if (day == 31) {  // a second one, on day 31
            e = base_digit(code, day);
        } else {
            fail("restarts its code a second time before day 31", y, m, day);
        }
    }
    return {a, b, e, r};
}

// A name as tolvik.as builds it, whatever the runtime's encoding: for each
// character eight hexadecimal digits, its code point (U+0800 to U+FFFF, three
// bytes in UTF-8) and its two Shift_JIS bytes. utf8: the name in UTF-8.
std::string hex_of(std::string_view utf8) {
    const std::string utf16 = convert(utf8, "UTF-8", "UTF-16BE");
    std::string hex;
    for (std::size_t i = 0; i < utf16.size(); i += 2) {
        const unsigned code = static_cast<unsigned char>(utf16[i]) << 8 | static_cast<unsigned char>(utf16[i + 1]);
        const std::string sjis = convert(utf16.substr(i, 2), "UTF-16BE", "CP932");
        if (code < 0x800 || sjis.size() != 2) fail("is no character of three UTF-8 and two Shift_JIS bytes", 0, 0, 0);
        char group[9];
        std::snprintf(group, sizeof group, "%04X%02X%02X", code, static_cast<unsigned char>(sjis[0]),
                      static_cast<unsigned char>(sjis[1]));
        hex += group;
    }
    return hex;
}

// The index of a lunisolar month: its number - 1, plus 12 for a leap month.
int month_index(const oldcalendar::lunisolar_date& o) { return o.month - 1 + (o.leap ? 12 : 0); }

// The eight bytes of the old-calendar table for year y, month m.
std::string calendar_month(int y, int m) {
    const int length = month_length(y, m);
    const oldcalendar::lunisolar_date first = oldcalendar::date_of(y, m, 1);
    int restart = 32, after = month_index(first), on_31 = 24;
    for (int d = 2; d <= length; ++d) {
        const oldcalendar::lunisolar_date o = oldcalendar::date_of(y, m, d);
        if (o.day != 1) continue;
        if (restart == 32) {
            restart = d;
            after = month_index(o);
        } else if (d == 31) {
            on_31 = month_index(o);
        } else {
            fail("starts a second lunisolar month before day 31", y, m, d);
        }
    }
    int terms[2] = {};
    for (int k = 0; k < 2; ++k) terms[k] = oldcalendar::term_day(y, 2 * (m - 1) + k);
    const int values[8] = {first.day - 1, month_index(first), restart, after, on_31, terms[0], terms[1], length};
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(48 + v);
    return bytes;
}

// The fragments of hand-written HSP the file holds as they stand: the
// readers of each table, with the comment that gives its layout
// (script/), read from the folder main is given.
std::string fragments_dir;

// The fragment of that name, printed as it stands.
void print_fragment(const char* name) {
    const std::string path = fragments_dir + "/" + name;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) throw std::runtime_error("cannot read " + path);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) std::fwrite(buffer, 1, n, stdout);
    std::fclose(in);
}

// The script form's table: its range, its readers (rokuyo_reader.as) and
// its rows.
void print_script_table() {
    std::printf("\n#const tolvik_first_year %d\n#const tolvik_last_year %d\n", first_year, last_year);
    print_fragment("rokuyo_reader.as");
    std::printf(
        "\n"
        ";\ttolvik_rows に表を書き込む (最後の年の次の要素は、文字列の終わりの 0 のため)。\n"
        "#deffunc local tolvik_fill\n"
        "\tdim tolvik_rokuyo_rows, tolvik_last_year * 12 + 13 + 1\n");
    for (int y = first_year; y <= last_year; ++y) {
        std::string row;
        for (int m = 1; m <= 12; ++m) row += encoded_row(y, m);
        std::printf("\ttolvik_months %d, \"%s\"\n", y, row.c_str());
    }
    std::printf("\treturn\n");
}

// The names.
void print_names() {
    std::string rokuyo_hex;
    for (const char* name : dayname) rokuyo_hex += hex_of(convert(std::string_view(name, 4), "CP932", "UTF-8"));
    std::printf(
        ";\t名前: 1 文字が 16 進 8 桁 (符号位置 4 桁と Shift_JIS の 2 バイト)。tolvik.as の\n"
        ";\ttolvik_maketext が、ランタイムの文字コードの文字列にする。\n"
        ";\ttolvik_rokuyo_hex: 六曜の番号 0～5 の名前と、不明 (1 つ 2 文字)。\n"
        "#define tolvik_rokuyo_hex \"%s\"\n",
        rokuyo_hex.c_str());
}

// The old-calendar table: its range, its readers (calendar_reader.as), its
// months and the names.
void print_calendar() {
    std::printf("#const tolvik_cal_first_year %d\n#const tolvik_cal_last_year %d\n", first_year, last_year);
    print_fragment("calendar_reader.as");
    std::string fill = "#define tolvik_cal_fill dim tolvik_cal_table, (tolvik_cal_last_year * 12 + 13) * 2 + 1";
    for (int from = first_year; from <= last_year; from += 8) {
        std::string bytes;
        for (int y = from; y < from + 8 && y <= last_year; ++y)
            for (int m = 1; m <= 12; ++m) bytes += calendar_month(y, m);
        std::printf("#define tolvik_cal_%d poke tolvik_cal_table, %d, \"%s\"\n", from, (from * 12 + 1) * 8, bytes.c_str());
        fill += " : tolvik_cal_" + std::to_string(from);
    }
    std::printf("%s\n", fill.c_str());

    std::string term_hex;
    for (std::string_view name : solar_term_names) term_hex += hex_of(name);
    std::printf(
        ";\t名前 (1 文字が 16 進 8 桁: 符号位置 4 桁と Shift_JIS の 2 バイト)。\n"
        ";\ttolvik_term_hex: 二十四節気の名前 (1 つ 2 文字)。小寒 (1 月の最初の節気) から\n"
        ";\t冬至まで、年の順。m 月の 2 つは 2 * (m - 1) 番と 2 * (m - 1) + 1 番。\n"
        "#define tolvik_term_hex \"%s\"\n"
        ";\ttolvik_leap_hex、tolvik_month_hex、tolvik_day_hex: 閏、月、日。\n"
        "#define tolvik_leap_hex \"%s\"\n"
        "#define tolvik_month_hex \"%s\"\n"
        "#define tolvik_day_hex \"%s\"\n",
        term_hex.c_str(), hex_of("閏").c_str(), hex_of("月").c_str(), hex_of("日").c_str());
}

// A value as n digits of base 32, the most significant first, each the
// byte 48 + the digit ('0' to 'O': no quote, no backslash).
std::string base32(int value, int n) {
    std::string digits(static_cast<std::size_t>(n), '0');
    for (int i = n - 1; i >= 0; --i, value /= 32) digits[static_cast<std::size_t>(i)] = static_cast<char>(48 + value % 32);
    if (value != 0) fail("does not fit its digits", 0, 0, 0);
    return digits;
}

// The names of the days off, each once, in the order the law first gives
// them: the holidays, the one-day ones, then 振替休日 and 国民の休日.
std::vector<std::string_view> holiday_names() {
    std::vector<std::string_view> names;
    auto add = [&names](std::string_view name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const holiday_law::holiday& h : holiday_law::holidays) add(h.name);
    for (const holiday_law::one_day& o : holiday_law::one_days) add(o.name);
    add(holiday_law::substitute_name);
    add(holiday_law::between_name);
    return names;
}

// A value 0 to 76 as one byte of a table, 48 + the value but for the
// backslash (92), which it skips: '0' to '}'.
char table_byte(int value) {
    if (value < 0 || value > 76) fail("does not fit a table byte", value, 0, 0);
    return static_cast<char>(48 + value + (48 + value >= 92));
}

// The names of a list: one hex text, the names' lengths in characters (48 +
// each), their count, and a macro that makes each into the string array
// `into` from element `from` on (tolvik_names_make, days_reader.as).
void print_names_of(const char* what, const std::string_view* names, std::size_t n, const char* into, int from) {
    std::string hex, lengths;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string h = hex_of(names[i]);
        lengths += table_byte(static_cast<int>(h.size() / 8));
        hex += h;
    }
    std::printf("#define tolvik_%s_hex \"%s\"\n#define tolvik_%s_lengths \"%s\"\n#const tolvik_%s_count %zu\n"
                "#define tolvik_%s_names tolvik_names_make %s, tolvik_%s_hex, tolvik_%s_lengths, tolvik_%s_count, %d\n",
                what, hex.c_str(), what, lengths.c_str(), what, n, what, into, what, what, what, from);
}

// The days-off table: a string a year (1948 to 2100), two bytes a day off in
// order of date: how far its place m * 32 + d lies past the one before (the
// first past 1 * 32 + 0), and its name's number (tolvik_hol_names's order),
// each a table_byte; a place more than 76 past is reached by a '~' for each
// 76 before it.
void print_holidays() {
    const std::vector<std::string_view> names = holiday_names();
    std::printf(
        ";\t休日の表 (国民の祝日、振替休日、国民の休日、その年だけの休日): facts/holiday_law.h の法律の\n"
        ";\t決まりと二十四節気の表から tools/holidays.h が求めた、%d～%d年の毎年の休日。\n"
        ";\t1 年が文字列 1 つ (tolvik_hol_years の要素 年 - %d) で、休日 1 日が 2 バイト (日付の順): その日の\n"
        ";\t位置 月 * 32 + 日 が前の休日の位置 (最初は 1 * 32 + 0) からいくつ先か、名前の番号\n"
        ";\t(tolvik_hol_names の順。0 から)。どちらも 48 + 値 (0～76。92 の \\ は飛ばす)。76 より先の\n"
        ";\t位置へは、76 ごとに \"~\" を 1 つ置いてから。\n"
        "#const tolvik_hol_first_year %d\n"
        "#const tolvik_hol_last_year %d\n"
        "#const tolvik_hol_from %d\n"
        ";\t名前 (1 文字が 16 進 8 桁)。tolvik_hol_names: tolvik_holiday_names(2 + 番号) に名前を作る。\n",
        holidays::first, holidays::last, holidays::first, holidays::first, holidays::last, holiday_law::in_force_from);
    print_names_of("hol", names.data(), names.size(), "tolvik_holiday_names", 2);
    std::string fill = "#define tolvik_hol_fill sdim tolvik_hol_years, 80, " + std::to_string(holidays::last - holidays::first + 1);
    for (int from = holidays::first; from <= holidays::last; from += 8) {
        std::string line = "#define tolvik_hol_" + std::to_string(from) + " tolvik_hol_years(" + std::to_string(from - holidays::first) + ") = ";
        for (int y = from; y < from + 8 && y <= holidays::last; ++y) {
            std::string bytes;
            int place = 32;
            for (const holidays::day_off& h : holidays::of_year(y)) {
                const auto n = std::find(names.begin(), names.end(), h.name) - names.begin();
                int ahead = h.m * 32 + h.d - place;
                for (; ahead > 76; ahead -= 76) bytes += '~';
                bytes += {table_byte(ahead), table_byte(static_cast<int>(n))};
                place = h.m * 32 + h.d;
            }
            if (bytes.size() >= 80) fail("has too many days off", y, 0, 0);
            line += (y == from ? "\"" : ", \"") + bytes + "\"";
        }
        std::printf("%s\n", line.c_str());
        fill += " : tolvik_hol_" + std::to_string(from);
    }
    std::printf("%s\n", fill.c_str());
}

// The eras: the boundaries as expressions of a date's key (YYYYMMDD), and
// the names.
void print_eras() {
    std::string number = "1", year_one = std::to_string(eras::all[0].year_one), hex;
    for (std::size_t e = 1; e < std::size(eras::all); ++e) {
        const std::string from = "((%2) >= " + std::to_string(eras::all[e].first_day) + ")";
        number += " + " + from;
        year_one += " + " + from + " * " + std::to_string(eras::all[e].year_one - eras::all[e - 1].year_one);
    }
    for (const eras::era& e : eras::all) hex += hex_of(e.name);
    std::printf(
        ";\t元号: facts/eras.h から。tolvik_era_number(年, キー) はその日の元号の番号 (1 明治 2 大正\n"
        ";\t3 昭和 4 平成 5 令和)、tolvik_era_year(年, キー) はその元号の年 (キーは 年 * 10000 + 月\n"
        ";\t* 100 + 日)。tolvik_era_hex は元号の名前 (1 つ 2 文字)、tolvik_era_last_years は\n"
        ";\t元号ごとの最後の年 (%d年まで)。\n"
        "#define ctype tolvik_era_number(%%1, %%2) (%s)\n"
        "#define ctype tolvik_era_year(%%1, %%2) ((%%1) + 1 - (%s))\n"
        "#const tolvik_era_count %zu\n"
        "#define tolvik_era_hex \"%s\"\n",
        oldcalendar::last, number.c_str(), year_one.c_str(), std::size(eras::all), hex.c_str());
    std::string last_years = "#define tolvik_era_last_years ";
    for (std::size_t e = 0; e < std::size(eras::all); ++e) {
        const int last = e + 1 < std::size(eras::all) ? eras::all[e + 1].first_day / 10000 : oldcalendar::last;
        last_years += (e ? ", " : "") + std::to_string(last - eras::all[e].year_one + 1);
    }
    std::printf("%s\n#define tolvik_gan_hex \"%s\"\n#define tolvik_nen_hex \"%s\"\n", last_years.c_str(), hex_of("元").c_str(),
                hex_of("年").c_str());
}

// A table of fixed records a year (first to last), poked into buffer in
// parts of 32 years: tolvik_NAME_fill makes it.
void print_year_records(const char* name, const char* buffer, int first, int last, std::size_t size,
                        const std::function<std::string(int)>& record) {
    std::string bytes;
    for (int y = first; y <= last; ++y) {
        const std::string r = record(y);
        if (r.size() != size) fail("has a record of another size", y, 0, 0);
        bytes += r;
    }
    std::string fill = std::string("#define tolvik_") + name + "_fill sdim " + buffer + ", " + std::to_string(bytes.size() + 1);
    for (std::size_t at = 0, part = 0; at < bytes.size(); at += size * 32, ++part) {
        std::printf("#define tolvik_%s_%zu poke %s, %zu, \"%s\"\n", name, part, buffer, at, bytes.substr(at, size * 32).c_str());
        fill += std::string(" : tolvik_") + name + "_" + std::to_string(part);
    }
    std::printf("%s\n", fill.c_str());
}

// The old calendar back to the new: nine bytes a lunisolar year, 1872 (whose
// twelfth month holds 1873-01-01) to 2100, each 48 + a value: the day of its
// first month that is covered, counted from 1872-12-01, in four digits of
// base 32; the number of its leap month (0: none); that first month's place
// among its months (0 to 12; 0 but in 1872); in three digits of base 32 a
// mask whose bit k is set where its k-th month (from 0, the leap month in
// its place) has 30 days.
void print_new_from_old() {
    const int epoch = days_from_civil(1872, 12, 1);
    struct month {
        int year, number;
        bool leap;
        int start, length;
    };
    std::vector<month> months;
    const int first_day = days_from_civil(oldcalendar::first, 1, 1);
    const std::vector<oldcalendar::lunisolar_date>& dates = oldcalendar::all_dates();
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const oldcalendar::lunisolar_date& o = dates[i];
        if (i == 0 || o.day == 1) months.push_back({o.year, o.month, o.leap, first_day + static_cast<int>(i) - (o.day - 1), 30});
        else months.back().length = o.day;
    }
    std::printf(
        ";\t旧暦から新暦へ (getshinreki): 旧暦の年 (1872～%d) ごとに 9 バイト、どれも 48 + 値:\n"
        ";\tその年の月で表にある最初の月の 1 日 (1872年12月1日から数えた日。32 進 4 桁)、閏月の\n"
        ";\t数 (なければ 0)、その最初の月が年の何番目の月か (0～12。1872年のほかは 0)、k 番目\n"
        ";\t(0 から。閏月もその順に) の月が 30 日ならビット k が立つ数 (32 進 3 桁)。\n"
        "#const tolvik_shin_first_year 1872\n"
        "#const tolvik_shin_last_year %d\n"
        ";\t1872年12月1日の、紀元 0 年 3 月 1 日からの日数。表の最初と最後の日 (1872年12月1日から)。\n"
        "#const tolvik_shin_epoch %d\n"
        "#const tolvik_shin_first_day %d\n"
        "#const tolvik_shin_last_day %d\n",
        oldcalendar::last, oldcalendar::last, epoch + 719468, first_day - epoch,
        days_from_civil(oldcalendar::last, 12, 31) - epoch);
    print_year_records("shin", "tolvik_shin_table", 1872, oldcalendar::last, 9, [&months, epoch](int y) {
        int leap = 0, first = -1, mask = 0, start = 0, k = 0;
        bool seen_start = false;
        for (const month& mo : months) {
            if (mo.year != y) continue;
            // The place of this month among its year's: its number - 1, one
            // more after the leap month.
            k = mo.number - 1 + (leap != 0 && (mo.number > leap || mo.leap));
            if (mo.leap) leap = mo.number, k = mo.number;
            if (!seen_start) first = k, start = mo.start - epoch, seen_start = true;
            if (mo.length == 30) mask |= 1 << k;
        }
        if (!seen_start) fail("has no lunisolar month", y, 0, 0);
        return base32(start, 4) + static_cast<char>(48 + leap) + static_cast<char>(48 + first) + base32(mask, 3);
    });
}

// The names of the day notes: the selected days (選日) and the seasonal
// days (雑節), each in its order (the stems and branches of 干支 are
// note_rules.h's).
inline constexpr std::string_view selected_days[] = {"天赦日", "一粒万倍日", "甲子の日", "己巳の日", "巳の日", "寅の日",
                                                     "不成就日", "三隣亡"};
inline constexpr std::string_view seasonal_days[] = {"節分", "彼岸入り", "彼岸明け", "社日", "八十八夜", "二百十日",
                                                     "二百二十日", "入梅", "半夏生", "土用入り", "土用明け", "土用の丑の日"};

// Days of a table kept by how far each lies past its usual first day
// (0 to 3), three to a byte: base holds each day's usual first day, and
// the byte of days i, i + 1, i + 2 is a table_byte of their sum by 1, 4, 16.
std::string packed_days(const std::vector<int>& days, const std::vector<int>& base) {
    std::string out;
    for (std::size_t i = 0; i < days.size(); i += 3) {
        int value = 0;
        for (std::size_t k = 0; k < 3 && i + k < days.size(); ++k) {
            const int past = days[i + k] - base[i + k];
            if (past < 0 || past > 3) fail("lies more than 3 days past its usual first day", days[i + k], base[i + k], 0);
            value += past << (2 * k);
        }
        out += table_byte(value);
    }
    return out;
}

// The usual first days of the 節 that begin the solar months (小寒, 立春,
// 啓蟄, ... 大雪, months 1 to 12), and of the days the seasonal days are
// found from (立春, 春分, 立夏, 立秋, 秋分, 立冬; the Sun at 297, 27, 80, 100,
// 117 and 207 degrees).
const std::vector<int> jie_base = {4, 3, 4, 4, 4, 4, 6, 6, 6, 7, 6, 6};
const std::vector<int> seasons_base = {3, 19, 4, 6, 22, 6, 16, 16, 10, 1, 18, 19};

// The days of each month's first term (the 節 that begins a solar month),
// four bytes a year.
std::string jie_record(int y) {
    std::vector<int> days;
    for (int m = 1; m <= 12; ++m) days.push_back(oldcalendar::term_day(y, 2 * (m - 1)));
    return packed_days(days, jie_base);
}

// The days the seasonal days are found from: 立春 (February), 春分 (March),
// 立夏 (May), 立秋 (August), 秋分 (September), 立冬 (November); the Sun at 297
// (January), 27 (April), 80 (June), 100 (July), 117 (July) and 207 degrees
// (October); four bytes, then 48 + 1 when the spring equinox falls before
// noon JST, + 2 when the autumn one does.
std::string seasons_record(int y) {
    std::vector<int> days;
    for (int t : {2, 5, 8, 14, 17, 20}) days.push_back(oldcalendar::term_day(y, t));
    const std::string_view line = sun_event_days[y - sun_events_first_year];
    for (std::size_t k = 0; k < 6; ++k) days.push_back(oldcalendar::number_in(line.substr(5 + 6 * k + 3, 2)));
    const bool spring_am = line.substr(41, 2) == "am", autumn_am = line.substr(44, 2) == "am";
    return packed_days(days, seasons_base) + static_cast<char>(48 + spring_am + 2 * autumn_am);
}

// The usual first days as a text of table_bytes.
std::string bases_text(const std::vector<int>& base) {
    std::string text;
    for (int b : base) text += table_byte(b);
    return text;
}

// A list of numbers as HSP writes an array's values, "14, 30, 44, 0".
template <std::size_t N, typename F>
std::string values_of(const std::string_view (&list)[N], F value) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) out += (i ? ", " : "") + std::to_string(value(list[i]));
    return out;
}

// The rules of the selected days (note_rules.h) as lists of numbers that
// senjitsu() reads.
void print_selected_rules() {
    std::string firsts;
    for (int d : note_rules::fujoujuu_first) firsts += (firsts.empty() ? "" : ", ") + std::to_string(d);
    std::printf(
        ";\t選日の決まり (facts/note_rules.h から。節月は立春からの二十四節気の節で区切った月、干支は\n"
        ";\t0 甲子～59 癸亥、十二支は 0 子～11 亥)。tolvik_tensha_cycles: 天赦日の干支 (節月 1～3、\n"
        ";\t4～6、7～9、10～12)。tolvik_ichiryuu_bits: 一粒万倍日の十二支 (節月 1～12。十二支 b が\n"
        ";\tビット b)。tolvik_sanrinbou_branches: 三隣亡の十二支 (節月 1 4 7 10、2 5 8 11、3 6 9 12)。\n"
        ";\ttolvik_fujoujuu_firsts: 不成就日の最初の日 (旧暦の 1～6 月。7～12 月も同じ。あとは 8 日ごと)。\n"
        "#define tolvik_tensha_cycles %s\n#define tolvik_ichiryuu_bits %s\n#define tolvik_sanrinbou_branches %s\n"
        "#define tolvik_fujoujuu_firsts %s\n",
        values_of(note_rules::tensha, note_rules::cycle_of_name).c_str(),
        values_of(note_rules::ichiryuu, note_rules::branch_bits).c_str(),
        values_of(note_rules::sanrinbou, [](std::string_view b) { return note_rules::place_in(note_rules::branches, b); }).c_str(),
        firsts.c_str());
}

// The part of the day notes (kanshi, senjitsu, zassetsu): their names and
// the two tables of the days they are found from.
void print_notes() {
    static_assert(sun_events_first_year == oldcalendar::first && sun_events_last_year == oldcalendar::last);
    std::printf(
        ";\t暦注 (kanshi、senjitsu、zassetsu) の名前と表。名前は 1 文字が 16 進 8 桁。\n"
        ";\ttolvik_stem_names、tolvik_branch_names: 十干と十二支。tolvik_selected_names: 選日 (天赦日、\n"
        ";\t一粒万倍日、甲子の日、己巳の日、巳の日、寅の日、不成就日、三隣亡)。tolvik_seasonal_names:\n"
        ";\t雑節 (節分、彼岸入り、彼岸明け、社日、八十八夜、二百十日、二百二十日、入梅、半夏生、土用入り、\n"
        ";\t土用明け、土用の丑の日)。どれも配列の要素 0 から。\n");
    print_names_of("stem", note_rules::stems, std::size(note_rules::stems), "tolvik_stems", 0);
    print_names_of("branch", note_rules::branches, std::size(note_rules::branches), "tolvik_branches", 0);
    print_names_of("selected", selected_days, std::size(selected_days), "tolvik_selected", 0);
    print_names_of("seasonal", seasonal_days, std::size(seasonal_days), "tolvik_seasonal", 0);
    print_selected_rules();
    std::printf(
        ";\t日の表は、日がいつもの最初の日 (tolvik_*_bases、48 + 日。92 は飛ばす) からいくつ後か\n"
        ";\t(0～3) を、3 つずつ 1 バイトに (1、4、16 倍して足し、48 + 値。92 は飛ばす) 持つ。\n"
        ";\t節の表 (tolvik_jie_table、%d～%d年、1 年 4 バイト): 1～12 月の最初の二十四節気 (小寒、立春、\n"
        ";\t啓蟄、清明、立夏、芒種、小暑、立秋、白露、寒露、立冬、大雪。節月の始まり) の日。\n"
        "#define tolvik_jie_bases \"%s\"\n",
        oldcalendar::first, oldcalendar::last, bases_text(jie_base).c_str());
    print_year_records("jie", "tolvik_jie_table", oldcalendar::first, oldcalendar::last, 4, jie_record);
    std::printf(
        ";\t雑節の表 (tolvik_season_table、%d～%d年、1 年 5 バイト): 立春 (2 月)、春分 (3 月)、立夏 (5 月)、\n"
        ";\t立秋 (8 月)、秋分 (9 月)、立冬 (11 月) の日、太陽が 297 度 (1 月)、27 度 (4 月)、80 度\n"
        ";\t(6 月)、100 度 (7 月)、117 度 (7 月)、207 度 (10 月) になる日 (generated/sun_events.h) の 4 バイト\n"
        ";\tと、48 + (春分が正午より前なら 1) + (秋分が正午より前なら 2)。\n"
        "#define tolvik_seasons_bases \"%s\"\n",
        oldcalendar::first, oldcalendar::last, bases_text(seasons_base).c_str());
    print_year_records("seasons", "tolvik_season_table", oldcalendar::first, oldcalendar::last, 5, seasons_record);
}

// The fields of a year's line of sky_moments.h, after the year.
std::vector<std::string> fields_of(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 5;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        fields.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

// A "HH:MM" as minutes of the day.
int minutes_of(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

// The moments of the sky (sky_moments.h), in minutes counted from
// 1873-01-01 00:00 JST. The terms: the 24 of 1873 in four base-32 digits
// each, then a byte a term a year (1874 on): how many minutes its moment
// lies after the same term's of the year before beyond 525,949 (the
// tropical year, 365.2422 days), plus 38. The Moon's phases (tolvik_phase_table):
// the first one's minutes in four base-32 digits, that phase (48 + 0 新月, 1 上弦, 2
// 満月, 3 下弦; the others follow in turn) and the number of phases, then
// the minutes from each to the next: the first eight less 9,400 in two
// bytes of base 77, the others as how far each lies from twice the step a
// month (four phases) before less the one two months before, plus 310,
// two of those in three bytes (550 times the first plus the second).
void print_sky() {
    static_assert(sky_moments_first_year == oldcalendar::first && sky_moments_last_year == oldcalendar::last);
    const int epoch = days_from_civil(oldcalendar::first, 1, 1);
    auto moment = [epoch](int y, int m, int d, const std::string& hhmm) { return (days_from_civil(y, m, d) - epoch) * 1440 + minutes_of(hhmm); };
    std::vector<int> terms;
    for (int y = oldcalendar::first; y <= oldcalendar::last; ++y) {
        const std::vector<std::string> times = fields_of(solar_term_times[y - oldcalendar::first]);
        const std::vector<std::string> days = fields_of(solar_term_days[y - oldcalendar::first]);
        if (times.size() != 24 || days.size() != 24) fail("has not 24 terms' moments", y, 0, 0);
        for (int k = 0; k < 24; ++k) terms.push_back(moment(y, std::stoi(days[k].substr(0, 2)), std::stoi(days[k].substr(3, 2)), times[k]));
    }
    std::string firsts;
    for (int k = 0; k < 24; ++k) firsts += base32(terms[k], 4);
    std::printf(
        ";\t二十四節気と月の満ち欠けの時刻 (generated/sky_moments.h。日本標準時の分、1873年1月1日 0 時から\n"
        ";\t数えた分)。節気: tolvik_term_firsts は 1873年の 24 の節気 (小寒から) の時刻 (32 進 4 桁)、\n"
        ";\t表 tolvik_term_table (1874年から 1 年 24 バイト) は、前の年の同じ節気から 525949 分 (365.2422 日)\n"
        ";\tより何分後か + 38 (48 + 値、92 は飛ばす)。\n"
        "#define tolvik_term_firsts \"%s\"\n",
        firsts.c_str());
    print_year_records("sky_terms", "tolvik_term_table", oldcalendar::first + 1, oldcalendar::last, 24, [&terms](int y) {
        std::string r;
        const int at = (y - oldcalendar::first) * 24;
        for (int k = 0; k < 24; ++k) r += table_byte(terms[at + k] - terms[at + k - 24] - 525949 + 38);
        return r;
    });
    static const std::string_view phase_names[] = {"新月", "上弦", "満月", "下弦"};
    std::vector<int> phases;  // minutes from 1873-01-01 00:00 JST
    int first_kind = -1;
    for (int y = oldcalendar::first; y <= oldcalendar::last; ++y) {
        const std::vector<std::string> f = fields_of(moon_phases[y - oldcalendar::first]);
        for (std::size_t i = 0; i < f.size(); i += 3) {
            phases.push_back(moment(y, std::stoi(f[i].substr(0, 2)), std::stoi(f[i].substr(3, 2)), f[i + 1]));
            const int kind = static_cast<int>(std::find(std::begin(phase_names), std::end(phase_names), f[i + 2]) - std::begin(phase_names));
            if (first_kind < 0) first_kind = kind;
            if (kind != (first_kind + static_cast<int>(phases.size()) - 1) % 4) fail("has a phase out of turn", y, kind, 0);
        }
    }
    // The steps between phases (from the first), the first eight as they
    // are, then each as its difference from twice the step a month before
    // less the one two months before, two of those in three bytes.
    std::vector<int> steps(phases.size());
    for (std::size_t i = 1; i < phases.size(); ++i) steps[i] = phases[i] - phases[i - 1];
    // A step as it stands for itself: less 9,400, two bytes of base 77.
    auto step_bytes = [&steps](std::size_t i) {
        const int step = steps[i] - 9400;
        if (step < 0 || step >= 77 * 77) fail("has a phase step out of range", static_cast<int>(i), step, 0);
        return std::string{table_byte(step / 77), table_byte(step % 77)};
    };
    std::string bytes = base32(phases[0], 4) + static_cast<char>(48 + first_kind) + base32(static_cast<int>(phases.size()), 3);
    for (std::size_t i = 1; i <= 8; ++i) bytes += step_bytes(i);
    std::vector<int> rest;
    for (std::size_t i = 9; i < phases.size(); ++i) {
        const int r = steps[i] - 2 * steps[i - 4] + steps[i - 8] + 310;
        if (r < 0 || r >= 550) fail("has a phase beyond its prediction", static_cast<int>(i), r, 0);
        rest.push_back(r);
    }
    if (rest.size() % 2) rest.push_back(0);
    for (std::size_t i = 0; i < rest.size(); i += 2) {
        const int pair = rest[i] * 550 + rest[i + 1];
        bytes += table_byte(pair / (77 * 77));
        bytes += table_byte(pair / 77 % 77);
        bytes += table_byte(pair % 77);
    }
    const std::string before(new_moon_before_first);
    std::printf(
        ";\t月の満ち欠け (新月、上弦、満月、下弦) の表 tolvik_phase_table: 1873年の最初のものの時刻 (32 進 4 桁)、\n"
        ";\tそれがどれか (48 + 0 新月、1 上弦、2 満月、3 下弦。あとは順に続く)、数 (32 進 3 桁)、それから\n"
        ";\t1 つ前のものからの分 (間隔) を: 最初の 8 つは間隔 - 9400 を 2 バイト (77 進。48 + 値、92 は\n"
        ";\t飛ばす)、あとは 間隔 - 2 * (4 つ前の間隔) + (8 つ前の間隔) + 310 (0～549) を 2 つずつ、\n"
        ";\t前のもの * 550 + 後のものを 3 バイト (77 進) に。tolvik_new_moon_before: 1873年1月1日より\n"
        ";\t前の最後の新月の時刻 (同じ分。負)。tolvik_phase_hex: 名前。\n"
        "#const tolvik_new_moon_before %d\n#define tolvik_phase_hex \"%s\"\n",
        moment(std::stoi(before.substr(0, 4)), std::stoi(before.substr(5, 2)), std::stoi(before.substr(8, 2)), before.substr(11)),
        (hex_of("新月") + hex_of("上弦") + hex_of("満月") + hex_of("下弦")).c_str());
    // The new moons whose minute is 12:00 but whose moment is after noon:
    // they count toward the next day's age (sky_moments.h says why).
    std::string after_noon = ",";
    for (std::string_view m : new_moons_in_noon_minute)
        if (m.substr(11) > "12:00:00")
            after_noon += std::to_string(moment(std::stoi(std::string(m.substr(0, 4))), std::stoi(std::string(m.substr(5, 2))),
                                                std::stoi(std::string(m.substr(8, 2))), std::string(m.substr(11, 5)))) + ",";
    std::printf(";\ttolvik_new_moons_after_noon: 時刻が 12:00 の分で、正午より後の新月 (同じ分。前後を , で囲む)。\n"
                ";\tその日の正午の月齢は前の新月から数える。\n#define tolvik_new_moons_after_noon \"%s\"\n", after_noon.c_str());
    // Every 512 phases from the ninth on, where a script may start summing:
    // the moment before (six base-32 digits) and the eight steps before (as
    // the first eight).
    std::string marks;
    for (std::size_t i0 = 9 + 512; i0 < phases.size(); i0 += 512) {
        marks += base32(phases[i0 - 1], 6);
        for (std::size_t i = i0 - 8; i < i0; ++i) marks += step_bytes(i);
    }
    std::printf(";\ttolvik_phase_marks: 512 ごと (9 番から) に、そこから足し始めるための、1 つ前の時刻 (32 進 6 桁)\n"
                ";\tと 8 つ前までの間隔 (最初の 8 つと同じ形)。\n#define tolvik_phase_marks \"%s\"\n", marks.c_str());
    std::string fill = "#define tolvik_phases_fill sdim tolvik_phase_table, " + std::to_string(bytes.size() + 1);
    for (std::size_t at = 0, part = 0; at < bytes.size(); at += 960, ++part) {
        std::printf("#define tolvik_phases_%zu poke tolvik_phase_table, %zu, \"%s\"\n", part, at, bytes.substr(at, 960).c_str());
        fill += " : tolvik_phases_" + std::to_string(part);
    }
    std::printf("%s\n", fill.c_str());
}

// The series of the Sun's and the Moon's places (sunmoon_series.h), as
// numbers that tolvik_series_fill puts into arrays: tolvik_series_ints (3 a
// term: the amplitude in 0.0001", the phase in 1e-8 radians, rate2 in 1e-9
// radians a century squared; an int costs a compiled script half what a
// double does), tolvik_series_rates (a term's rate, radians a century, a
// double), tolvik_series_polys (5 a series),
// tolvik_series_starts (each series' first term, and the end), in the order
// moon_longitude, moon_latitude, moon_distance, sun_longitude, sun_distance;
// tolvik_nutation (4 a term, its first the argument of the obliquity's cos
// term), tolvik_obliquity (4). Every number has a decimal point, so that
// HSP keeps each array double. Delta T (a year from delta_t_first_year, in
// hundredths of a second, + 1000) stands as three table_bytes a year
// (base 77, the most significant first) in tolvik_delta_t_text, which
// tolvik_delta_t_at reads: the two years a month needs, not a table.
void print_sunmoon() {
    std::printf(
        ";\t太陽と月の位置の級数 (generated/sunmoon_series.h から。天体暦に合わせた、黄経・黄緯・距離の\n"
        ";\t多項式と振幅 * sin(位相 + 率 * T + 率2 * T^2) の項。T は 2000年1月1日 12 時 (力学時) からの\n"
        ";\tユリウス世紀)。tolvik_series_fill が配列に入れる: tolvik_series_ints (項ごとに 3 つの整数: 振幅 (0.0001 秒角)、\n"
        ";\t位相 (1e-8 ラジアン)、率2 (1e-9 ラジアン/世紀^2))、tolvik_series_rates (項ごとの率、ラジアン/世紀)、\n"
        ";\ttolvik_series_polys (級数ごとに 5 つ)、tolvik_series_starts (級数ごとの最初の項と終わり。月の黄経、\n"
        ";\t黄緯、距離、太陽の黄経、距離の順)、tolvik_nutation (章動の項)、tolvik_obliquity (黄道傾斜角の\n"
        ";\t多項式)。tolvik_delta_t_text: %d 年からの年ごとの 7 月 1 日の ΔT (100 分の 1 秒 + 1000) を、1 年 3 バイト\n"
        ";\t(77 進、上の桁から。48 + 値、92 は飛ばす)。tolvik_delta_t_at(i): i 年目の ΔT (秒)。\n",
        delta_t_first_year);
    const struct { const series_term* terms; std::size_t count; const double* polynomial; } series[] = {
        {moon_longitude_terms, std::size(moon_longitude_terms), moon_longitude_polynomial},
        {moon_latitude_terms, std::size(moon_latitude_terms), moon_latitude_polynomial},
        {moon_distance_terms, std::size(moon_distance_terms), moon_distance_polynomial},
        {sun_longitude_terms, std::size(sun_longitude_terms), sun_longitude_polynomial},
        {sun_distance_terms, std::size(sun_distance_terms), sun_distance_polynomial},
    };
    // A double as HSP reads it: always with a decimal point or an exponent.
    auto number = [](double v, const char* format) {
        char text[40];
        std::snprintf(text, sizeof text, format, v);
        return std::string(text) + (std::strpbrk(text, ".e") ? "" : ".0");
    };
    auto list = [&](const double* values, std::size_t count, const char* format) {
        std::string out;
        for (std::size_t k = 0; k < count; ++k) out += (k ? ", " : "") + number(values[k], format);
        return out;
    };
    auto whole = [](double v, double unit) {
        const double units = std::round(v / unit);
        if (std::fabs(units) > 2147483647.0) fail("a series number does not fit an int", 0, 0, 0);
        return std::to_string(static_cast<long long>(units));
    };
    auto int_list = [&](const series_term* terms, std::size_t count) {
        std::string out;
        for (std::size_t k = 0; k < count; ++k)
            out += (k ? ", " : "") + whole(terms[k].amplitude, 1e-4) + ", " + whole(terms[k].phase, 1e-8) + ", " + whole(terms[k].rate2, 1e-9);
        return out;
    };
    auto rate_list = [&](const series_term* terms, std::size_t count) {
        std::string out;
        for (std::size_t k = 0; k < count; ++k) out += (k ? ", " : "") + number(terms[k].rate, "%.9f");
        return out;
    };
    auto term_list = [&](const series_term* terms, std::size_t count) {
        std::string out;
        for (std::size_t k = 0; k < count; ++k) {
            const series_term& t = terms[k];
            out += (k ? ", " : "") + number(t.amplitude, "%.4f") + ", " + number(t.phase, "%.9f") + ", " + number(t.rate, "%.9f") +
                   ", " + number(t.rate2, "%.9f");
        }
        return out;
    };
    // The terms, 4 to a macro of one assignment.
    std::vector<std::string> parts;
    std::string starts, polys;
    std::size_t at = 0;
    for (const auto& one : series) {
        starts += std::to_string(at) + ", ";
        for (std::size_t i = 0; i < one.count; i += 4)
            parts.push_back("tolvik_series_ints(" + std::to_string((at + i) * 3) + ") = " +
                            int_list(one.terms + i, std::min<std::size_t>(4, one.count - i)) + " : tolvik_series_rates(" +
                            std::to_string(at + i) + ") = " + rate_list(one.terms + i, std::min<std::size_t>(4, one.count - i)));
        at += one.count;
        polys += (polys.empty() ? "" : ", ") + list(one.polynomial, 5, "%.6f");
    }
    starts += std::to_string(at);
    for (std::size_t k = 0; k < parts.size(); ++k) std::printf("#define tolvik_series_%zu %s\n", k, parts[k].c_str());
    std::printf("#const tolvik_delta_t_first_year %d\n", delta_t_first_year);
    std::printf("#define tolvik_series_fill dim tolvik_series_ints, %zu : ddim tolvik_series_rates, %zu : \\\n", at * 3, at);
    for (std::size_t k = 0; k < parts.size(); k += 8) {
        std::printf("\t");
        for (std::size_t j = k; j < std::min(parts.size(), k + 8); ++j) std::printf("tolvik_series_%zu : ", j);
        std::printf("\\\n");
    }
    std::printf("\ttolvik_series_polys = %s : \\\n\ttolvik_series_starts = %s : \\\n", polys.c_str(), starts.c_str());
    std::printf("\ttolvik_nutation = %s : \\\n", term_list(nutation_terms, std::size(nutation_terms)).c_str());
    std::printf("\ttolvik_obliquity = %s\n", list(obliquity_polynomial, 4, "%.10g").c_str());
    std::string delta_text;
    for (double seconds : delta_t_seconds) {
        const int value = static_cast<int>(std::lround(seconds * 100)) + 1000;
        if (value < 0 || value >= 77 * 77 * 77) fail("a Delta T does not fit its three bytes", 0, 0, 0);
        delta_text += table_byte(value / (77 * 77));
        delta_text += table_byte(value / 77 % 77);
        delta_text += table_byte(value % 77);
    }
    std::printf("#define tolvik_delta_t_text \"%s\"\n"
                "#define ctype tolvik_delta_t_at(%%1) (0.01 * ( \\\n"
                "\t(tolvik_table_value(tolvik_delta_t_string, (%%1) * 3) * 77 + tolvik_table_value(tolvik_delta_t_string, (%%1) * 3 + 1)) * 77 + \\\n"
                "\ttolvik_table_value(tolvik_delta_t_string, (%%1) * 3 + 2) - 1000))\n",
                delta_text.c_str());
}

// The tide names (shiomei) and their table: for each year 1873 to 2100, four
// table_bytes: the old-calendar day of 1 January, less 1 (0 to 29), then
// the lengths of the old-calendar months from the one holding 1 January on
// (bit k: the k-th month is 30 days long, not 29), five bits a byte; 15
// months reach past 31 December. The tide name of each old-calendar day
// follows the rule of thumb kept in note_rules.h.
void print_tides() {
    std::string tide_hex, tide_of_day = "0";
    for (std::string_view name : note_rules::tide_names) tide_hex += hex_of(name);
    for (const note_rules::tide_run& run : note_rules::tide_runs)
        while (static_cast<int>(tide_of_day.size()) <= run.last_day)
            tide_of_day += static_cast<char>('0' + note_rules::place_in(note_rules::tide_names, run.name));
    if (tide_hex.size() != 5 * 2 * 8 || tide_of_day.size() != 31 || tide_of_day.find('0' - 1) != std::string::npos)
        fail("tide names are not five of two characters for days 1 to 30", 0, 0, 0);
    std::string table;
    for (int y = oldcalendar::first; y <= oldcalendar::last; ++y) {
        const int jan1 = oldcalendar::date_of(y, 1, 1).day;
        int bits = 0, month = 0, length = jan1 - 1;  // the days of the current month before the day walked
        for (int d = days_from_civil(y, 1, 1); d <= days_from_civil(y, 12, 31); ++d, ++length) {
            const civil_date c = civil_from_days(d);
            if (oldcalendar::date_of(c.y, c.m, c.d).day == 1 && d != days_from_civil(y, 1, 1)) {
                if (length != 29 && length != 30) fail("an old-calendar month is not 29 or 30 days", c.y, c.m, c.d);
                bits |= (length - 29) << month++;
                length = 0;
            }
        }
        if (month > 14) fail("more months in a year than its table holds", y, 12, 31);
        table += table_byte(jan1 - 1);
        for (int b = 0; b < 3; ++b) table += table_byte((bits >> (5 * b)) & 31);
    }
    std::printf(
        ";\t潮名 (shiomei): tolvik_tide_hex: 大潮、中潮、小潮、長潮、若潮 (1 つ 2 文字)。tolvik_tide_of_day: 旧暦の\n"
        ";\t日 1～30 の潮名の番号 (48 + 番号。facts/note_rules.h の目安の決まり。0 バイト目は使わない)。\n"
        ";\ttolvik_tide_table: %d～%d年の 1 年 4 バイト (48 + 値。92 は飛ばす): 1 月 1 日の旧暦の日 - 1、\n"
        ";\t1 月 1 日の旧暦の月からの月の長さ (k 番目の月が 30 日ならビット k が 1)、5 ビットずつ 3 バイト。\n"
        "#define tolvik_tide_hex \"%s\"\n#define tolvik_tide_of_day \"%s\"\n#define tolvik_tide_table \"%s\"\n",
        oldcalendar::first, oldcalendar::last, tide_hex.c_str(), tide_of_day.c_str(), table.c_str());
}

// The part of the functions of a day (shukujitsu, wareki, getwareki,
// youbi, getshinreki): the range, its readers (days_reader.as) and data.
void print_days() {
    std::printf("#const tolvik_days_first_year %d\n#const tolvik_days_last_year %d\n", oldcalendar::first, oldcalendar::last);
    // The day numbers (Modified Julian Days: 1858-11-17 is 0, 1970-01-01
    // 40587) of the range's first and last days: written out, as #const
    // computes in doubles.
    std::printf(";\ttolvik_first_mjd、tolvik_last_mjd: 最初の日と最後の日の通算日 (修正ユリウス日)。\n"
                "#const tolvik_first_mjd %d\n#const tolvik_last_mjd %d\n",
                days_from_civil(oldcalendar::first, 1, 1) + 40587, days_from_civil(oldcalendar::last, 12, 31) + 40587);
    print_fragment("days_reader.as");
    print_holidays();
    print_eras();
    print_new_from_old();
    print_notes();
    print_sky();
    print_sunmoon();
    print_tides();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tolvik-scriptdata FRAGMENTS-DIR > generated/tolvikdata.as (FRAGMENTS-DIR: script)\n");
        return 2;
    }
    fragments_dir = argv[1];
    std::printf(
        ";\ttolvikdata.as: tolvik.as の名前と表。tools/tolvik-scriptdata.cpp が作った (表を\n"
        ";\t読むマクロは script/ の .as をそのまま写したもの)。\n"
        ";\t手で直さないこと。tolvik.as が、そのモジュールの中でインクルードする (旧暦の\n"
        ";\t関数のモジュールは tolvik_calendar_part を、日の関数のモジュールは tolvik_days_part\n"
        ";\tを定義して)。スクリプトをコンパイル\n"
        ";\tするときに読まれ、実行するときには要らない。\n"
        "#ifdef tolvik_calendar_part\n");
    print_calendar();
    std::printf("#else\n#ifdef tolvik_days_part\n");
    print_days();
    std::printf("#else\n");
    print_names();
    std::printf("#ifdef tolvik_script\n");
    print_script_table();
    std::printf("#endif\n#endif\n#endif\n");
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "tolvik-scriptdata: %s\n", e.what());
    return 1;
}
