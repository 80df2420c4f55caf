// The month-row table: its format, the rows the almanac gives, and every code
// against the codes worked out apart from the table's own code.
#include <gtest/gtest.h>

#include <string>

#include "almanac.h"
#include "tolvikget.h"

namespace {

std::size_t entry(int y, int m) { return static_cast<std::size_t>((y - 1994) * 12 + (m - 1)); }

TEST(Monthtbl, HoldsTheRowsTheAlmanacGives) {
    const std::pair<std::size_t, std::string_view> rows[] = {
        {0, "1994,1,5012345012350123450123450123450"},    // restarts at 5 on 12 January
        {13, "1995,2,1234501234501234501234501234123"},   // filler from 1 to 3 March
        {53, "1998,6,4501234501234501234501245012345"},   // leap month from 24 June
        {219, "2012,4,0123450123450123450123450123450"},  // leap month after 30 days: no break
        {241, "2014,2,1234501234501234501234501234501"},  // plain filler despite 1 March
        {323, "2020,12,1234501234501245012345012345012"},
    };
    ASSERT_EQ(monthtbl.size(), 324u);
    for (const auto& [at, row] : rows) EXPECT_EQ(monthtbl[at], row) << at;
}

TEST(Monthtbl, EveryRowNamesItsMonthAndHas31Codes) {
    for (int y = 1994; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const monthrow row = monthtbl[entry(y, m)];
            EXPECT_EQ(row.size(), m < 10 ? 38u : 39u) << row;
            EXPECT_EQ(getfield(',', 1, row), std::string_view(numtostr(y))) << row;
            EXPECT_EQ(getfield(',', 2, row), std::string_view(numtostr(m))) << row;
            const std::string_view codes = getfield(',', 3, row);
            ASSERT_EQ(codes.size(), 31u) << row;
            EXPECT_EQ(codes.find_first_not_of("012345"), std::string_view::npos) << row;
        }
    }
}

TEST(Monthtbl, EveryCodeFollowsTheFirstDaysAndTheDailyRule) {
    for (int y = 1994; y <= 2020; ++y) {
        for (int m = 1; m <= 12; ++m) {
            std::string expected = std::to_string(y) + "," + std::to_string(m) + ",";
            for (int d = 1; d <= 31; ++d) expected += static_cast<char>('0' + almanac::expected_code(y, m, d));
            EXPECT_EQ(monthtbl[entry(y, m)], expected);
        }
    }
}

}  // namespace
