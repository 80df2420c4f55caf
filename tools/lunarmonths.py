#!/usr/bin/python3
"""Computes the first days of the Japanese lunisolar months from 1873 to 2100,
with each month's number and whether it is a leap month, the days of
the 24 solar terms of those years, and the days of the Sun's other
longitudes the almanac's seasonal days (雑節) take, with the half day of
each equinox, from an ephemeris (Debian's python3-ephem), and writes them in
the almanac form tolvik is built from: the months to
generated/lunarmonths_wide.h, the terms to generated/solarterms.h, the other
longitudes to generated/sun_events.h, the terms' and the Moon's principal
phases' minutes to generated/sky_moments.h.

Usage: tools/lunarmonths.py [MONTHS-OUTPUT [TERMS-OUTPUT [EVENTS-OUTPUT [MOMENTS-OUTPUT]]]]
       (default: generated/lunarmonths_wide.h generated/solarterms.h generated/sun_events.h generated/sky_moments.h)

The rules, as modern almanacs use them:
- Days are counted in Japan Standard Time (UTC+9). A month starts on the JST
  date of its new moon and ends the day before the next one starts.
- The principal terms are the moments the Sun's apparent geocentric longitude
  of date reaches a multiple of 30 degrees. A month holds a term when the
  term's JST date falls in it.
- The months that hold the winter solstice (270), the spring equinox (0), the
  summer solstice (90) and the autumn equinox (180) are months 11, 2, 5 and 8:
  the anchors. Between two anchors lie the months their numbers need, or one
  more; then the first month between them that holds no term is a leap month
  and repeats the number before it.
- Where two anchors conflict (fewer months between them than their numbers
  need, or two more), the winter solstice holds and the other anchor is
  dropped (2033: the leap month follows month 11).
- The 24 solar terms are the moments the same longitude reaches a multiple
  of 15 degrees; each is given as its JST date. Every Gregorian month holds
  two of them (checked).
- The other longitudes (297, 27, 80, 100, 117 and 207 degrees: the days
  土用入り, 入梅 and 半夏生 fall on) likewise, as JST dates; and for the
  spring and autumn equinox whether its moment is before noon JST (the
  tie of 社日).

- The Moon's principal phases are the moments the Moon's apparent
  geocentric ecliptic longitude less the Sun's reaches 0 (新月), 90 (上弦),
  180 (満月) and 270 degrees (下弦), as ephem's phase functions find them
  (its new moons are the months' first days above).
- A moment's time is its JST minute, rounded to the nearest (05:49:59 is
  05:50), except that one in a day's last half minute stays 23:59, so that
  its date does not change.

It prints every new moon and every solar term within two minutes of
midnight JST: there the date depends on the ephemeris and, years ahead, on
Delta T, and another almanac may give the other day. The terms' close calls
are listed in generated/solarterms.h too.
"""
import bisect
import datetime
import math
import sys

import ephem

FIRST_YEAR, LAST_YEAR = 1873, 2100
JST = 9 * ephem.hour
CLOSE = 2 * ephem.minute
ANCHORS = {270: 11, 0: 2, 90: 5, 180: 8}
# The solar terms in the order of a Gregorian year, from the Sun at 285
# degrees (early January) by 15 degrees to 270 (late December).
# The other longitudes the seasonal days take, in the order of a year, with
# their days' names.
EVENTS = [(297, "冬の土用入り"), (27, "春の土用入り"), (80, "入梅"), (100, "半夏生"), (117, "夏の土用入り"),
          (207, "秋の土用入り")]
TERM_NAMES = ["小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至",
              "小暑", "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"]


class Unexpected(Exception):
    pass


def jst_date(t):
    return ephem.Date(t + JST).datetime().date()


def jst_text(t):
    return ephem.Date(t + JST).datetime().strftime("%Y-%m-%d %H:%M:%S JST")


