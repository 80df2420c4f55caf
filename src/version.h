// The module's version, in the one place it is set, and the release's.
#pragma once

// The module's version block (tolvik.rc). It changes only when a module does.
#define TOLVIK_VERSION_MAJOR 1
#define TOLVIK_VERSION_MINOR 0
#define TOLVIK_VERSION_PATCH 0
#define TOLVIK_VERSION_BUILD 0
#define TOLVIK_VERSION_TEXT "1.0.0.0"

// A macro's value as a string literal: TOLVIK_TEXT(TOLVIK_ALMANAC_FIRST_YEAR)
// is "1873" in the wide build (the version block and the Linux module's
// .comment name their range so).
#define TOLVIK_TEXT_(x) #x
#define TOLVIK_TEXT(x) TOLVIK_TEXT_(x)

// The release: the number of the archive, its help file and its readme, and
// the day it is made. A release that changes only what goes beside the
// modules (tolvik.as, the help file, the samples) gets a new number here
// while the modules' version above stays.
#define TOLVIK_RELEASE "1.8.1"
#define TOLVIK_RELEASE_DATE "2027/01/04"
