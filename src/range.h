// The almanac of the range a build answers, in the one place that chooses
// it: the wide module's (built with TOLVIK_WIDE), 1873 to 2100, or the
// standard module's, 1994 to 2020. The version block (tolvik.rc) reads only
// its macros.
#pragma once

#if defined(TOLVIK_WIDE)
#include "lunarmonths_wide.h"
#else
#include "lunarmonths.h"
#endif
