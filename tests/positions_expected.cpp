// What armv6_run prints for a module of this build's range, worked out from
// the tests' almanac: for each year from 1870 to 2105, "YYYY " and for each
// month 1 to 12 and day 1 to 31 the code 0 to 5 (the filler for days a month
// lacks), or "-" for a year out of range.
#include <cstdio>

#include "almanac.h"

int main() {
    for (int y = 1870; y <= 2105; ++y) {
        std::printf("%d ", y);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                std::putchar(y < first_year || y > last_year ? '-' : '0' + almanac::expected_code(y, m, d));
        std::putchar('\n');
    }
    return 0;
}
