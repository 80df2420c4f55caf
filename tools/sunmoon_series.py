#!/usr/bin/python3
"""Fits the short series that give the Sun's and the Moon's apparent
geocentric places from 1873 to 2100 as an ephemeris (Debian's python3-ephem)
computes them, and writes them, with Delta T of each year, to
generated/sunmoon_series.h, from which the script side computes sunrise,
sunset and the Moon's rising and setting at any place.

Usage: tools/sunmoon_series.py [OUTPUT]   (default: generated/sunmoon_series.h)
Needs python3-ephem and python3-numpy; takes about a minute.

The method:
- The ephemeris is sampled every 0.37 days (a step that walks through every
  hour of the day) from December 1872 to January 2101: the Sun's and the
  Moon's apparent geocentric right ascension and declination of date, and
  their distances, at the instant's Terrestrial Time (UT + Delta T, ephem's
  own model of Delta T).
- Each place is turned into ecliptic longitude and latitude of date by an
  obliquity of our own (the mean obliquity, with the leading nutation term),
  which the script uses to turn them back, so that the obliquity's own error
  cancels.
- The Moon's longitude, latitude and the logarithm of its distance, and the
  Sun's longitude and the logarithm of its distance, are each a polynomial
  in T (Julian centuries of TT from J2000.0) plus sines of arguments that are
  whole-number combinations of the Moon's and the planets' mean elements
  (Meeus, Astronomical Algorithms, ch. 22, 31 and 47, as facts). The terms
  are chosen greedily by their correlation with what is left, then fitted
  all together by least squares; the largest are kept.
- Every term is written as amplitude * sin(phase + rate * T + rate2 * T^2),
  its argument folded into one polynomial, so that the script evaluates
  every series alike and needs none of the elements.

The series agree with the ephemeris within a few arcseconds for the Moon,
and within about one for the Sun (the figures are written into the header);
the rises and sets they give differ from the ephemeris's by a fraction of a
second on most days.
"""
import itertools
import math
import os
import sys

import ephem
import numpy as np

ARCSEC = math.pi / 180 / 3600
FIRST, LAST = "1872/12/1", "2101/2/1"
STEP = 0.37
# The terms kept: the Moon's longitude, latitude, distance; the Sun's longitude, distance.
SIZES = {"moon_longitude": 50, "moon_latitude": 26, "moon_distance": 10, "sun_longitude": 20, "sun_distance": 6}


def polynomial(*coefficients):
    """Degrees as a polynomial in T: (c0, c1, ...)."""
    return np.array(coefficients, dtype=float)


# The mean elements, in degrees, as polynomials in T (Meeus ch. 22 and 47,
# and the planets' mean longitudes of ch. 31).
ELEMENTS = {
    "D": polynomial(297.8501921, 445267.1114034, -0.0018819, 1 / 545868, -1 / 113065000),
    "M": polynomial(357.5291092, 35999.0502909, -0.0001536, 1 / 24490000),
    "Mp": polynomial(134.9633964, 477198.8675055, 0.0087414, 1 / 69699, -1 / 14712000),
    "F": polynomial(93.2720950, 483202.0175233, -0.0036539, -1 / 3526000, 1 / 863310000),
    "Om": polynomial(125.04452, -1934.136261, 0.0020708, 1 / 450000),
    "A1": polynomial(119.75, 131.849),
    "A2": polynomial(53.09, 479264.290),
    "LV": polynomial(181.979801, 58517.8156760),
    "LE": polynomial(100.466457, 35999.3728565),
    "LMa": polynomial(355.433, 19140.2993),
    "LJ": polynomial(34.351519, 3034.9056606),
}
# The Moon's and the Sun's mean longitudes, which their series' polynomials start from.
MOON_MEAN = polynomial(218.3164477, 481267.88123421, -0.0015786, 1 / 538841, -1 / 65194000)
SUN_MEAN = polynomial(280.46646, 36000.76983, 0.0003032)
# The obliquity of our ecliptic of date: the mean obliquity (IAU 1980) in
# arcseconds, and the leading term of the nutation in obliquity.
OBLIQUITY = polynomial(84381.448, -46.8150, -0.00059, 0.001813)
OBLIQUITY_NUTATION = 9.20  # arcseconds, times cos(Om)
# The nutation in longitude's leading terms (arcseconds), for the equation of
# the equinoxes in sidereal time: Om, 2 L(Sun), 2 L(Moon), 2 Om.
NUTATION = ((-17.20, {"Om": 1}), (-1.32, {"F": 2, "D": -2, "Om": 2}), (-0.23, {"F": 2, "Om": 2}), (0.21, {"Om": 2}))


def combination(multipliers):
    """The argument of a combination {element: multiplier}: its polynomial in
    T, degrees, to T^2 (the elements' T^3 and T^4 terms move no argument by
    more than 0.001 degree over the range, which the fit takes up)."""
    out = np.zeros(3)
    for name, k in multipliers.items():
        p = ELEMENTS[name][:3]
        out[: len(p)] += k * p
    return out


