// The planner's answers of every day 1873 to 2100, worked out apart from
// tolvik.as's: the day number by the civil day count, the notes' codes from
// the notes' names (notes_expected.h), and the business days under a
// company's rules by walking the days one by one, the days off from the
// tests' own law (days_expected.h).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "civil.h"
#include "days_expected.h"
#include "notes_expected.h"

namespace planner {

inline constexpr int first_mjd = 5159, last_mjd = 88433;  // 1873-01-01, 2100-12-31

// The Modified Julian Day: 1858-11-17 is 0.
inline int mjd(int y, int m, int d) { return days_from_civil(y, m, d) + 40587; }
inline civil_date date_of(int n) { return civil_from_days(n - 40587); }

// The bits of names joined by blanks, name k of `table` being bit k.
inline int code_of(const std::string& names, const std::vector<std::string>& table) {
    int code = 0;
    std::size_t at = 0;
    while (at < names.size()) {
        std::size_t end = names.find(' ', at);
        if (end == std::string::npos) end = names.size();
        const std::string name = names.substr(at, end - at);
        for (std::size_t k = 0; k < table.size(); ++k)
            if (table[k] == name) code |= 1 << k;
        at = end + 1;
    }
    return code;
}

inline int senjitsu_code(int y, int m, int d) {
    static const std::vector<std::string> bits = {"天赦日", "一粒万倍日", "甲子の日", "己巳の日", "巳の日", "寅の日", "不成就日", "三隣亡"};
    return code_of(notes::senjitsu(y, m, d), bits);
}

inline int zassetsu_code(int y, int m, int d) {
    static const std::vector<std::string> bits = {"節分", "彼岸入り", "彼岸明け", "社日", "八十八夜", "入梅",
                                                  "半夏生", "土用入り", "土用明け", "土用の丑の日", "二百十日", "二百二十日"};
    return code_of(notes::zassetsu(y, m, d), bits);
}

// A company's rules, as eigyoubi_settei, eigyoubi_yasumi and
// eigyoubi_shukkin set them: the weekdays that rest (bit w, 0 Sunday), the
// days off, a yearly span (month * 100 + day, none when 0) and single days
// (as day numbers) closed or worked.
struct rules {
    int weekdays = 65;
    bool days_off = true;
    int from = 0, to = 0;
    std::set<int> closed, worked;
};

// Every day of the range under `r`, walked one by one.
class calendar {
public:
    explicit calendar(const rules& r) : business_(last_mjd - first_mjd + 1) {
        for (int y = 1873; y <= 2100; ++y) {
            const std::map<int, std::string> off = expected::days_off(y);
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= month_length(y, m); ++d) {
                    const int n = mjd(y, m, d), md = m * 100 + d;
                    bool rest = (r.weekdays >> expected::weekday(y, m, d)) & 1;
                    if (r.from != 0 && r.to != 0)
                        rest = rest || (r.from <= r.to ? md >= r.from && md <= r.to : md >= r.from || md <= r.to);
                    rest = rest || (r.days_off && off.count(expected::key(y, m, d)));
                    rest = rest || r.closed.count(n);
                    if (r.worked.count(n)) rest = false;
                    business_[n - first_mjd] = !rest;
                }
        }
    }

    bool business(int n) const { return business_[n - first_mjd]; }

    // The n-th business day after day `from` (before it when n < 0; `from`
    // itself when n is 0), or -1 when it falls outside the range.
    int workday(int from, int n) const {
        int at = from;
        for (int left = n < 0 ? -n : n; left > 0;) {
            at += n < 0 ? -1 : 1;
            if (at < first_mjd || at > last_mjd) return -1;
            left -= business(at);
        }
        return at;
    }

    // The business days from `a` to `b`, both counted; minus those from b to
    // a when b is earlier.
    int networkdays(int a, int b) const {
        if (b < a) return -networkdays(b, a);
        int count = 0;
        for (int n = a; n <= b; ++n) count += business(n);
        return count;
    }

    // The rest days in a row that hold day n, to the range's ends; 0 on a
    // business day.
    int run(int n) const {
        if (business(n)) return 0;
        int lo = n, hi = n;
        while (lo > first_mjd && !business(lo - 1)) --lo;
        while (hi < last_mjd && !business(hi + 1)) ++hi;
        return hi - lo + 1;
    }

private:
    std::vector<bool> business_;
};

// The company the tests use: Sundays only, the days off, 12/29 to 1/3, two
// closures and two days worked (a Saturday and a day off) in 2025–2027.
inline rules company() {
    rules r;
    r.weekdays = 1;
    r.from = 1229;
    r.to = 103;
    r.closed = {mjd(2026, 8, 13), mjd(2026, 11, 3)};  // a Thursday, and 文化の日 (a day off anyway)
    r.worked = {mjd(2026, 5, 4), mjd(2025, 12, 30)};  // みどりの日, and a day of the year's turn
    return r;
}

}  // namespace planner
