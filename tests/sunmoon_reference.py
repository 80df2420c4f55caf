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
"""
import datetime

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
