"""The series of the Sun's and the Moon's places (generated/sunmoon_series.h):
the generator reproduces the header, the header's own figures keep within
what the times to the minute need, and the tests' reference run of the
ephemeris (sunmoon_reference.py) gives the moments published day pages
print for Tokyo, so that its conventions are the national almanac's.

Usage: /usr/bin/python3 sunmoon_test.py
"""
import datetime
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sunmoon_reference  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SERIES = os.path.join(ROOT, "generated", "sunmoon_series.h")
TOKYO = sunmoon_reference.TOKYO


class SunMoonSeries(unittest.TestCase):
    def test_generator_reproduces_the_header(self):
        # The same terms, figures and text; each number as committed but for
        # the least-squares fit's rounding, which differs from one CPU's
        # linear algebra to another's in the last digit or two: within 5e-6
        # (of a radian, 1"; of an arcsecond) and a part in 10^14.
        with tempfile.TemporaryDirectory() as tmp:
            made = os.path.join(tmp, "sunmoon_series.h")
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "sunmoon_series.py"), made], check=True)
            with open(made, encoding="utf-8") as f, open(SERIES, encoding="utf-8") as g:
                rerun, kept = f.read(), g.read()
        number = r"-?\d+\.\d+"
        self.assertEqual(re.sub(number, "#", rerun), re.sub(number, "#", kept))
        for a, b in zip(re.findall(number, rerun), re.findall(number, kept)):
            self.assertLessEqual(abs(float(a) - float(b)), 5e-6 + 1e-14 * abs(float(b)), f"{a} against {b}")

    def test_the_real_hosts_expectations_are_the_references(self):
        with open(os.path.join(ROOT, "tests", "sunmoon_expected.txt"), encoding="utf-8") as f:
            self.assertEqual(f.read().splitlines(), list(sunmoon_reference.expected_lines()))

    def test_series_keep_within_what_a_minute_needs(self):
        # Arcseconds (rms, worst) off the ephemeris: the Moon's a few, the
        # Sun's one or so; a distance's unit is one part in 206,265.
        bounds = {"moon_longitude": (5, 30), "moon_latitude": (10, 50), "moon_distance": (80, 300),
                  "sun_longitude": (1.5, 5), "sun_distance": (8, 20)}
        with open(SERIES, encoding="utf-8") as f:
            text = f.read()
        for name, (rms, worst) in bounds.items():
            m = re.search(rf"^// {name}: (\d+) terms; off the ephemeris by ([\d.]+) \(rms\), at most ([\d.]+)\.$", text, re.M)
            self.assertIsNotNone(m, name)
            self.assertLessEqual(float(m.group(2)), rms, name)
            self.assertLessEqual(float(m.group(3)), worst, name)

    def test_reference_gives_the_published_moments_at_tokyo(self):
        # Day pages for Tokyo; None: the day has no moonrise.
        published = [
            ("2021-01-06", "sunrise", "06:51"), ("2021-01-06", "transit", "11:47"), ("2021-01-06", "sunset", "16:43"),
            ("2021-01-06", "moonrise", None), ("2021-01-06", "moonset", "11:27"),
            ("2021-01-09", "moonrise", "02:24"), ("2021-01-09", "moonset", "13:08"),
            ("2021-02-18", "sunrise", "06:25"), ("2021-02-18", "sunset", "17:26"),
            ("2021-02-18", "moonrise", "09:51"), ("2021-02-18", "moonset", "23:30"),
        ]
        for date, name, want in published:
            day = datetime.date.fromisoformat(date)
            _, minutes, _ = next(sunmoon_reference.reference_days(*TOKYO, day, day))
            got = minutes[sunmoon_reference.EVENTS.index(name)]
            self.assertEqual(None if got is None else f"{got // 60:02d}:{got % 60:02d}", want, f"{date} {name}")

if __name__ == "__main__":
    unittest.main()