def value(p, T):
    """A polynomial's value at T (Horner)."""
    out = np.zeros_like(T)
    for c in p[::-1]:
        out = out * T + c
    return out


def candidates(names, ranges, extra):
    """Every combination of the elements names within ranges, one of each
    pair of opposite signs, then the extra ones {element: multiplier}."""
    out = []
    for c in itertools.product(*ranges):
        first = next((k for k in c if k), 0)
        if first > 0:
            out.append({n: k for n, k in zip(names, c) if k})
    return out + extra


MOON_EXTRA = [{"Om": 1}, {"Om": 2}, {"F": 2, "D": -2, "Om": 2}, {"F": 2, "Om": 2}, {"A1": 1}, {"A2": 1},
              {"A1": 1, "F": -1}, {"A1": 1, "F": 1}, {"F": 1, "Om": 1, "Mp": -1},
              {"LV": 2, "LE": -3}, {"LV": 1, "LE": -1}, {"LE": 1, "LJ": -1}, {"LE": 2, "LMa": -2}, {"LV": 3, "LE": -5}]
MOON_TERMS = candidates(("D", "M", "Mp", "F"), (range(0, 7), range(-3, 4), range(-4, 5), range(-4, 5)), MOON_EXTRA)
SUN_EXTRA = [{"Om": 1}, {"Om": 2}, {"F": 2, "D": -2, "Om": 2}, {"F": 2, "Om": 2}]
SUN_TERMS = candidates(("M", "LV", "LMa", "LJ", "D"), (range(0, 6), range(-4, 5), range(-4, 5), range(-3, 4), range(0, 2)),
                       SUN_EXTRA)


def samples():
    """T (TT centuries from J2000.0) and the two bodies' apparent places of
    date: (T, delta_t, sun (ra, dec, distance), moon (ra, dec, distance))."""
    start, end = ephem.Date(FIRST), ephem.Date(LAST)
    times = start + STEP * np.arange(int((end - start) / STEP))
    rows = np.zeros((len(times), 7))
    sun, moon = ephem.Sun(), ephem.Moon()
    for i, t in enumerate(times):
        d = ephem.Date(t)
        sun.compute(d)
        moon.compute(d)
        rows[i] = (ephem.delta_t(d), sun.g_ra, sun.g_dec, sun.earth_distance, moon.g_ra, moon.g_dec, moon.earth_distance)
    T = (times + 2415020.0 + rows[:, 0] / 86400 - 2451545.0) / 36525
    return T, rows[:, 0], rows[:, 1:4].T, rows[:, 4:7].T


def obliquity(T):
    """Our obliquity of date, in radians."""
    return (value(OBLIQUITY, T) + OBLIQUITY_NUTATION * np.cos(np.radians(value(ELEMENTS["Om"], T)))) * ARCSEC


def ecliptic(T, ra, dec):
    """Longitude (unwrapped) and latitude of date, radians, by our obliquity."""
    e = obliquity(T)
    latitude = np.arcsin(np.sin(dec) * np.cos(e) - np.cos(dec) * np.sin(e) * np.sin(ra))
    longitude = np.arctan2(np.sin(ra) * np.cos(e) + np.tan(dec) * np.sin(e), np.cos(ra))
    return np.unwrap(longitude), latitude


