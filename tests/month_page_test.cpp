// tolvik-host's month calendar (tools/month_page.h) through the module, as
// tolvik-host loads it: every month of the range prints with its era year,
// and every week's cells stand under the weekday heading, each day off
// marked, each day's old-calendar day (with its month on a month's first
// day and on the 1st, 閏 for a leap month) under its day, then the terms
// and the days off, as the tests' own almanac and law give them. A three-kanji cell
// (閏11/11 on the 1st) once made the padding's count wrap.
// Usage: month_page_test MODULE FIRST-YEAR LAST-YEAR [GoogleTest flags], the
// years the module answers (the expected dates are the wide almanac's,
// which holds the standard one's, as almanac_test checks).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac.h"
#include "days_expected.h"
#include "month_page.h"
#include "sky_expected.h"

namespace {

const char* module_path = nullptr;
int module_first = 0, module_last = 0;  // the years the module answers

// The page's lines.
std::vector<std::wstring> lines_of(const std::wstring& page) {
    std::vector<std::wstring> lines;
    for (std::size_t at = 0; at < page.size();) {
        const std::size_t end = page.find(L'\n', at);
        lines.push_back(page.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// What stands in columns [from, from + count) of a line as a terminal shows
// it (a kanji two columns), its blanks dropped at both ends; "#" where a
// character reaches over either edge.
std::wstring columns(const std::wstring& line, std::size_t from, std::size_t count) {
    std::wstring in;
    std::size_t column = 0;
    for (wchar_t c : line) {
        const std::size_t width = c >= 0x2E80 ? 2 : 1;
        const bool starts_in = column >= from && column < from + count;
        const bool ends_in = column + width > from && column + width <= from + count;
        if (starts_in != ends_in) return L"#";
        if (starts_in) in += c;
        column += width;
    }
    const std::size_t first = in.find_first_not_of(L' ');
    return first == std::wstring::npos ? L"" : in.substr(first, in.find_last_not_of(L' ') - first + 1);
}

std::wstring wide_text(const std::string& utf8) {
    wchar_t text[64] = {};
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text, 63);
    return text;
}

class MonthPage : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const HMODULE module = LoadLibraryA(module_path);
        ASSERT_NE(module, nullptr) << "cannot load " << module_path;
        getroku = reinterpret_cast<month_page::getroku_fn>(reinterpret_cast<void*>(GetProcAddress(module, getroku_export_name)));
        ASSERT_NE(getroku, nullptr);
    }
    static inline month_page::getroku_fn getroku = nullptr;
};

TEST_F(MonthPage, EveryMonthPrintsWithItsCellsUnderTheirWeekdays) {
    const wchar_t* const weekdays[] = {L"日", L"月", L"火", L"水", L"木", L"金", L"土"};
    int leap_month_cells = 0;
    for (int y = module_first; y <= module_last; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const std::vector<std::wstring> lines = lines_of(month_page::of(getroku, y, m));
            const std::string at = std::to_string(y) + "-" + std::to_string(m);
            ASSERT_GE(lines.size(), 2u) << at;
            const std::wstring first_era = wide_text(expected::era_text(y, m, 1));
            const std::wstring last_era = wide_text(expected::era_text(y, m, month_length(y, m)));
            EXPECT_EQ(columns(lines[0], 0, 60), std::to_wstring(y) + L"年" + std::to_wstring(m) + L"月 (" + first_era +
                                                    (last_era == first_era ? L"" : L"・" + last_era) + L")") << at;
            for (int w = 0; w < 7; ++w) ASSERT_EQ(columns(lines[1], 8 * w + 3, 2), weekdays[w]) << at;
            const int first = days_from_civil(y, m, 1);
            const int weekday = weekday_from_days(first);
            const int weeks = (weekday + month_length(y, m) + 6) / 7;
            const std::wstring legend = L"休日 (*):";  // the days off, and what the cells' * means
            std::wstring days_off = legend;
            ASSERT_GE(lines.size(), 2u + 2 * weeks) << at;
            for (int d = 1; d <= month_length(y, m); ++d) {
                const std::size_t week = static_cast<std::size_t>(weekday + d - 1) / 7;
                const std::size_t cell = 8 * static_cast<std::size_t>((weekday + d - 1) % 7);
                const std::wstring& days = lines[2 + 2 * week];
                const std::wstring& old_days = lines[3 + 2 * week];
                const std::string day = at + "-" + std::to_string(d);
                // The number right-aligned in the first two columns, the
                // name under the weekday's.
                ASSERT_EQ(columns(days, cell, 2), std::to_wstring(d)) << day;
                ASSERT_EQ(columns(days, cell + 3, 4), month_page::from_cp932(almanac::name[almanac::expected_code(y, m, d)])) << day;
                // A day off marked in the cell's last column.
                const std::string off = y >= 1948 ? expected::day_off(y, m, d) : "";
                ASSERT_EQ(columns(days, cell + 7, 1), off.empty() ? L"" : L"*") << day;
                if (!off.empty()) days_off += (days_off.size() > legend.size() ? L"  " : L" ") + std::to_wstring(d) + L"日 " + wide_text(off);
                const almanac::old_date o = almanac::old_date_of(y, m, d);
                std::wstring old_day = std::to_wstring(o.day);
                if (o.day == 1 || d == 1) old_day = (o.leap ? L"閏" : L"") + std::to_wstring(o.month) + L"/" + old_day;
                ASSERT_EQ(columns(old_days, cell + 1, 7), old_day) << day;
                leap_month_cells += o.leap && (o.day == 1 || d == 1);
            }
            // The month's terms, two in every month, its phases of the Moon
            // (three at least: a phase every 7.4 days), and its days off.
            ASSERT_EQ(lines.size(), 4u + 2 * weeks + (days_off.size() > legend.size())) << at;
            std::wstring terms = L"節気:";
            for (int d = 1; d <= month_length(y, m); ++d) {
                const std::string term = almanac::term_on(y, m, d);
                if (!term.empty()) terms += (terms.size() > 3 ? L"  " : L" ") + std::to_wstring(d) + L"日 " + wide_text(term);
            }
            EXPECT_EQ(lines[2 + 2 * weeks], terms) << at;
            std::wstring phases = L"月相:";
            for (int d = 1; d <= month_length(y, m); ++d) {
                const std::string name = sky_expected::all().phase_name(y, m, d);
                if (!name.empty())
                    phases += (phases.size() > 3 ? L"  " : L" ") + std::to_wstring(d) + L"日 " + wide_text(name) + L" " +
                              wide_text(sky_expected::all().phase_time(y, m, d));
            }
            EXPECT_EQ(lines[3 + 2 * weeks], phases) << at;
            if (days_off.size() > legend.size()) {
                EXPECT_EQ(lines.back(), days_off) << at;
            }
        }
    }
    EXPECT_GT(leap_month_cells, 0) << "no month began in a leap month";
}

// Out of the module's range the page is empty, for tolvik-host to say why.
TEST_F(MonthPage, IsEmptyOutOfRange) {
    EXPECT_EQ(month_page::of(getroku, module_first - 1, 12), L"");
    EXPECT_EQ(month_page::of(getroku, module_last + 1, 1), L"");
    EXPECT_EQ(month_page::of(getroku, module_first, 13), L"");
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: month_page_test MODULE FIRST-YEAR LAST-YEAR [GoogleTest flags]\n");
        return 2;
    }
    module_path = argv[1];
    module_first = std::atoi(argv[2]);
    module_last = std::atoi(argv[3]);
    return RUN_ALL_TESTS();
}
