// A benchmark figure beside its target, saying plainly whether it meets it.
#pragma once

#include <cstdio>
#include <string>

// "(target: at most 10)" for a figure that meets it, else the same with
// "OVER THE TARGET" added; at_least_target is the same for a floor.
inline std::string at_most_target(double figure, double target) {
    char text[64];
    std::snprintf(text, sizeof text, "(target: at most %g%s)", target, figure <= target ? "" : ": OVER THE TARGET");
    return text;
}

inline std::string at_least_target(double figure, double target) {
    char text[64];
    std::snprintf(text, sizeof text, "(target: at least %g%s)", target, figure >= target ? "" : ": UNDER THE TARGET");
    return text;
}
