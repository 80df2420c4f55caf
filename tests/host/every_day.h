// The sweep the wide build's day cases share: a script of tests/hsp/ that
// prints every day of the range, run in every setup and held to the tests'
// own answers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "civil.h"
#include "scripts.h"
#include "setups.h"

// Runs a script of tests/hsp/ that prints a line a year 1873 to 2100, "Y"
// and an entry a day, then "stat errors N", in every setup, and holds each
// line to the entries `entry` gives; then hands each setup's lines to
// `also`, for what else a case checks in them.
inline void expect_every_day(const char* name, const std::function<std::string(int, int, int)>& entry,
                             const std::function<void(const setup&, const std::vector<std::string>&)>& also = {}) {
    std::vector<std::string> expected;
    for (int y = 1873; y <= 2100; ++y) {
        std::string line = std::to_string(y);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= month_length(y, m); ++d) {
                line += ' ';
                line += entry(y, m, d);
            }
        expected.push_back(line);
    }
    const std::vector<run_result> results = run_everywhere(script(name), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        const setup& how = setups[i];
        EXPECT_RAN_CLEANLY(results[i], how);
        const std::vector<std::string> lines = lines_of(output_in_utf8(how, results[i]));
        ASSERT_EQ(lines.size(), 1u + (2100 - 1873 + 1)) << how.name << "\n" << lines_of(results[i].out).back();
        for (int y = 1873; y <= 2100; ++y) ASSERT_EQ(lines[y - 1873], expected[y - 1873]) << how.name;
        EXPECT_EQ(lines.back(), "stat errors 0") << how.name;
        if (also) also(how, lines);
    }
}