def sun_longitude(t):
    """The Sun's apparent geocentric ecliptic longitude of date at t, degrees."""
    sun = ephem.Sun()
    sun.compute(t, epoch=t)
    ecliptic = ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=t), epoch=t)
    return math.degrees(ecliptic.lon) % 360


def off_by(t, angle):
    """How far past angle the Sun is at t, in degrees, within (-180, 180]."""
    d = (sun_longitude(t) - angle) % 360
    return d - 360 if d > 180 else d


def term_time(angle, guess):
    """The moment near guess (within about 10 days) the Sun reaches angle."""
    t = guess
    for _ in range(50):
        step = off_by(t, angle) / 0.9856  # degrees per day, about
        t -= step
        if abs(step) < 1e-7:
            return ephem.Date(t)
    raise Unexpected(f"no convergence for {angle} near {ephem.Date(guess)}")


def new_moons(start, end):
    t = ephem.next_new_moon(start)
    moons = []
    while t < end:
        moons.append(t)
        t = ephem.next_new_moon(t + 1)
    return moons


def terms_every(step, start, end):
    """(time, angle) of every moment from start to end the Sun reaches a
    multiple of step degrees."""
    angle = (math.floor(sun_longitude(start) / step) + 1) * step % 360
    t = term_time(angle, start + (angle - sun_longitude(start)) % 360 / 0.9856)
    terms = []
    while t < end:
        terms.append((t, angle))
        angle = (angle + step) % 360
        t = term_time(angle, t + step * 365.2422 / 360)
    return terms


def principal_terms(start, end):
    """(time, angle) of every principal term from start to end."""
    return terms_every(30, start, end)


def close_to_midnight(t):
    """Whether t lies within CLOSE of midnight JST."""
    off = (ephem.Date(t + JST) + 0.5) % 1  # days past midnight JST (ephem dates count from noon)
    return min(off, 1 - off) < CLOSE


