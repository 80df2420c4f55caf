// Built for the standard range and linked with the wide lookup library: the
// link must fail (tests/CMakeLists.txt builds it and expects the failure).
#include "tolvikget.h"  // without TOLVIK_WIDE

// A byte of the table, which the compiler cannot know without the table.
int main() { return monthtbl[0][0] == '1' ? 0 : 1; }
