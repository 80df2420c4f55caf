"""tolvik.as's times of the Sun and the Moon (hinode, nanchuu, hinoiri,
tsukinode, tsukinoiri) and its lit fraction (kimenhi) at every day from 1873
to 2100, in the host's Linux runtime, against the tests' own run of the
ephemeris (sunmoon_reference.py) at Tokyo, the default place, and at three
places basho_settei sets (the north, the south-west and the east of Japan):
- every minute within one of the reference's, and none missing or extra
  but where the reference's moment lies within two seconds of midnight
  (there the day depends on a second);
- the Sun's minutes the reference's on at least 99.5 % of days, the
  Moon's on at least 98 % (the rates are printed);
- the lit fraction within 0.01 of the ephemeris's at noon JST;
- the tide name (shiomei) the rule's for the day's old-calendar day
  (kyureki's, which the calendar's tests hold to the almanac).

Usage: /usr/bin/python3 sunmoon_answers_test.py (the host's hsprun beside
the project at ../shared/hsp3-host or at $TOLVIK_HSP3_HOST_SOURCE; without
it the test is skipped, exit status 77).
"""
import datetime
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sunmoon_reference  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
HSPRUN = os.path.join(os.environ.get("TOLVIK_HSP3_HOST_SOURCE") or os.path.join(ROOT, "..", "shared", "hsp3-host"), "hsprun")
FIRST, LAST = datetime.date(1873, 1, 1), datetime.date(2100, 12, 31)
# (name, latitude, longitude): None for the default place (Tokyo).
PLACES = [("Tokyo", None, None), ("Wakkanai", 45.415, 141.673), ("Yonaguni", 24.468, 123.004), ("Nemuro", 43.330, 145.583)]
TOKYO, CLOSE = sunmoon_reference.TOKYO, sunmoon_reference.CLOSE
# The tide names of the old-calendar days 1 to 30, run by run: (the last day, the name).
TIDE_RUNS = [(2, "大潮"), (6, "中潮"), (9, "小潮"), (10, "長潮"), (11, "若潮"), (13, "中潮"), (17, "大潮"),
             (21, "中潮"), (24, "小潮"), (25, "長潮"), (26, "若潮"), (28, "中潮"), (30, "大潮")]

SWEEP = """#include "hsp3cl.as"
#include "tolvik.as"
{place}
	lengths = 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31
	repeat 2100 - 1873 + 1, 1873
		y = cnt
		lengths(1) = 28 + ((y \\ 4 = 0) & (y \\ 100 ! 0) | (y \\ 400 = 0))
		repeat 12, 1
			m = cnt
			repeat lengths(m - 1), 1
				mes "" + y + " " + m + " " + cnt + " " + hinode(y, m, cnt) + "|" + nanchuu(y, m, cnt) + "|" + hinoiri(y, m, cnt) + "|" + tsukinode(y, m, cnt) + "|" + tsukinoiri(y, m, cnt) + "|" + strf("%.2f", kimenhi(y, m, cnt)) + "|" + shiomei(y, m, cnt) + "|" + kyureki(y, m, cnt)
			loop
		loop
	loop
	end 0
"""


def answers(args):
    """{date: [the five texts, the lit fraction's text, the tide name, the
    old-calendar date]} from tolvik.as at a place."""
    lat, lon = args
    with tempfile.TemporaryDirectory() as tmp:
        for path in (os.path.join(ROOT, "script", "tolvik.as"), os.path.join(ROOT, "generated", "tolvikdata.as")):
            shutil.copy(path, tmp)
        place = "" if lat is None else f"\tbasho_settei {lat}, {lon}\n\tif stat : mes \"basho_settei refused\" : end 1\n"
        with open(os.path.join(tmp, "sweep.hsp"), "w", encoding="utf-8") as f:
            f.write(SWEEP.format(place=place))
        run = subprocess.run([HSPRUN, "--linux", "--utf8-source", "sweep.hsp", "tolvik.as", "tolvikdata.as"], cwd=tmp,
                             capture_output=True, encoding="utf-8")
    out = {}
    for line in run.stdout.splitlines():
        parts = line.split(" ", 3)
        if len(parts) == 4 and parts[0].isdigit() and "|" in parts[3]:
            out[datetime.date(int(parts[0]), int(parts[1]), int(parts[2]))] = parts[3].split("|")
    return out