def jst_minute(t):
    """The JST time of t as the almanac prints it, "HH:MM": rounded to the
    nearest minute, but 23:59 in a day's last half minute."""
    moment = ephem.Date(t + JST).datetime()
    seconds = moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6
    minutes = min(int((seconds + 30) // 60), 24 * 60 - 1)
    return f"{minutes // 60:02d}:{minutes % 60:02d}"


def jst_second(t):
    """The JST moment of t, "YYYY-MM-DD HH:MM:SS", rounded to the nearest second."""
    return (ephem.Date(t + JST).datetime() + datetime.timedelta(microseconds=500000)).strftime("%Y-%m-%d %H:%M:%S")


PHASES = [(ephem.next_new_moon, "新月"), (ephem.next_first_quarter_moon, "上弦"), (ephem.next_full_moon, "満月"),
          (ephem.next_last_quarter_moon, "下弦")]


def moon_phases(start, end):
    """(time, name) of every principal phase of the Moon from start to end,
    in order; checks that they come in turn."""
    phases = []
    for find, name in PHASES:
        t = find(start)
        while t < end:
            phases.append((t, name))
            t = find(t + 1)
    phases.sort()
    names = [name for _, name in PHASES]
    for (_, a), (_, b) in zip(phases, phases[1:]):
        if names.index(b) != (names.index(a) + 1) % 4:
            raise Unexpected(f"{b} after {a}")
    return phases


def solar_term_years(start, end):
    """{year: [the JST date of each of its 24 terms, in TERM_NAMES' order]}
    for FIRST_YEAR to LAST_YEAR, its terms' times as {year: [time]}, and the
    terms close to midnight as (name, time); checks that each Gregorian month
    holds two terms."""
    years = {}
    times = {}
    close = []
    for t, angle in terms_every(15, start, end):
        day = jst_date(t)
        if FIRST_YEAR <= day.year <= LAST_YEAR:
            name = TERM_NAMES[(angle - 285) % 360 // 15]
            years.setdefault(day.year, []).append((day, name))
            times.setdefault(day.year, []).append(t)
            if close_to_midnight(t):
                close.append((name, t))
    for year, terms in years.items():
        if [name for _, name in terms] != TERM_NAMES:
            raise Unexpected(f"the terms of {year} are not the 24 in order")
        if [day.month for day, _ in terms] != [m for m in range(1, 13) for _ in (0, 1)]:
            raise Unexpected(f"a month of {year} does not hold two terms")
    return {year: [day for day, _ in terms] for year, terms in years.items()}, times, close


def close_to_noon(t):
    """Whether t lies within CLOSE of noon JST."""
    off = (ephem.Date(t + JST)) % 1  # days past noon JST
    return min(off, 1 - off) < CLOSE


def event_years():
    """{year: ([the JST date of each longitude of EVENTS, in order], [for the
    spring and autumn equinox, whether it falls before noon JST])} for
    FIRST_YEAR to LAST_YEAR, and the events close to midnight (and the
    equinoxes close to noon) as (name, time)."""
    years = {}
    close = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        equinox = ephem.Date(f"{year}/3/20")  # about; the Sun at 0 degrees
        def moment(angle):
            return term_time(angle, equinox + (angle if angle < 285 else angle - 360) * 365.2422 / 360)
        days = []
        for angle, name in EVENTS:
            t = moment(angle)
            days.append(jst_date(t))
            if close_to_midnight(t):
                close.append((name, t))
        mornings = []
        for angle, name in ((0, "春分"), (180, "秋分")):
            t = moment(angle)
            mornings.append(ephem.Date(t + JST).datetime().hour < 12)
            if close_to_noon(t):
                close.append((name, t))
        if any(day.year != year for day in days) or days != sorted(days):
            raise Unexpected(f"the other longitudes of {year} are not the {len(EVENTS)} in order")
        years[year] = (days, mornings)
    return years, close


def check_against_equinoxes(terms):
    """The terms at 0, 90, 180 and 270 must agree with ephem's own equinoxes
    and solstices (found from right ascension) to within a minute."""
    for t, angle in terms:
        if angle % 90 == 0:
            find = ephem.next_equinox if angle % 180 == 0 else ephem.next_solstice
            other = find(t - 5)
            if abs(other - t) > ephem.minute:
                raise Unexpected(f"term {angle} at {ephem.Date(t)} but ephem says {other}")


def month_of(starts, day):
    """The index of the month that holds the JST date day: the last start on
    or before it (starts[i+1] ends month i), or None outside them all."""
    i = bisect.bisect_right(starts, day) - 1
    return i if 0 <= i < len(starts) - 1 else None


def number_months(starts, terms):
    """The month numbers (1-12) and leap flags of the months starting at the
    JST dates starts[0..n-2] (starts[i+1] ends month i)."""
    count = len(starts) - 1
    holds = [[] for _ in range(count)]
    anchors = []
    for t, angle in terms:
        i = month_of(starts, jst_date(t))
        if i is not None:
            holds[i].append(angle)
            if angle in ANCHORS:
                anchors.append((i, ANCHORS[angle]))

    def extra(a, b):
        return (b[0] - a[0]) - (b[1] - a[1]) % 12

    # Conflicts: the winter solstice holds, the other anchor goes.
    conflicts = []
    k = 0
    while k + 1 < len(anchors):
        a, b = anchors[k], anchors[k + 1]
        if extra(a, b) in (0, 1):
            k += 1
            continue
        if b[1] == 11:
            drop = a
        elif a[1] == 11:
            drop = b
        else:
            raise Unexpected(f"anchors {a} and {b} conflict and neither is the winter solstice")
        conflicts.append((starts[drop[0]], drop[1]))
        anchors.remove(drop)
        k = max(k - 1, 0)

    number = [None] * count
    leap = [False] * count
    for a, b in zip(anchors, anchors[1:]):
        leap_at = None
        if extra(a, b) == 1:
            leap_at = next((i for i in range(a[0] + 1, b[0]) if not holds[i]), None)
            if leap_at is None:
                raise Unexpected(f"a leap between months {starts[a[0]]} and {starts[b[0]]} but no month without a term")
        n = a[1]
        for i in range(a[0], b[0]):
            if i == leap_at:
                leap[i] = True
            elif i != a[0]:
                n = n % 12 + 1
            number[i] = n
        if n % 12 + 1 != b[1]:
            raise Unexpected(f"months from {starts[a[0]]} do not reach {b[1]}")
    return number, leap, conflicts


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "generated/lunarmonths_wide.h"
    terms_output = sys.argv[2] if len(sys.argv) > 2 else "generated/solarterms.h"
    events_output = sys.argv[3] if len(sys.argv) > 3 else "generated/sun_events.h"
    moments_output = sys.argv[4] if len(sys.argv) > 4 else "generated/sky_moments.h"
    begin, end = ephem.Date(f"{FIRST_YEAR - 1}/6/1"), ephem.Date(f"{LAST_YEAR + 1}/6/1")
    moons = new_moons(begin, end)
    terms = principal_terms(begin - 40, end + 40)
    check_against_equinoxes(terms)
    starts = [jst_date(t) for t in moons]
    number, leap, conflicts = number_months(starts, terms)

    first = datetime.date(FIRST_YEAR, 1, 1)
    covering = month_of(starts, first)
    if covering is None or number[covering] is None:
        raise Unexpected("the month of the first day covered has no number")
    if leap[covering]:
        raise Unexpected("the month of the first day covered is a leap month")
    lines = {}
    months = leaps = 0
    for i in range(len(starts) - 1):
        if not FIRST_YEAR <= starts[i].year <= LAST_YEAR:
            continue
        if number[i] is None:
            raise Unexpected(f"month {starts[i]} has no number")
        months += 1
        leaps += leap[i]
        lines.setdefault(starts[i].year, []).append(f"{starts[i]:%m-%d}:{'L' if leap[i] else ''}{number[i]}")

    print(f"{months} month starts, {leaps} leap months, {FIRST_YEAR} to {LAST_YEAR}")
    for day, n in conflicts:
        print(f"anchors in conflict: the month from {day} is not month {n}; the winter solstice holds")
    for i in range(len(starts) - 1):
        if leap[i] and FIRST_YEAR <= starts[i].year <= LAST_YEAR and number[i] in (11, 12, 1):
            print(f"leap month {number[i]} from {starts[i]}")
    for t in moons:
        if close_to_midnight(t) and FIRST_YEAR <= jst_date(t).year <= LAST_YEAR:
            print(f"close call: new moon at {jst_text(t)}")
    term_days, term_times, close_terms = solar_term_years(begin, end)
    for name, t in close_terms:
        print(f"close call: {name} at {jst_text(t)}")
    events, close_events = event_years()
    for name, t in close_events:
        print(f"close call: {name} at {jst_text(t)}")
    all_phases = moon_phases(begin, end)
    phases = [(t, name) for t, name in all_phases if FIRST_YEAR <= jst_date(t).year <= LAST_YEAR]
    before = [t for t, name in all_phases if name == "新月" and jst_date(t).year < FIRST_YEAR][-1]
    if [jst_date(t) for t, name in phases if name == "新月"] != [d for d in starts if FIRST_YEAR <= d.year <= LAST_YEAR]:
        raise Unexpected("the new moons are not the months' first days")
    close_phases = [(name, t) for t, name in phases if close_to_midnight(t)]
    noon_minute = [t for t, name in phases if name == "新月" and jst_minute(t) == "12:00"]
    for name, t in close_phases:
        print(f"close call: {name} at {jst_text(t)}")

    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEADER.format(script="tools/lunarmonths.py", first=FIRST_YEAR, last=LAST_YEAR,
                              day=(first - starts[covering]).days + 1, month=number[covering]))
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            f.write(f'    "{year} {" ".join(lines[year])}",\n')
        f.write("};\n\n#endif  // RC_INVOKED\n")
    with open(terms_output, "w", encoding="utf-8", newline="\n") as f:
        close = "".join(f"//   {name} {jst_text(t)}\n" for name, t in close_terms)
        f.write(TERMS_HEADER.format(script="tools/lunarmonths.py", first=FIRST_YEAR, last=LAST_YEAR, close=close,
                                    names=", ".join(f'"{n}"' for n in TERM_NAMES)))
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            f.write(f'    "{year} {" ".join(f"{day:%m-%d}" for day in term_days[year])}",\n')
        f.write("};\n")
    with open(events_output, "w", encoding="utf-8", newline="\n") as f:
        close = "".join(f"//   {name} {jst_text(t)}\n" for name, t in close_events)
        f.write(EVENTS_HEADER.format(script="tools/lunarmonths.py", first=FIRST_YEAR, last=LAST_YEAR, close=close,
                                     angles=", ".join(str(a) for a, _ in EVENTS)))
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            days, mornings = events[year]
            f.write(f'    "{year} {" ".join(f"{day:%m-%d}" for day in days)} {" ".join("am" if m else "pm" for m in mornings)}",\n')
        f.write("};\n")
    with open(moments_output, "w", encoding="utf-8", newline="\n") as f:
        close = "".join(f"//   {name} {jst_text(t)}\n" for name, t in close_terms + close_phases)
        near = "".join(f'    "{jst_date(t):%Y-%m-%d} {name}",\n' for name, t in close_terms + close_phases)
        noon = "".join(f'    "{jst_second(t)}",\n' for t in noon_minute)
        f.write(MOMENTS_HEADER.format(script="tools/lunarmonths.py", first=FIRST_YEAR, last=LAST_YEAR, close=close,
                                      before=f"{jst_date(before):%Y-%m-%d} {jst_minute(before)}", near=near, noon=noon))
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            f.write(f'    "{year} {" ".join(jst_minute(t) for t in term_times[year])}",\n')
        f.write("};\n\n// One text per year from " + f"{FIRST_YEAR} to {LAST_YEAR}" + ": the year, then \"MM-DD HH:MM NAME\" for each principal\n"
                "// phase of the Moon whose JST date falls in it, in order: its date and\n"
                "// minute, and 新月, 上弦, 満月 or 下弦 (the 新月 are the lunisolar months'\n"
                "// first days of lunarmonths_wide.h).\ninline constexpr std::string_view moon_phases[] = {\n")
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            entries = [f"{jst_date(t):%m-%d} {jst_minute(t)} {name}" for t, name in phases if jst_date(t).year == year]
            f.write(f'    "{year} {" ".join(entries)}",\n')
        f.write("};\n")


HEADER = """\
// The calendar facts of tolvik's wide module, in the form an almanac prints
// them: computed by {script} from an ephemeris, not edited by hand.
// Rerun it after changing it; a test checks that the output is unchanged.
#pragma once

// The years covered, the wide module's range; as macros too, for its
// version block (tolvik.rc), which reads nothing else of this file.
#define TOLVIK_ALMANAC_FIRST_YEAR {first}
#define TOLVIK_ALMANAC_LAST_YEAR {last}
#ifndef RC_INVOKED

#include <string_view>

inline constexpr int first_year = TOLVIK_ALMANAC_FIRST_YEAR;
inline constexpr int last_year = TOLVIK_ALMANAC_LAST_YEAR;

// The first day covered, 1 January {first}, is day {day} of lunisolar month
// {month} (not a leap month).
inline constexpr int first_covered_month = {month};
inline constexpr int first_covered_day = {day};

// The first days of the months of the Japanese lunisolar calendar (days
// counted in Japan Standard Time), one text per year from {first} to {last}: the
// year, then "MM-DD:m" for each first day, m the number of the lunisolar
// month that starts there, "Lm" for a leap month (閏月), which carries the
// number of the month before it.
inline constexpr std::string_view lunar_month_starts[] = {{
"""

TERMS_HEADER = """\
// The 24 solar terms (二十四節気) of {first} to {last}, as an almanac prints
// them: computed by {script} from an ephemeris, not edited by hand.
// Rerun it after changing it; a test checks that the output is unchanged.
#pragma once

#include <string_view>

inline constexpr int solar_terms_first_year = {first};
inline constexpr int solar_terms_last_year = {last};

// The terms' names (UTF-8), in the order of a year: from the Sun at 285
// degrees (小寒, early January) by 15 degrees to 270 (冬至, late December).
// Each Gregorian month holds two, terms 2(m - 1) and 2(m - 1) + 1 of month m.
inline constexpr std::string_view solar_term_names[24] = {{{names}}};

// One text per year from {first} to {last}: the year, then "MM-DD" for each
// term in that order: the date, in Japan Standard Time, of the moment the
// Sun's apparent geocentric ecliptic longitude of date reaches the term's
// multiple of 15 degrees. These fall within two minutes of midnight, where
// another almanac may print the other day:
{close}inline constexpr std::string_view solar_term_days[] = {{
"""

EVENTS_HEADER = """\
// The days of {first} to {last} on which the Sun reaches the longitudes
// the almanac's seasonal days (雑節) take, and the half day of each
// equinox, as an almanac prints them: computed by {script} from an
// ephemeris, not edited by hand. Rerun it after changing it; a test checks
// that the output is unchanged.
#pragma once

#include <string_view>

inline constexpr int sun_events_first_year = {first};
inline constexpr int sun_events_last_year = {last};

// The longitudes, in degrees, in the order of a year: 冬の土用入り (297),
// 春の土用入り (27), 入梅 (80), 半夏生 (100), 夏の土用入り (117) and
// 秋の土用入り (207).
inline constexpr int sun_event_longitudes[] = {{{angles}}};

// One text per year from {first} to {last}: the year, then "MM-DD" for each
// longitude in that order, the date in Japan Standard Time of the moment the
// Sun's apparent geocentric ecliptic longitude of date reaches it; then "am"
// or "pm" for the spring and for the autumn equinox: its moment before noon
// JST or from noon on. These fall within two minutes of midnight (an
// equinox of noon), where another almanac may give the other day (half):
{close}inline constexpr std::string_view sun_event_days[] = {{
"""

MOMENTS_HEADER = """\
// The moments of the sky of {first} to {last} to the minute, as the national
// almanac prints them (JST, rounded to the nearest minute; a moment in a
// day's last half minute stays 23:59): the 24 solar terms and the Moon's
// principal phases, computed by {script} from an ephemeris, not edited by
// hand. Rerun it after changing it; a test checks that the output is
// unchanged. Ephemerides differ by up to about 70 seconds; these fall within
// two minutes of midnight, where another almanac may give the other day:
{close}#pragma once

#include <string_view>

inline constexpr int sky_moments_first_year = {first};
inline constexpr int sky_moments_last_year = {last};

// The moments above, within two minutes of midnight, "YYYY-MM-DD NAME" (the
// JST date): the manual lists them.
inline constexpr std::string_view near_midnight[] = {{
{near}}};

// The last new moon before 1 January {first}, "YYYY-MM-DD HH:MM": the moon's
// age on the first days counts from it.
inline constexpr std::string_view new_moon_before_first = "{before}";

// The Moon's age at noon JST counts the days from the last new moon whose
// moment is at or before 12:00:00, from that new moon's minute. The minute
// tells which side of noon a new moon lies on, but for those whose minute
// is 12:00 itself: these, "YYYY-MM-DD HH:MM:SS" (the moment to the second),
// tell it by their seconds; one after 12:00:00 starts the next day's age.
inline constexpr std::string_view new_moons_in_noon_minute[] = {{
{noon}}};

// One text per year from {first} to {last}: the year, then "HH:MM" for each of
// its 24 solar terms in the order of solar_term_names (solarterms.h, which
// gives their days).
inline constexpr std::string_view solar_term_times[] = {{
"""

if __name__ == "__main__":
    try:
        main()
    except Unexpected as e:
        sys.exit(f"lunarmonths.py: {e}")
