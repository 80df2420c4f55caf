// What tolvik-host --ics must say of each day of a year, by the tests' own
// working (tests/almanac.h, days_expected.h, notes_expected.h): a line a
// day, "YYYYMMDD<TAB>SUMMARY<TAB>DESCRIPTION", the description's line
// breaks as "\n", for tests/ics_check.mjs to hold the file to.
//
// Usage: ics_expected YEAR
#include <cstdio>
#include <cstdlib>
#include <string>

#include "almanac.h"
#include "civil.h"
#include "days_expected.h"
#include "notes_expected.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ics_expected YEAR\n");
        return 2;
    }
    static const char* const rokuyo[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};
    const int y = std::atoi(argv[1]);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= month_length(y, m); ++d) {
            std::string summary = rokuyo[almanac::expected_code(y, m, d)];
            for (const std::string& part : {expected::day_off(y, m, d), notes::senjitsu(y, m, d)})
                if (!part.empty()) summary += " " + part;
            std::string description = "旧暦 " + almanac::date_text(almanac::old_date_of(y, m, d)) + "\\n" + expected::era_text(y, m, d);
            if (const std::string term = almanac::term_on(y, m, d); !term.empty()) description += "\\n二十四節気 " + term;
            if (const std::string seasonal = notes::zassetsu(y, m, d); !seasonal.empty()) description += "\\n雑節 " + seasonal;
            std::printf("%d\t%s\t%s\n", expected::key(y, m, d), summary.c_str(), description.c_str());
        }
    return 0;
}
