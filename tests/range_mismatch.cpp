// Built for the standard range and linked with the wide lookup library: the
// link must fail (tests/CMakeLists.txt builds it and expects the failure).
#include "tolvikget.h"  // without TOLVIK_WIDE

int main() { return monthtbl[0].empty() ? 1 : 0; }
