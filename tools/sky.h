// The hours of the sky for the tools (tolvik-host): each day's solar term
// time, phase of the Moon with its time, and the Moon's age at noon JST,
// from generated/sky_moments.h, read once into a map of days.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "civil.h"
#include "sky_moments.h"
#include "solarterms.h"

namespace sky {

struct day_moments {
    std::string term_time;            // "HH:MM" on a term's day, else ""
    std::string phase, phase_time;    // "新月" … "下弦" and "HH:MM" on a phase's day
};

class table {
public:
    table() {
        auto minute = [](int y, int m, int d, std::string_view hhmm) {
            return static_cast<long>(days_from_civil(y, m, d)) * 1440 + std::stoi(std::string(hhmm.substr(0, 2))) * 60 +
                   std::stoi(std::string(hhmm.substr(3, 2)));
        };
        const std::string_view before = new_moon_before_first;
        new_moons_.push_back(minute(std::stoi(std::string(before.substr(0, 4))), std::stoi(std::string(before.substr(5, 2))),
                                    std::stoi(std::string(before.substr(8, 2))), before.substr(11)));
        for (int y = sky_moments_first_year; y <= sky_moments_last_year; ++y) {
            const std::string_view times = solar_term_times[y - sky_moments_first_year], days = solar_term_days[y - solar_terms_first_year];
            for (std::size_t k = 0; k < 24; ++k) {
                const std::string_view day = days.substr(5 + 6 * k, 5);
                days_[key(y, std::stoi(std::string(day.substr(0, 2))), std::stoi(std::string(day.substr(3, 2))))].term_time =
                    std::string(times.substr(5 + 6 * k, 5));
            }
            const std::string_view phases = moon_phases[y - sky_moments_first_year];
            // Each phase: "MM-DD HH:MM NAME", NAME two characters of three bytes.
            for (std::size_t at = 5; at + 18 <= phases.size(); at += 19) {
                const int m = std::stoi(std::string(phases.substr(at, 2))), d = std::stoi(std::string(phases.substr(at + 3, 2)));
                day_moments& dm = days_[key(y, m, d)];
                dm.phase_time = std::string(phases.substr(at + 6, 5));
                dm.phase = std::string(phases.substr(at + 12, 6));
                if (dm.phase == "新月") new_moons_.push_back(minute(y, m, d, dm.phase_time));
            }
        }
        for (std::string_view moment : new_moons_in_noon_minute)
            if (moment.substr(11) > "12:00:00")
                after_noon_.insert(minute(std::stoi(std::string(moment.substr(0, 4))), std::stoi(std::string(moment.substr(5, 2))),
                                          std::stoi(std::string(moment.substr(8, 2))), "12:00"));
    }

    // The day's moments (empty ones on a day with none).
    day_moments of(int y, int m, int d) const {
        const auto it = days_.find(key(y, m, d));
        return it == days_.end() ? day_moments{} : it->second;
    }

    // The Moon's age at noon JST, "0.4": the days from the minute of the
    // last new moon whose moment is at or before 12:00:00, to one decimal,
    // rounded half up (sky_moments.h's rule).
    std::string age(int y, int m, int d) const {
        const long noon = static_cast<long>(days_from_civil(y, m, d)) * 1440 + 720;
        auto next = std::upper_bound(new_moons_.begin(), new_moons_.end(), noon);
        if (next[-1] == noon && after_noon_.count(noon)) --next;  // in the noon minute, after 12:00:00
        const long last = next[-1];
        const long tenths = ((noon - last) * 10 + 720) / 1440;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }

private:
    static int key(int y, int m, int d) { return y * 10000 + m * 100 + d; }
    std::map<int, day_moments> days_;
    std::vector<long> new_moons_;
    std::set<long> after_noon_;  // the new moons of minute 12:00 whose moment is after noon
};

inline const table& moments() {
    static const table t;
    return t;
}

}  // namespace sky
