"""The computed almanac of the wide module (generated/lunarmonths_wide.h), the
solar terms (generated/solarterms.h), the Sun's other longitudes
(generated/sun_events.h) and the moments of the terms and the Moon's phases
(generated/sky_moments.h): the generator reproduces all four, the almanac agrees
with the standard module's, the terms are the 24 of each year, the other
longitudes fall in their months; every minute of the moments is the
ephemeris's moment, found here apart from the generator, rounded by the
almanac's rule, and the list of moments near midnight is complete.

Usage: /usr/bin/python3 almanac_test.py
"""
import datetime
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
WIDE = os.path.join(ROOT, "generated", "lunarmonths_wide.h")
STANDARD = os.path.join(ROOT, "facts", "lunarmonths.h")
TERMS = os.path.join(ROOT, "generated", "solarterms.h")
EVENTS = os.path.join(ROOT, "generated", "sun_events.h")
MOMENTS = os.path.join(ROOT, "generated", "sky_moments.h")


def year_lines(path):
    """{year: 'YYYY MM-DD:n ...'} of an almanac header (or 'YYYY MM-DD ...' of the terms')."""
    with open(path, encoding="utf-8") as f:
        return {int(m.group(1)[:4]): m.group(1) for m in re.finditer(r'^    "(\d{4} [^"]*)",$', f.read(), re.M)}


class ComputedAlmanac(unittest.TestCase):
    def test_generator_reproduces_the_headers(self):
        with tempfile.TemporaryDirectory() as tmp:
            months, terms = os.path.join(tmp, "lunarmonths_wide.h"), os.path.join(tmp, "solarterms.h")
            events, moments = os.path.join(tmp, "sun_events.h"), os.path.join(tmp, "sky_moments.h")
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "lunarmonths.py"), months, terms, events, moments],
                           check=True, stdout=subprocess.DEVNULL)
            for made, kept in ((months, WIDE), (terms, TERMS), (events, EVENTS), (moments, MOMENTS)):
                with open(made, "rb") as f, open(kept, "rb") as g:
                    self.assertEqual(f.read(), g.read(), kept)

    def test_covers_1873_to_2100_and_matches_the_standard_list(self):
        wide, standard = year_lines(WIDE), year_lines(STANDARD)
        self.assertEqual(sorted(wide), list(range(1873, 2101)))
        self.assertEqual(sorted(standard), list(range(1994, 2021)))
        for year, line in standard.items():
            self.assertEqual(wide[year], line, year)

    def test_2033_keeps_the_winter_solstice_and_a_leap_month_11(self):
        # Month 11 from 22 November holds the solstice; the leap month 11
        # follows on 22 December.
        self.assertIn("08-25:8 09-23:9 10-23:10 11-22:11 12-22:L11", year_lines(WIDE)[2033])

    def test_months_are_numbered_in_turn_with_a_leap_month_now_and_then(self):
        entries = [e for year in sorted(year_lines(WIDE).values()) for e in year.split()[1:]]
        number, leaps = 12, 0  # 1 January 1873 lies in month 12
        for entry in entries:
            n = entry[6:]
            if n.startswith("L"):
                self.assertEqual(int(n[1:]), number, entry)
                leaps += 1
            else:
                self.assertEqual(int(n), number % 12 + 1, entry)
                number = int(n)
        self.assertEqual((len(entries), leaps), (2820, 84))

    def test_each_year_has_the_24_terms_two_a_month_in_their_halves(self):
        terms = year_lines(TERMS)
        self.assertEqual(sorted(terms), list(range(1873, 2101)))
        for year, line in terms.items():
            days = line.split()[1:]
            self.assertEqual([int(d[:2]) for d in days], [m for m in range(1, 13) for _ in (0, 1)], year)
            for first, second in zip(days[::2], days[1::2]):
                self.assertTrue(3 <= int(first[3:]) <= 9 and 18 <= int(second[3:]) <= 24, (year, first, second))

    def test_terms_fall_on_the_days_the_almanacs_give(self):
        # Days the national almanac gave: the equinox holiday of 2000 and of
        # 2026, the solstice of 2026, and 立春 of 2021 on 3 February, the
        # first since 1897, whose moment fell just before midnight.
        days = {year: year_lines(TERMS)[year].split()[1:] for year in (1897, 2000, 2021, 2026)}
        self.assertEqual(days[2000][5], "03-20")
        self.assertEqual(days[2026][5], "03-20")
        self.assertEqual(days[2026][17], "09-23")
        self.assertEqual(days[2026][23], "12-22")
        self.assertEqual(days[2021][2], "02-03")
        self.assertEqual(days[1897][2], "02-03")


    def test_the_other_longitudes_fall_in_their_months(self):
        events = year_lines(EVENTS)
        self.assertEqual(sorted(events), list(range(1873, 2101)))
        for year, line in events.items():
            fields = line.split()[1:]
            self.assertEqual([int(d[:2]) for d in fields[:6]], [1, 4, 6, 7, 7, 10], year)
            self.assertTrue(all(half in ("am", "pm") for half in fields[6:]) and len(fields) == 8, year)
        # 2024's spring equinox at 12:06 JST, 2026's autumn one at 09:05.
        self.assertEqual(events[2024].split()[7], "pm")
        self.assertEqual(events[2026].split()[8], "am")