def reference(args):
    lat, lon = args
    return {day: (minutes, ends) for day, minutes, ends in sunmoon_reference.reference_days(lat, lon, FIRST, LAST)}


def lit_fractions(_):
    """{date: the ephemeris's lit fraction at noon JST} (geocentric)."""
    out, day = {}, FIRST
    while day <= LAST:
        out[day] = sunmoon_reference.lit_at_noon(day)
        day += datetime.timedelta(1)
    return out


class SunAndMoonAtEveryDay(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with multiprocessing.Pool(2 * len(PLACES) + 1) as pool:
            ours = pool.map_async(answers, [(lat, lon) for _, lat, lon in PLACES])
            theirs = pool.map_async(reference, [TOKYO if lat is None else (lat, lon) for _, lat, lon in PLACES])
            lit = pool.map_async(lit_fractions, [None])
            cls.ours, cls.theirs, cls.lit = ours.get(), theirs.get(), lit.get()[0]

    def test_every_time_is_the_reference_minute_or_one_off(self):
        for (name, _, _), ours, theirs in zip(PLACES, self.ours, self.theirs):
            self.assertEqual(len(ours), len(theirs), name)
            for k, event in enumerate(sunmoon_reference.EVENTS):
                same = near = 0
                wrong, close = [], []
                for day, (minutes, ends) in theirs.items():
                    text = ours[day][k]
                    got = None if text == "" else int(text[:2]) * 60 + int(text[3:])
                    want = minutes[k]
                    if got == want:
                        same += 1
                    elif got is not None and want is not None and abs(got - want) == 1:
                        near += 1
                    elif (want is not None and ends[k] < CLOSE) or (want is None and self.close_to(theirs, day, k)):
                        close.append(f"{day} {text or '-'}")
                    else:
                        wrong.append(f"{day}: {text or '-'}, the reference {want}")
                rate = 100 * same / len(theirs)
                print(f"{name} {event}: {rate:.3f} % the reference's minute, {near} one off; close calls: {close}")
                self.assertEqual(wrong, [], f"{name} {event}")
                self.assertGreaterEqual(rate, 99.5 if event.startswith("sun") or event == "transit" else 98.0, f"{name} {event}")

    @staticmethod
    def close_to(theirs, day, k):
        """Whether the day before or after has the event within CLOSE of
        their shared midnight (so that ours may fall on this day)."""
        for other in (day - datetime.timedelta(1), day + datetime.timedelta(1)):
            if other in theirs and theirs[other][1][k] is not None and theirs[other][1][k] < CLOSE:
                return True
        return False

    def test_lit_fraction_within_a_hundredth(self):
        ours = self.ours[0]
        worst = max(abs(float(ours[day][5]) - k) for day, k in self.lit.items())
        print(f"lit fraction: at most {worst:.4f} off the ephemeris's")
        self.assertLessEqual(worst, 0.01)

    def test_tide_name_is_the_rule_for_the_old_calendar_day(self):
        for day, v in self.ours[0].items():
            old_day = int(v[7].split("月")[1].rstrip("日"))
            self.assertEqual(v[6], next(name for last, name in TIDE_RUNS if old_day <= last), f"{day} {v[7]}")

    def test_a_place_gives_the_same_lit_fraction(self):
        for (name, _, _), ours in zip(PLACES[1:], self.ours[1:]):
            self.assertEqual([v[5] for v in ours.values()], [v[5] for v in self.ours[0].values()], name)


if __name__ == "__main__":
    if not os.access(HSPRUN, os.X_OK):
        print(f"sunmoon_answers_test: skipped: no HSP 3 host at {os.path.dirname(HSPRUN)}"
              " (set TOLVIK_HSP3_HOST_SOURCE to a copy of hsp3-host, the folder that holds hsprun)")
        sys.exit(77)
    unittest.main()
