"""The tests' own run of the ephemeris (python3-ephem) for the times of the
Sun and the Moon over a place, under the national almanac's conventions:
the observer at height 0 with ephem's refraction off, the horizon at
-35'08" (the refraction at the horizon), the Sun by its upper limb, the
Moon by its centre seen from the place, the Sun's transit by its centre;
JST, each moment rounded to the nearest minute, one in a day's last half
minute staying 23:59.

reference_days(lat, lon, first, last) gives, for each JST day from first to
last (datetime.date), its minutes of the day (0-1439, or None where the day
has none) of sunrise, the Sun's transit, sunset, moonrise and moonset, and
how far each moment lies from the day's ends (seconds), for the close calls.
lit_at_noon(day) gives the Moon's lit fraction at 12:00 JST (geocentric).

Run as a program, it writes tests/sunmoon_expected.txt, the expectations of
the real host's cases in every runtime: a line a day of 2021 at Tokyo and
at Wakkanai, "PLACE Y-M-D" and the five minutes ("HH:MM", "-" for none;
"~" after one whose moment, or the day's neighbour's, lies within two
seconds of midnight, where the day depends on a second) and the lit
fraction to four places. Usage: /usr/bin/python3 sunmoon_reference.py OUT;
with --day YYYY-MM-DD it prints that day's line at Tokyo (the first line
of the two places') instead.
"""
import datetime
import sys

import ephem

JST = 9 * ephem.hour
EVENTS = ("sunrise", "transit", "sunset", "moonrise", "moonset")


def observer(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)  # degrees
    o.elevation, o.pressure, o.horizon = 0, 0, "-0:35:08"
    return o


def minute_of(moment, start):
    """The moment's minute of the JST day that starts at start, rounded."""
    seconds = (moment - start) * 86400
    return min(int((seconds + 30) // 60), 1439)


def reference_days(lat, lon, first, last):
    o, sun, moon = observer(lat, lon), ephem.Sun(), ephem.Moon()
    day = first
    while day <= last:
        start = ephem.Date(datetime.datetime(day.year, day.month, day.day)) - JST
        end = start + 1
        moments = []
        for body, center, find in ((sun, False, o.next_rising), (sun, False, o.next_transit), (sun, False, o.next_setting),
                                   (moon, True, o.next_rising), (moon, True, o.next_setting)):
            # From an hour before the day, event by event: ephem's search
            # passes over an event a few seconds after the moment it starts from.
            o.date = start - ephem.hour
            while True:
                t = find(body) if find == o.next_transit else find(body, use_center=center)
                if t >= start:
                    break
                o.date = t + ephem.minute
            moments.append(float(t) if t < end else None)
        yield day, [None if t is None else minute_of(t, start) for t in moments], \
            [None if t is None else min(t - start, end - t) * 86400 for t in moments]
        day += datetime.timedelta(1)


def lit_at_noon(day):
    return ephem.Moon(ephem.Date(datetime.datetime(day.year, day.month, day.day, 3))).moon_phase


TOKYO = (35 + 39 / 60 + 27.7 / 3600, 139 + 44 / 60 + 29.27 / 3600)
WAKKANAI = (45.415, 141.673)
CLOSE = 2.0  # seconds from midnight


def expected_lines(first=datetime.date(2021, 1, 1), last=datetime.date(2021, 12, 31)):
    for name, (lat, lon) in (("Tokyo", TOKYO), ("Wakkanai", WAKKANAI)):
        days = list(reference_days(lat, lon, first - datetime.timedelta(1), last + datetime.timedelta(1)))
        for i in range(1, len(days) - 1):
            day, minutes, ends = days[i]
            fields = []
            for k in range(len(EVENTS)):
                close = any(e[k] is not None and e[k] < CLOSE for _, _, e in days[i - 1:i + 2])
                text = "-" if minutes[k] is None else f"{minutes[k] // 60:02d}:{minutes[k] % 60:02d}"
                fields.append(text + ("~" if close else ""))
            yield f"{name} {day.year}-{day.month}-{day.day} {' '.join(fields)} {lit_at_noon(day):.4f}"


if __name__ == "__main__":
    if sys.argv[1] == "--day":  # one day at Tokyo, as a line of the expectations
        day = datetime.date.fromisoformat(sys.argv[2])
        print(next(expected_lines(day, day)))
    else:
        with open(sys.argv[1], "w", encoding="utf-8") as f:
            f.writelines(line + "\n" for line in expected_lines())
