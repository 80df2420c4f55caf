// A stand-in for tolvik.dll, for tests/hsp/onebyte.hsp: it answers as a
// module whose row held no code for a day would, with the name 不明 for day
// 1 and the one byte "x" for any other day, so that tolvik.as meets an
// answer the real tables never give.
#include "tolvikget.h"

// The answer a module with such a row would give for day: for day 1 the
// fallback name, 不明 in code page 932 (tolvik's dayname[6], which lives
// beside tolvik's own getroku and so is not linked here).
std::string_view answer_for(std::int32_t day) { return day == 1 ? std::string_view("\x95\x73\x96\xBE") : std::string_view("x"); }

#if defined(TOLVIK_TEXT_ENTRY)
extern "C" std::int32_t getroku(char* text, std::int32_t, std::int32_t, std::int32_t day) noexcept {
    sys::copy_text(text, answer_for(day));
    return 0;
}
#else
extern "C" std::int32_t __stdcall getroku(hostvar* var, std::int32_t, std::int32_t, std::int32_t day) noexcept {
    var->type = hostvar_text;
    sys::copy_text(var->data, answer_for(day));
    return 0;
}
#endif
