// The hours of the sky of every day 1873 to 2100, as the tests read
// generated/sky_moments.h apart from tolvik.as's tables: the time of the day's
// solar term, the day's phase of the Moon and its time, and the Moon's age
// at noon JST, from the last new moon at or before it, in tenths of a day
// rounded to the nearest.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "civil.h"
#include "sky_moments.h"
#include "solarterms.h"

namespace sky_expected {

// The fields of a year's line (after the year).
inline std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    for (std::size_t at = 5; at < line.size();) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        out.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

inline int key(int y, int m, int d) { return y * 10000 + m * 100 + d; }

struct phase {
    std::string name, time;
    long minute;  // minutes from 1970-01-01 00:00 JST
};

// Every term's time and every phase by its day, and the new moons' minutes.
struct moments {
    std::map<int, std::string> term_time;  // key -> "HH:MM"
    std::map<int, phase> phases;           // key -> the day's phase
    std::vector<long> new_moons;           // in order, the one before 1873 first

    moments() {
        auto minute_of = [](int y, int m, int d, const std::string& hhmm) {
            return static_cast<long>(days_from_civil(y, m, d)) * 1440 + std::stol(hhmm.substr(0, 2)) * 60 + std::stol(hhmm.substr(3, 2));
        };
        const std::string before(new_moon_before_first);
        new_moons.push_back(minute_of(std::stoi(before.substr(0, 4)), std::stoi(before.substr(5, 2)), std::stoi(before.substr(8, 2)),
                                      before.substr(11)));
        for (int y = 1873; y <= 2100; ++y) {
            const std::vector<std::string> times = fields(solar_term_times[y - 1873]), days = fields(solar_term_days[y - 1873]);
            for (std::size_t k = 0; k < 24; ++k)
                term_time[key(y, std::stoi(days[k].substr(0, 2)), std::stoi(days[k].substr(3, 2)))] = times[k];
            const std::vector<std::string> f = fields(moon_phases[y - 1873]);
            for (std::size_t i = 0; i + 2 < f.size(); i += 3) {
                const int m = std::stoi(f[i].substr(0, 2)), d = std::stoi(f[i].substr(3, 2));
                const long at = minute_of(y, m, d, f[i + 1]);
                phases[key(y, m, d)] = {f[i + 2], f[i + 1], at};
                if (f[i + 2] == "新月") new_moons.push_back(at);
            }
        }
    }

    std::string term(int y, int m, int d) const {
        const auto it = term_time.find(key(y, m, d));
        return it == term_time.end() ? "" : it->second;
    }
    std::string phase_name(int y, int m, int d) const {
        const auto it = phases.find(key(y, m, d));
        return it == phases.end() ? "" : it->second.name;
    }
    std::string phase_time(int y, int m, int d) const {
        const auto it = phases.find(key(y, m, d));
        return it == phases.end() ? "" : it->second.time;
    }
    // The age at noon in tenths of a day, rounded half up: from the minute
    // of the last new moon at or before 12:00:00, which a new moon of minute
    // 12:00 is by its seconds.
    int age_tenths(int y, int m, int d) const {
        const long noon = static_cast<long>(days_from_civil(y, m, d)) * 1440 + 720;
        auto after = std::upper_bound(new_moons.begin(), new_moons.end(), noon);
        if (after[-1] == noon && noon_seconds(noon) > 0) --after;
        const long last = after[-1];
        return static_cast<int>(((noon - last) * 10 + 720) / 1440);
    }
    // The seconds past 12:00:00 of a new moon of minute 12:00 (from -30 to 29).
    static int noon_seconds(long at) {
        for (std::string_view s : new_moons_in_noon_minute) {
            const std::string t(s);
            const long minute = static_cast<long>(days_from_civil(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)))) * 1440 + 720;
            if (minute == at) return (std::stoi(t.substr(11, 2)) - 12) * 3600 + std::stoi(t.substr(14, 2)) * 60 + std::stoi(t.substr(17, 2));
        }
        return 0;
    }
};

inline const moments& all() {
    static const moments m;
    return m;
}

// The age as strf("%.1f") prints it.
inline std::string age_text(int tenths) {
    std::string t = std::to_string(tenths / 10);
    t += '.';
    t += std::to_string(tenths % 10);
    return t;
}

}  // namespace sky_expected
