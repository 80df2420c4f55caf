"""The computed almanac of the wide module (src/lunarmonths_wide.h), the
solar terms (src/solarterms.h) and the Sun's other longitudes
(src/sun_events.h): the generator reproduces all three, the almanac agrees
with the standard module's, the terms are the 24 of each year, the other
longitudes fall in their months.

Usage: /usr/bin/python3 almanac_test.py
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
WIDE = os.path.join(ROOT, "src", "lunarmonths_wide.h")
STANDARD = os.path.join(ROOT, "src", "lunarmonths.h")
TERMS = os.path.join(ROOT, "src", "solarterms.h")
EVENTS = os.path.join(ROOT, "src", "sun_events.h")


def year_lines(path):
    """{year: 'YYYY MM-DD:n ...'} of an almanac header (or 'YYYY MM-DD ...' of the terms')."""
    with open(path, encoding="utf-8") as f:
        return {int(m.group(1)[:4]): m.group(1) for m in re.finditer(r'^    "(\d{4} [^"]*)",$', f.read(), re.M)}


class ComputedAlmanac(unittest.TestCase):
    def test_generator_reproduces_the_headers(self):
        with tempfile.TemporaryDirectory() as tmp:
            months, terms = os.path.join(tmp, "lunarmonths_wide.h"), os.path.join(tmp, "solarterms.h")
            events = os.path.join(tmp, "sun_events.h")
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "lunarmonths.py"), months, terms, events],
                           check=True, stdout=subprocess.DEVNULL)
            for made, kept in ((months, WIDE), (terms, TERMS), (events, EVENTS)):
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


if __name__ == "__main__":
    unittest.main()
