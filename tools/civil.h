// Gregorian day counts, for the host tool and the tests' own almanac (the
// module derives its table at compile time and needs none of these).
#pragma once

// Days since 1970-01-01 of the Gregorian date y-m-d (Howard Hinnant's
// days_from_civil); m 1 to 12, d 1 to 31, any year.
inline int days_from_civil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The Gregorian date {y, m, d} z days after 1970-01-01 (Hinnant's
// civil_from_days), any z: the inverse of days_from_civil.
struct civil_date {
    int y, m, d;
};
inline civil_date civil_from_days(int z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2), m, d};
}

// The weekday of the day z days after 1970-01-01 (Hinnant's
// weekday_from_days): 0 Sunday to 6 Saturday, for any z, before 1970 too.
inline int weekday_from_days(int z) { return z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6; }

// The number of days of month m (1 to 12) of year y: 28 to 31.
inline int month_length(int y, int m) {
    return days_from_civil(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - days_from_civil(y, m, 1);
}