def fit(T, y, terms, keep, degree):
    """The polynomial of the degree and the keep terms that fit y best:
    (polynomial, [(multipliers, a, b)] for a sin + b cos, rms, max)."""
    powers = np.vstack([T ** k for k in range(degree + 1)]).T
    sub = np.arange(0, len(T), max(1, len(T) // 12000))
    angle = np.array([np.radians(value(combination(c), T[sub])) for c in terms])
    sines, cosines = np.sin(angle), np.cos(angle)

    def design(chosen):
        columns = [powers]
        for i in chosen:
            a = np.radians(value(combination(terms[i]), T))
            columns += [np.sin(a)[:, None], np.cos(a)[:, None]]
        return np.hstack(columns)

    def solve(chosen):
        x = design(chosen)
        coefficients = np.linalg.lstsq(x, y, rcond=None)[0]
        return coefficients, y - x @ coefficients

    chosen = []
    coefficients, left = solve(chosen)
    while len(chosen) < keep * 3 // 2:
        score = (sines @ left[sub]) ** 2 + (cosines @ left[sub]) ** 2
        score[chosen] = -1
        chosen += [int(i) for i in np.argsort(-score)[: min(4, keep * 3 // 2 - len(chosen))]]
        coefficients, left = solve(chosen)
    amplitude = np.hypot(coefficients[degree + 1 :: 2], coefficients[degree + 2 :: 2])
    chosen = [chosen[i] for i in sorted(np.argsort(-amplitude)[:keep])]
    coefficients, left = solve(chosen)
    pairs = [(terms[i], coefficients[degree + 1 + 2 * k], coefficients[degree + 2 + 2 * k]) for k, i in enumerate(chosen)]
    return coefficients[: degree + 1], pairs, float(np.sqrt(np.mean(left ** 2))), float(np.max(np.abs(left)))


def written_terms(pairs):
    """Each (multipliers, a, b) as (amplitude, phase, rate, rate2): a sin x +
    b cos x = amplitude sin(x + atan2(b, a)), x's polynomial folded in
    (radians)."""
    out = []
    for multipliers, a, b in pairs:
        p = np.radians(combination(multipliers))
        out.append((math.hypot(a, b), math.remainder(p[0] + math.atan2(b, a), 2 * math.pi), p[1], p[2]))
    return out


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "generated/sunmoon_series.h"
    T, delta_t, sun, moon = samples()
    series = {}
    sun_longitude, _ = ecliptic(T, sun[0], sun[1])
    moon_longitude, moon_latitude = ecliptic(T, moon[0], moon[1])
    # The arcseconds fitted: over the mean longitude for the longitudes; the
    # distances as 206264.8 ln(distance), so that a unit is a part in 206,265.
    data = {
        "moon_longitude": (moon_longitude / ARCSEC - value(MOON_MEAN, T) * 3600, MOON_TERMS, 3, MOON_MEAN),
        "moon_latitude": (moon_latitude / ARCSEC, MOON_TERMS, 1, None),
        "moon_distance": (np.log(moon[2]) / ARCSEC, MOON_TERMS, 1, None),
        "sun_longitude": (sun_longitude / ARCSEC - value(SUN_MEAN, T) * 3600, SUN_TERMS, 3, SUN_MEAN),
        "sun_distance": (np.log(sun[2]) / ARCSEC, SUN_TERMS, 1, None),
    }
    for name, (y, terms, degree, mean) in data.items():
        poly, pairs, rms, worst = fit(T, y, terms, SIZES[name], degree)
        full = np.zeros(5)
        full[: len(poly)] += poly
        if mean is not None:
            full[: len(mean)] += mean * 3600
            full[0] %= 1296000  # a longitude is kept within its first turn
        series[name] = (full, written_terms(pairs), rms, worst)
    years = range(1872, 2102)
    deltas = [ephem.delta_t(ephem.Date(f"{y}/7/1")) for y in years]
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(HEADER)
        for name, (poly, terms, rms, worst) in series.items():
            f.write(f"\n// {name}: {len(terms)} terms; off the ephemeris by {rms:.2f} (rms), at most {worst:.2f}.\n")
            f.write(f"inline constexpr double {name}_polynomial[5] = {{{', '.join(f'{c:.6f}' for c in poly)}}};\n")
            f.write(f"inline constexpr series_term {name}_terms[] = {{\n")
            for amplitude, phase, rate, rate2 in terms:
                f.write(f"    {{{amplitude:.4f}, {phase:.9f}, {rate:.9f}, {rate2:.9f}}},\n")
            f.write("};\n")
        f.write("\n// The obliquity of the ecliptic of date the series use (arcseconds): the\n"
                "// polynomial, and the amplitude of its cos term, whose argument is the first\n"
                "// of nutation_terms'.\n")
        f.write(f"inline constexpr double obliquity_polynomial[4] = {{{', '.join(f'{c:.10g}' for c in OBLIQUITY)}}};\n")
        f.write(f"inline constexpr double obliquity_nutation = {OBLIQUITY_NUTATION};\n")
        f.write("// The nutation in longitude (arcseconds), for apparent sidereal time.\n")
        f.write("inline constexpr series_term nutation_terms[] = {\n")
        for amplitude, multipliers in NUTATION:
            p = np.radians(combination(multipliers))
            f.write(f"    {{{amplitude:.4f}, {math.remainder(p[0], 2 * math.pi):.9f}, {p[1]:.9f}, {p[2]:.9f}}},\n")
        f.write("};\n")
        f.write(f"\n// Delta T (TT - UT, seconds) on 1 July of each year from {years[0]} to {years[-1]}.\n")
        f.write(f"inline constexpr int delta_t_first_year = {years[0]};\n")
        f.write("inline constexpr double delta_t_seconds[] = {\n")
        for i in range(0, len(deltas), 10):
            f.write("    " + " ".join(f"{d:.2f}," for d in deltas[i:i + 10]) + "\n")
        f.write("};\n")


HEADER = """\
// The Sun's and the Moon's apparent geocentric places of date from 1873 to
// 2100, as short series fitted to an ephemeris by tools/sunmoon_series.py,
// not edited by hand. Rerun it after changing it; a test checks that the
// output is unchanged.
//
// T is Julian centuries of Terrestrial Time from J2000.0 (JD 2451545.0 TT);
// TT is UT + Delta T (the table at the end). Each series is its polynomial
// in T plus the sum of its terms, amplitude * sin(phase + rate * T + rate2 *
// T^2) (radians), in arcseconds: the longitudes of date, the Moon's latitude
// (the Sun's is taken as 0), and each distance as 206264.8 * ln(distance in
// astronomical units). Longitude and latitude turn into right ascension and
// declination by the obliquity below.
#pragma once

struct series_term {
    double amplitude;  // arcseconds
    double phase;      // radians
    double rate;       // radians per century
    double rate2;      // radians per century squared
};
"""

if __name__ == "__main__":
    main()
