// The tests' own run of the ephemeris for the real host's cases:
// tests/sunmoon_expected.txt (sunmoon_reference.py writes it; sunmoon_test
// holds it to the reference), every day of 2021 at Tokyo and at Wakkanai.
#pragma once

#include <cstdio>
#include <map>
#include <sstream>
#include <istream>
#include <string>

#include "setups.h"
#include "text.h"

// The reference's line of a day: "PLACE Y-M-D" and five "HH:MM" or "-",
// each perhaps with "~" (a close call), then the lit fraction.
struct reference_day {
    std::string times[5];
    bool close[5];
    double lit;
};

// The rest of a reference line, after its place and date.
inline reference_day parsed_reference(std::istream& in) {
    reference_day r{};
    for (int k = 0; k < 5; ++k) {
        in >> r.times[k];
        r.close[k] = !r.times[k].empty() && r.times[k].back() == '~';
        if (r.close[k]) r.times[k].pop_back();
    }
    in >> r.lit;
    return r;
}

// Every day of the file, by "PLACE Y-M-D".
inline std::map<std::string, reference_day> sunmoon_reference() {
    std::map<std::string, reference_day> days;
    std::istringstream in(read_file(source_dir / "tests" / "sunmoon_expected.txt"));
    std::string place, date;
    while (in >> place >> date) days[place + " " + date] = parsed_reference(in);
    return days;
}

// "HH:MM" as minutes of the day.
inline int minutes_of(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

// The tide name of an old-calendar day (1 to 30), as the hydrographic
// office's rule of thumb gives it, run by run.
inline std::string tide_of(int old_day) {
    static const std::pair<int, const char*> runs[] = {{2, "大潮"},  {6, "中潮"},  {9, "小潮"},  {10, "長潮"}, {11, "若潮"},
                                                       {13, "中潮"}, {17, "大潮"}, {21, "中潮"}, {24, "小潮"}, {25, "長潮"},
                                                       {26, "若潮"}, {28, "中潮"}, {30, "大潮"}};
    for (const auto& [last, name] : runs)
        if (old_day <= last) return name;
    return "?";
}

// The line of one day at Tokyo (sunmoon_reference.py --day), as the
// expectations file writes it.
inline reference_day sunmoon_reference_on(int y, int m, int d) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", y, m, d);
    const std::string command = "/usr/bin/python3 '" + (source_dir / "tests" / "sunmoon_reference.py").string() + "' --day " + date;
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
    }
    std::istringstream in(out);
    std::string place, day;
    in >> place >> day;
    return parsed_reference(in);
}
