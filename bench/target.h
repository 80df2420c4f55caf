// A benchmark figure beside its target, judged over several independent
// measurements of it, so that a busy machine does not pass for a miss.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// figures: the same figure measured several times (rounds taken in turn with
// what it is compared to). "(target: at most 35; 31.2 to 32.0 over 5 rounds)"
// when every round meets the target; "OVER THE TARGET" when every round
// misses it; and, when some do and some do not, that the machine was too
// noisy to judge. at_most false: the target is a floor ("at least").
inline std::string judged(const std::vector<double>& figures, double target, bool at_most = true) {
    const auto [low, high] = std::minmax_element(figures.begin(), figures.end());
    const double best = at_most ? *low : *high, worst = at_most ? *high : *low;
    const auto meets = [&](double f) { return at_most ? f <= target : f >= target; };
    const char* verdict = meets(worst)  ? ""
                          : !meets(best) ? (at_most ? ": OVER THE TARGET" : ": UNDER THE TARGET")
                                         : ": the machine was too noisy to judge, measure again";
    char text[160];
    std::snprintf(text, sizeof text, "(target: at %s %g; %.2f to %.2f over %zu rounds%s)", at_most ? "most" : "least",
                  target, *low, *high, figures.size(), verdict);
    return text;
}
