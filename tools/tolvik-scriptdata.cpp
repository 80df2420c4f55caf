// Writes release/tolvikdata.as, the table tolvik.as answers from when it
// answers in script alone (HSP3Dish, or a script that asks for it), from the
// wide lookup's own answers: every position of every month, the fillers for
// days 29 to 31 included, as the wide module gives it. Nothing of the
// calendar is worked out here; the table is the module's answers, put in a
// form an HSP script reads with three peeks.
//
// Usage: tolvik-scriptdata > release/tolvikdata.as
// (a test runs it again and compares with the committed file).
//
// A month row's 31 codes run on by one a day (mod 6) from day 1, with at most
// two days where a code restarts: a lunisolar month's first day (two in a
// month of 31 days at most; a restart on day 1 is the row's start), or the
// filler that takes the next month's codes (February 1995). Each row is
// written as five ASCII bytes "A r B s C": the code of position p (1 to 31)
// is (A + p) mod 6 for p < r, (B + p) mod 6 for r <= p < s, (C + p) mod 6 for
// s <= p; A, B and C are the digits '0' to '5' (whose byte values are 48 + a
// digit, and 48 is a multiple of 6), r and s the byte 58 + the day ('<' for
// day 2 to 'Y' for day 31), or 'Z' (day 32) where there is no such restart.
// No byte is a quote or a backslash, so each year's 60 bytes stand in a
// string literal as they are, and no compiler's conversion changes them.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tolvikget.h"

namespace {

// The wide module's code (0 to 5) at position day of year y, month m: the
// answer getroku writes, as a host asks for it.
int code_at(int y, int m, int day) {
    char buffer[8] = {};
    hostvar var{};
    var.data = buffer;
    if (call_as_host(getroku, &var, y, m, day) != 0) {
        std::fprintf(stderr, "tolvik-scriptdata: %d-%d-%d is out of range\n", y, m, day);
        std::exit(1);
    }
    for (int code = 0; code < 6; ++code)
        if (std::string_view(buffer) == dayname[code]) return code;
    std::fprintf(stderr, "tolvik-scriptdata: %d-%d-%d has no rokuyo name\n", y, m, day);
    std::exit(1);
}

// The five bytes of one month row.
std::string encoded_row(int y, int m) {
    std::string bases(1, static_cast<char>('0' + (code_at(y, m, 1) + 5) % 6));  // A: the code before day 1
    std::string restarts;
    for (int day = 2, before = code_at(y, m, 1); day <= 31; ++day) {
        const int code = code_at(y, m, day);
        if (code != (before + 1) % 6) {
            restarts += static_cast<char>(58 + day);
            bases += static_cast<char>('0' + (code - day % 6 + 6) % 6);
        }
        before = code;
    }
    if (restarts.size() > 2) {
        std::fprintf(stderr, "tolvik-scriptdata: %d-%d restarts its code %zu times, more than two\n", y, m, restarts.size());
        std::exit(1);
    }
    while (restarts.size() < 2) {  // no more restarts: the last code runs on
        restarts += 'Z';
        bases += bases.back();
    }
    return {bases[0], restarts[0], bases[1], restarts[1], bases[2]};
}

}  // namespace

int main() {
    std::printf(
        ";\ttolvikdata.as: tolvik.as がスクリプトだけで答えるとき (HSP3Dish など) の表。\n"
        ";\ttools/tolvik-scriptdata.cpp が広範囲版 (tolvik.dll と同じもの) の答えから作った。\n"
        ";\t手で直さないこと。tolvik.as が #module tolvik の中でインクルードする。\n"
        ";\n"
        ";\t1 行が 1 年 (%d～%d年): tolvik_months 年, \"1～12 月の 5 文字ずつ\"。\n"
        ";\tその月の 5 文字を A r B s C とすると、p 日目 (1～31。月にない 29～31 日の\n"
        ";\t埋め草も) の六曜の番号 (0 先勝 1 友引 2 先負 3 仏滅 4 大安 5 赤口) は、\n"
        ";\tp < r なら (A + p) \\ 6、r <= p < s なら (B + p) \\ 6、s <= p なら (C + p) \\ 6。\n"
        ";\tA、B、C は数字 0～5 (文字コードは 48 + 数字で、48 は 6 の倍数)、r、s は\n"
        ";\t番号が日ごとの 1 つずつでなく改まる日 (旧暦の月の初日など) を、文字コード\n"
        ";\t58 + 日 の文字で書いたもの (\"<\" が 2 日、\"Y\" が 31 日、\"Z\" はないこと)。\n"
        "#const tolvik_first_year %d\n"
        "#const tolvik_last_year %d\n"
        "#define tolvik_months(%%1, %%2) poke tolvik_rows, ((%%1) - tolvik_first_year) * 60, %%2\n"
        "\n"
        ";\ttolvik_rows に表を書き込む。\n"
        "#deffunc local tolvik_fill\n"
        "\tsdim tolvik_rows, (tolvik_last_year - tolvik_first_year + 1) * 60 + 1\n",
        first_year, last_year, first_year, last_year);
    for (int y = first_year; y <= last_year; ++y) {
        std::string row;
        for (int m = 1; m <= 12; ++m) row += encoded_row(y, m);
        std::printf("\ttolvik_months %d, \"%s\"\n", y, row.c_str());
    }
    std::printf("\treturn\n");
    return 0;
}
