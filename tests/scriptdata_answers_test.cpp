// The script form's table, release/tolvikdata.as, read back as tolvik.as
// reads it, answers as the wide module does at every position of every
// month (the fillers of days 29 to 31 too): so a fault of its generator
// that the rerun test cannot see (the generator and the file agreeing on a
// wrong table) fails here, without the HSP host.
// Usage: scriptdata_answers_test PATH-OF-TOLVIKDATA.AS
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "hspdllh4.h"
#include "tolvikget.h"

namespace {

std::string table_path;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The wide module's code (0 to 5) at a position, as a host asks for it; -1
// when it answers no name.
int module_code(int y, int m, int d) {
    char buffer[8] = {};
    hostvar var{};
    var.data = buffer;
    if (call_as_host(getroku, &var, y, m, d) != 0) return -1;
    for (int code = 0; code < 6; ++code)
        if (std::string_view(buffer) == dayname[code]) return code;
    return -1;
}

// The buffer tolvik_fill makes: each line `tolvik_months YEAR, "BYTES"`
// poked where the macro tolvik_months pokes it. tolvik.as reads it only
// through the file's macros, which must be the ones this reading mirrors.
class ScriptTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string text = read_file(table_path);
        ASSERT_FALSE(text.empty()) << table_path;
        for (const char* macro : {
                 "#const tolvik_first_year 1873\n", "#const tolvik_last_year 2100\n",
                 "#define ctype tolvik_month_of(%1, %2) tolvik_rows((%1) * 12 + (%2))\n",
                 "#define ctype tolvik_code_at(%1, %2) ((((%1) >> (((((%1) >> 24) <= (%2) + 58) + ((%2) > 30)) * 8)) & 255) + (%2))\n",
                 "#const tolvik_code_limit 85\n",
                 "#define tolvik_months(%1, %2) poke tolvik_rows, (%1) * 48 + 4, %2\n",
                 "\tdim tolvik_rows, tolvik_last_year * 12 + 13 + 1\n"})
            ASSERT_NE(text.find(macro), std::string::npos) << "the table's layout changed: " << macro;
        rows.assign((2100 * 12 + 13 + 1) * 4, '\0');
        const std::regex line("\ttolvik_months (\\d+), \"([^\"]*)\"\n");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
            const int year = std::stoi((*it)[1]);
            const std::string bytes = (*it)[2];
            ASSERT_EQ(bytes.size(), 48u) << year;
            years.push_back(year);
            rows.replace(static_cast<std::size_t>(year) * 48 + 4, bytes.size(), bytes);
        }
    }

    // tolvik_month_of and tolvik_code_at, as the script form evaluates them:
    // the table an array of ints, each four bytes little-endian.
    static int code_at(int y, int m, int d) {
        const std::size_t at = (static_cast<std::size_t>(y) * 12 + static_cast<std::size_t>(m)) * 4;
        std::int32_t row = 0;
        for (int i = 3; i >= 0; --i) row = row << 8 | static_cast<unsigned char>(rows.at(at + i));
        return ((row >> ((((row >> 24) <= d + 58) + (d > 30)) * 8)) & 255) + d;
    }

    static std::string rows;
    static std::vector<int> years;
};
std::string ScriptTable::rows;
std::vector<int> ScriptTable::years;

TEST_F(ScriptTable, HoldsEveryYearOfTheRangeOnceInOrder) {
    std::vector<int> expected;
    for (int y = first_year; y <= last_year; ++y) expected.push_back(y);
    EXPECT_EQ(years, expected);
}

TEST_F(ScriptTable, AnswersAsTheWideModuleAtEveryPosition) {
    int wrong = 0;
    for (int y = first_year; y <= last_year; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                const int value = code_at(y, m, d);
                ASSERT_GE(value, 49) << y << "-" << m << "-" << d;
                ASSERT_LT(value, 85) << y << "-" << m << "-" << d << ": past tolvik_names";
                if (value % 6 != module_code(y, m, d) && ++wrong <= 10)
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": the table gives " << value % 6 << ", the module "
                                  << module_code(y, m, d);
            }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scriptdata_answers_test PATH-OF-TOLVIKDATA.AS\n");
        return 2;
    }
    table_path = argv[1];
    return RUN_ALL_TESTS();
}