def moment_lines(name):
    """{year: [fields]} of one array of generated/sky_moments.h."""
    with open(MOMENTS, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index(f"std::string_view {name}[] = {{"):]
    body = body[:body.index("};")]
    return {int(m.group(1)): m.group(2).split() for m in re.finditer(r'^    "(\d{4}) ?([^"]*)",$', body, re.M)}


def phases_of(year):
    """[(date, minute, name)] of the Moon's phases of a year in sky_moments.h."""
    fields = moment_lines("moon_phases")[year]
    return [(fields[i], fields[i + 1], fields[i + 2]) for i in range(0, len(fields), 3)]


class Moments(unittest.TestCase):
    """The moments, by the tests' own search: each moment where the
    longitude (the Sun's, or the Moon's less the Sun's) reaches its angle,
    by bisection on the ephemeris's positions; rounded to the nearest
    minute, a day's last half minute kept at 23:59."""

    @staticmethod
    def longitude(body, t):
        import ephem
        body.compute(t, epoch=t)
        ecliptic = ephem.Ecliptic(ephem.Equatorial(body.g_ra, body.g_dec, epoch=t), epoch=t)
        return math.degrees(ecliptic.lon)

    @classmethod
    def reach(cls, angle_at, target, near):
        """The moment within a day of near at which angle_at reaches target."""
        def past(t):
            d = (angle_at(t) - target) % 360
            return d - 360 if d > 180 else d
        lo, hi = near - 1, near + 1
        for _ in range(60):
            mid = (lo + hi) / 2
            if past(mid) < 0:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2

    @staticmethod
    def in_jst(t):
        """(date, "HH:MM", seconds past midnight) of moment t in JST."""
        import ephem
        moment = ephem.Date(t + 9 * ephem.hour).datetime()
        seconds = moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6
        minutes = min(int((seconds + 30) // 60), 1439)
        return moment.date(), f"{minutes // 60:02d}:{minutes % 60:02d}", seconds

    def test_every_minute_is_the_ephemeris_moment_rounded(self):
        import ephem
        sun, moon = ephem.Sun(), ephem.Moon()
        terms, term_times = year_lines(TERMS), moment_lines("solar_term_times")
        self.assertEqual(sorted(term_times), list(range(1873, 2101)))
        near_midnight = []
        for year in range(1873, 2101):
            days = terms[year].split()[1:]
            for k, (day, minute) in enumerate(zip(days, term_times[year])):
                angle = (285 + 15 * k) % 360
                t = self.reach(lambda t: self.longitude(sun, t), angle, ephem.Date(f"{year}/{day[:2]}/{day[3:]} 03:00"))
                date, hhmm, seconds = self.in_jst(t)
                self.assertEqual((f"{date:%m-%d}", hhmm), (day, minute), (year, k))
                if min(seconds, 86400 - seconds) < 120:
                    near_midnight.append(f"{date:%Y-%m-%d}")
            for date, minute, name in phases_of(year):
                angle = ["新月", "上弦", "満月", "下弦"].index(name) * 90
                t = self.reach(lambda t: self.longitude(moon, t) - self.longitude(sun, t), angle,
                               ephem.Date(f"{year}/{date[:2]}/{date[3:]} {minute}") - 9 * ephem.hour)
                got_date, hhmm, seconds = self.in_jst(t)
                self.assertEqual((f"{got_date:%m-%d}", hhmm), (date, minute), (year, name))
                if min(seconds, 86400 - seconds) < 120:
                    near_midnight.append(f"{got_date:%Y-%m-%d}")
        with open(MOMENTS, encoding="utf-8") as f:
            listed = re.findall(r"^//   \S+ (\d{4}-\d\d-\d\d) ", f.read(), re.M)
        self.assertEqual(sorted(listed), sorted(near_midnight))

    def test_the_phases_come_in_turn_and_the_new_moons_begin_the_months(self):
        names = ["新月", "上弦", "満月", "下弦"]
        phases = [(year, p) for year in range(1873, 2101) for p in phases_of(year)]
        for (_, a), (_, b) in zip(phases, phases[1:]):
            self.assertEqual(names.index(b[2]), (names.index(a[2]) + 1) % 4, (a, b))
        new_moons = [f"{year} {date}" for year, (date, _, name) in phases if name == "新月"]
        starts = [f"{year} {e[:5]}" for year, line in sorted(year_lines(WIDE).items()) for e in line.split()[1:]]
        self.assertEqual(new_moons, starts)

    def test_the_moments_published_tables_give(self):
        # The national almanac's minutes; 1931-04-18's new moon fell at
        # 09:59:34 by this ephemeris, which rounds to 10:00 (tables from
        # other ephemerides print 09:59).
        self.assertIn(("01-30", "01:29", "新月"), phases_of(1968))
        self.assertIn(("09-28", "13:07", "新月"), phases_of(1981))
        self.assertIn(("02-16", "04:20", "上弦"), phases_of(1959))
        self.assertIn(("04-18", "10:00", "新月"), phases_of(1931))
        self.assertEqual(moment_lines("solar_term_times")[2026][23], "05:50")  # 冬至 2026-12-22
        # A moment in a day's last half minute stays 23:59: 1913-12-13's 満月 at 23:59:59.
        self.assertIn(("12-13", "23:59", "満月"), phases_of(1913))

    def test_the_age_at_noon_is_the_ephemeris_age_within_a_tenth(self):
        """The rule of sky_moments.h (the days from the minute of the last
        new moon at or before 12:00:00 JST, to one decimal), read from the
        file as the functions read it, against the ephemeris's own age at
        noon (from its new moons' moments) at every day: within 0.1, and
        equal on the days whose new moon falls from 11:59:00 to 12:01:00."""
        import bisect
        import datetime
        import ephem
        jst = 9 * ephem.hour
        moments, t = [], ephem.next_new_moon(ephem.Date("1872/11/1"))
        while t < ephem.Date("2101/3/1"):
            moments.append(float(t))
            t = ephem.next_new_moon(t + 1)
        with open(MOMENTS, encoding="utf-8") as f:
            text = f.read()
        noon_list = text[text.index("new_moons_in_noon_minute[] = {"):]
        after_noon = set(re.findall(r'"(\d{4}-\d\d-\d\d) 12:00:(?:0[1-9]|[1-5]\d)"', noon_list[:noon_list.index("};")]))
        epoch = datetime.date(1970, 1, 1)
        minutes = []  # the file's new moons, minutes from 1970-01-01 00:00 JST, noon-minute ones after noon marked
        first = re.search(r'new_moon_before_first = "(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d)"', text).groups()
        def minute_of(y, mo, d, hh, mm):
            return (datetime.date(y, mo, d) - epoch).days * 1440 + hh * 60 + mm
        minutes.append((minute_of(*map(int, first)), False))
        for year in range(1873, 2101):
            for date, hhmm, name in phases_of(year):
                if name == "新月":
                    m, d = int(date[:2]), int(date[3:])
                    key = f"{year}-{date}"
                    minutes.append((minute_of(year, m, d, int(hhmm[:2]), int(hhmm[3:])), key in after_noon and hhmm == "12:00"))
        sides = [m * 2 + after for m, after in minutes]
        noon_days = 0
        day = datetime.date(1873, 1, 1)
        while day <= datetime.date(2100, 12, 31):
            noon = (day - epoch).days * 1440 + 720
            last = minutes[bisect.bisect_right(sides, noon * 2) - 1][0]
            rule = ((noon - last) * 10 + 720) // 1440
            noon_ephem = ephem.Date(ephem.Date(day.strftime("%Y/%m/%d")) + 0.5 - jst)
            k = bisect.bisect_right(moments, float(noon_ephem)) - 1
            age = (float(noon_ephem) - moments[k]) * 10
            self.assertLessEqual(abs(rule - age), 1.0, day)
            if abs((float(noon_ephem) - moments[k]) * 1440) <= 1 or abs((moments[k + 1] - float(noon_ephem)) * 1440) <= 1:
                noon_days += 1
                self.assertEqual(rule, round(age), day)
            day += datetime.timedelta(days=1)
        self.assertEqual(noon_days, 5, "the new moons from 11:59:00 to 12:01:00")


if __name__ == "__main__":
    unittest.main()
