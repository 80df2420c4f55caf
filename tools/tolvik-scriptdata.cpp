// Writes release/tolvikdata.as, the table tolvik.as answers from when it
// answers in script alone (HSP3Dish, or a script that asks for it), from the
// wide lookup's own answers: every position of every month, the fillers for
// days 29 to 31 included, as the wide module gives it. Nothing of the
// calendar is worked out here; the table is the module's answers, put in a
// form an HSP script reads with one array element.
//
// Usage: tolvik-scriptdata > release/tolvikdata.as
// (a test runs it again and compares with the committed file).
//
// A month row's 31 codes run on by one a day (mod 6) from day 1, but on the
// days where a code restarts: a lunisolar month's first day, or the filler
// that takes the next month's codes (February 1995). A restart on day 1 is
// the row's start; lunisolar months are 29 or 30 days long, so a row has at
// most one restart on days 2 to 30 and perhaps one more on day 31. Each row
// is written as four ASCII bytes "A B E r": the code of position p (1 to 31)
// is (A + p) mod 6 for p < r, (B + p) mod 6 for r <= p <= 30, and (E + p) mod
// 6 for p = 31 (E is B unless day 31 restarts again; B is A where nothing
// restarts); A, B and E are the digits '0' to '5' (whose byte values are 48 +
// a digit, and 48 is a multiple of 6), r the byte 58 + the day ('<' for day 2
// to 'Y' for day 31), or 'Z' (day 32) where nothing restarts. The rows are
// poked into an int array, one element a month (HSP's ints are
// little-endian in every runtime it has): A is the element's low byte, and
// the byte that holds position p's digit lies (r <= p) + (p = 31) bytes
// above it, so a lookup reads one element. No byte is a quote or a
// backslash, so each year's 48 bytes stand in a string literal as they are,
// and no compiler's conversion changes them. The layout is read by the two
// macros written at the file's top (tolvik_month_of, tolvik_code_at), and by
// nothing else.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tolvikget.h"

namespace {

[[noreturn]] void fail(const char* what, int y, int m, int day) {
    std::fprintf(stderr, "tolvik-scriptdata: %d-%d-%d %s\n", y, m, day, what);
    std::exit(1);
}

// The wide module's code (0 to 5) at position day of year y, month m: the
// answer getroku writes, as a host asks for it.
int code_at(int y, int m, int day) {
    char buffer[8] = {};
    hostvar var{};
    var.data = buffer;
    if (call_as_host(getroku, &var, y, m, day) != 0) fail("is out of range", y, m, day);
    for (int code = 0; code < 6; ++code)
        if (std::string_view(buffer) == dayname[code]) return code;
    fail("has no rokuyo name", y, m, day);
}

// The digit d such that (d + day) mod 6 is code.
char base_digit(int code, int day) { return static_cast<char>('0' + (code - day % 6 + 6) % 6); }

// The four bytes of one month row.
std::string encoded_row(int y, int m) {
    const char a = base_digit(code_at(y, m, 1), 1);
    char b = a, e = a, r = 'Z';
    for (int day = 2; day <= 31; ++day) {
        const int code = code_at(y, m, day);
        if (code == (code_at(y, m, day - 1) + 1) % 6) continue;
        if (r == 'Z') {  // the first restart
            r = static_cast<char>(58 + day);
            b = e = base_digit(code, day);
        } else if (day == 31) {  // a second one, on day 31
            e = base_digit(code, day);
        } else {
            fail("restarts its code a second time before day 31", y, m, day);
        }
    }
    return {a, b, e, r};
}

}  // namespace

int main() {
    std::printf(
        ";\ttolvikdata.as: tolvik.as がスクリプトだけで答えるとき (HSP3Dish など) の表。\n"
        ";\ttools/tolvik-scriptdata.cpp が広範囲版 (tolvik.dll と同じもの) の答えから作った。\n"
        ";\t手で直さないこと。tolvik.as が #module tolvik の中でインクルードする。\n"
        ";\tスクリプトをコンパイルするときに読まれ、実行するときには要らない。\n"
        ";\n"
        ";\t1 行が 1 年 (%d～%d年): tolvik_months 年, \"1～12 月の 4 文字ずつ\"。\n"
        ";\tその月の 4 文字を A B E r とすると、p 日目 (1～31。月にない 29～31 日の\n"
        ";\t埋め草も) の六曜の番号 (0 先勝 1 友引 2 先負 3 仏滅 4 大安 5 赤口) は、\n"
        ";\tp < r なら (A + p) \\ 6、r <= p <= 30 なら (B + p) \\ 6、p = 31 なら (E + p) \\ 6\n"
        ";\t(r が 31 以下なら。r がなければ B は A と同じ)。A、B、E は数字 0～5 (文字\n"
        ";\tコードは 48 + 数字で、48 は 6 の倍数)、r は番号が日ごとの 1 つずつでなく\n"
        ";\t改まる日 (旧暦の月の初日など。2～30 日に多くて 1 つ。31 日にもう 1 つあれば\n"
        ";\tE が変わる) を、文字コード 58 + 日 の文字で書いたもの (\"<\" が 2 日、\"Y\" が\n"
        ";\t31 日、\"Z\" はないこと)。この形を読むのは下の 2 つのマクロだけ。\n"
        "#const tolvik_first_year %d\n"
        "#const tolvik_last_year %d\n"
        "\n"
        ";\ttolvik_month_of(年, 月): その月の 4 文字 (年は範囲内、月は 1～12)。表は int の\n"
        ";\t配列で、1 か月が 1 要素 (A が下位のバイト。HSP の int はどのランタイムでも\n"
        ";\tリトルエンディアン)。年の 48 文字は要素 年 * 12 + 1 から。\n"
        "#define ctype tolvik_month_of(%%1, %%2) tolvik_rows((%%1) * 12 + (%%2))\n"
        ";\ttolvik_code_at(月の 4 文字, 日): 6 で割った余りが、その月の日 (1～31) の六曜の\n"
        ";\t番号になる数 (49～84)。tolvik.as の名前の表は、その割り算を省いてこの数で引く。\n"
        "#define ctype tolvik_code_at(%%1, %%2) ((((%%1) >> (((((%%1) >> 24) <= (%%2) + 58) + ((%%2) > 30)) * 8)) & 255) + (%%2))\n"
        ";\ttolvik_code_at の値の上限。\n"
        "#const tolvik_code_limit 85\n"
        "#define tolvik_months(%%1, %%2) poke tolvik_rows, (%%1) * 48 + 4, %%2\n"
        "\n"
        ";\ttolvik_rows に表を書き込む (最後の年の次の要素は、文字列の終わりの 0 のため)。\n"
        "#deffunc local tolvik_fill\n"
        "\tdim tolvik_rows, tolvik_last_year * 12 + 13 + 1\n",
        first_year, last_year, first_year, last_year);
    for (int y = first_year; y <= last_year; ++y) {
        std::string row;
        for (int m = 1; m <= 12; ++m) row += encoded_row(y, m);
        std::printf("\ttolvik_months %d, \"%s\"\n", y, row.c_str());
    }
    std::printf("\treturn\n");
    return 0;
}
