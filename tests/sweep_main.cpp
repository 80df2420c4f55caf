// A million getroku calls, every answer checked; run under valgrind's memcheck.
// Exit status 0 when every answer was right.
#include <cstdio>

#include "sweep.h"
#include "tolvikget.h"

int main() {
    const int rounds = 100;  // about 10,000 dates a round
    const long wrong = sweep::wrong_answers(getroku, 1, rounds);
    std::printf("%ld calls, %ld wrong\n", rounds * static_cast<long>(sweep::dates().size()), wrong);
    return wrong == 0 ? 0 : 1;
}
