"""The computed almanac of the wide module (src/lunarmonths_wide.h): the
generator reproduces it, and it agrees with the standard module's almanac.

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


def year_lines(path):
    """{year: 'YYYY MM-DD:c ...'} of an almanac header."""
    with open(path, encoding="utf-8") as f:
        return {int(m.group(1)[:4]): m.group(1) for m in re.finditer(r'^    "(\d{4} [^"]*)",$', f.read(), re.M)}


class ComputedAlmanac(unittest.TestCase):
    def test_generator_reproduces_the_header(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "lunarmonths_wide.h")
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "lunarmonths.py"), out], check=True,
                           stdout=subprocess.DEVNULL)
            with open(out, "rb") as f, open(WIDE, "rb") as g:
                self.assertEqual(f.read(), g.read())

    def test_covers_1873_to_2100_and_matches_the_standard_list(self):
        wide, standard = year_lines(WIDE), year_lines(STANDARD)
        self.assertEqual(sorted(wide), list(range(1873, 2101)))
        self.assertEqual(sorted(standard), list(range(1994, 2021)))
        for year, line in standard.items():
            self.assertEqual(wide[year], line, year)

    def test_2033_keeps_the_winter_solstice_and_a_leap_month_11(self):
        # Month 11 from 22 November holds the solstice; the leap month 11
        # follows on 22 December with the same code.
        self.assertIn("09-23:2 10-23:3 11-22:4 12-22:4", year_lines(WIDE)[2033])


if __name__ == "__main__":
    unittest.main()
