// The cases of every build, standard and wide, in every setup: every answer
// through the include file, what becomes of the script's variables, and the
// names rule (a script may use any name but tolvik.as's own).
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "almanac.h"
#include "notes_expected.h"
#include "planner_expected.h"
#include "sky_expected.h"
#include "scripts.h"
#include "setups.h"

namespace {

// with getroku and with rokuyo(), against the almanac; years the module does
// not answer are out of range at every position.
TEST(Host, AnswersEveryPositionThroughTheIncludeFileInEverySetup) {
    const std::vector<run_result> results = run_everywhere(script("positions.hsp"), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        const setup& how = setups[i];
        const run_result& r = results[i];
        EXPECT_RAN_CLEANLY(r, how);
        const std::vector<std::string> lines = lines_of(r.out);
        ASSERT_EQ(lines.size(), 1u + (2105 - 1870 + 1)) << how.name << "\n" << r.out.substr(0, 2000);
        EXPECT_EQ(lines[0], how.utf8_runtime ? "name bytes 6" : "name bytes 4") << how.name;
        for (int y = 1870; y <= 2105; ++y) {
            std::string expected = std::to_string(y) + " ";
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 31; ++d)
                    expected += y < first_year || y > last_year ? std::string("--")
                                                                : std::string(2, char('0' + almanac::expected_code(y, m, d)));
            ASSERT_EQ(lines[1 + y - 1870], expected) << how.name;
        }
    }
}


std::string code(int y, int m, int d) { return std::to_string(almanac::expected_code(y, m, d)); }


// tests/hsp/variables.hsp for the range under test: the years just outside it
// defined before the script, as t_year_before and t_year_after.
std::string variables_script() {
    return "#const global t_year_before " + std::to_string(first_year - 1) + "\n#const global t_year_after " +
           std::to_string(last_year + 1) + "\n" + script("variables.hsp");
}

// tests/hsp/variables.hsp: a variable not yet a string becomes one, an array
// element takes the name, and out of range leaves every variable as it was.
TEST(Host, GivesVariablesTheNameOrLeavesThemAsTheyWere) {
    const std::vector<run_result> results = run_everywhere(variables_script(), script_folder);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        const setup& how = setups[i];
        const std::string bytes = how.utf8_runtime ? "6" : "4";
        std::vector<std::string> expected = {
            "code page: " + std::to_string(how.code_page),
            "an int variable: stat 0, type 2, " + code(2000, 1, 1),
            "an int variable, out of range: stat -1, type 4, 5",
            "an array element: stat 0, |one|" + code(2000, 1, 2) + "|three, 4 elements",
            "a longer text: stat 0, " + code(2000, 1, 3) + ", " + bytes + " bytes",
        };
        for (const std::string& date : {std::to_string(first_year - 1) + " 12 31", std::to_string(last_year + 1) + " 1 1",
                                        std::string("2000 0 1"), std::string("2000 13 1"), std::string("2000 1 0"),
                                        std::string("2000 1 32"), std::string("-1 -1 -1"), std::string("-2147483648 1 1"),
                                        std::string("2000 2147483647 1"), std::string("2000 1 -2147483648")})
            expected.push_back("out of range " + date + ": stat -1, kept, [], stat -1");
        if (!script_form) expected.push_back(std::string("the fallback name in UTF-8: ") + (how.utf8_runtime ? "6" : "?"));
        expected.push_back("rokuyo sets stat: 0, " + code(2000, 1, 1));
        expected.push_back("in an expression: " + code(2000, 1, 1) + ", " + std::to_string(2 + std::stoi(bytes)));
        EXPECT_RAN_CLEANLY(results[i], how);
        EXPECT_EQ(lines_of(results[i].out), expected) << how.name;
    }
}

// Names a script may well use for its own commands, variables and macros:
// every name tolvik.as used before its names were its own, and a date
// script's usual ones. None may reach into tolvik.as.
const char* const script_names[] = {"prepare", "addname", "answer", "name", "names", "text", "year", "month", "day",
                                     "rec", "record", "ready", "utf8", "utf16", "key", "last", "c1", "c2", "_getroku",
                                     "call", "y", "m", "d", "s", "result", "date", "leap", "term", "terms", "code",
                                     "codes", "hex", "texts", "cal", "v", "start", "fill", "vars", "c", "era", "eras",
                                     "weekday", "holiday", "holidays", "years", "nen", "ok", "e", "z", "base",
                                     "n", "mask", "count", "from", "to", "rules", "rest", "total", "sign", "find",
                                     "mark", "forget", "at", "k", "i", "j"};

// The ways a script gives a name a meaning of its own, each as the lines
// that plant every name of script_names before and after the include.
struct planting {
    const char* what;
    std::string before, after;
};

std::vector<planting> plantings() {
    std::string command, function, macro, variable, label;
    for (const char* name : script_names) {
        command += std::string("#deffunc ") + name + "\n\tmes \"called " + name + "\"\n\treturn\n";
        function += std::string("#defcfunc ") + name + "\n\tmes \"called " + name + "\"\n\treturn 0\n";
        macro += std::string("#define global ") + name + " 42\n";
        variable += std::string("\t") + name + " = \"mine\"\n";
        label += std::string("*") + name + "\n\tmes \"jumped to " + name + "\"\n\treturn\n";
    }
    const std::string module_begin = "#module t_mine\n", module_end = "#global\n";
    return {
        {"commands before the include", module_begin + command + module_end, ""},
        {"commands after the include", "", module_begin + command + module_end},
        {"functions before the include", module_begin + function + module_end, ""},
        {"functions after the include", "", module_begin + function + module_end},
        {"global macros", macro, ""},
        {"variables", variable, ""},
        {"labels", "", "\tgoto *t_main\n" + label + "*t_main\n"},
    };
}

// A script that plants the names, then asks getroku and rokuyo() for the
// days 2000-01-01 to 06 (all six names) and 31 December of the year before
// the range (out of range), and the calendar functions for the six days:
// "answers MARKS" (two marks a date, as in positions.hsp), "calendar" and
// for each day " C,K,S,M.D" (rokuyocode, kyureki(), sekki() and getkyureki's
// month and day), the day functions for the same days as "days" and for each
// " W,E,H,N.Y,M.D,K,S,Z" (youbi, wareki(), shukujitsu(), getwareki's era and
// year, getshinreki's month and day of lunisolar 1999-11-25 on, kanshi(),
// senjitsu(), zassetsu()), then its variables, if it set any, as "variables TEXT".
std::string names_script(const planting& p) {
    std::string check_variables = "\tt_vars = \"\"\n";
    for (const char* name : script_names) check_variables += std::string("\tt_vars += ") + name + "\n";
    const bool has_variables = p.before.find(" = \"mine\"") != std::string::npos;
    return "#include \"hsp3cl.as\"\n" + p.before + "#include \"tolvik.as\"\n" + p.after +
           "\tt_names = \"先勝\", \"友引\", \"先負\", \"仏滅\", \"大安\", \"赤口\", \"不明\"\n"
           "\tt_answers = \"answers \"\n"
           "\tdim t_dates, 3, 7\n"
           "\trepeat 6 : t_dates(0, cnt) = 2000, 1, cnt + 1 : loop\n"
           "\tt_dates(0, 6) = " + std::to_string(first_year - 1) + ", 12, 31\n"
           "\trepeat 7\n"
           "\t\tt_s = \"kept\"\n"
           "\t\tgetroku t_s, t_dates(0, cnt), t_dates(1, cnt), t_dates(2, cnt)\n"
           "\t\tif stat = 0 { t_answers += t_mark(t_s) } else { if (stat = -1) & (t_s = \"kept\") { t_answers += \"-\" } else { t_answers += \"?\" } }\n"
           "\t\tt_r = rokuyo(t_dates(0, cnt), t_dates(1, cnt), t_dates(2, cnt))\n"
           "\t\tif t_r = \"\" { t_answers += \"-\" } else { t_answers += t_mark(t_r) }\n"
           "\tloop\n"
           "\tmes t_answers\n"
           "\tt_calendar = \"calendar\"\n"
           "\tdim t_v, 4\n"
           "\trepeat 6\n"
           "\t\tt_calendar += \" \" + rokuyocode(2000, 1, cnt + 1) + \",\" + kyureki(2000, 1, cnt + 1) + \",\" + sekki(2000, 1, cnt + 1)\n"
           "\t\tgetkyureki t_v, 2000, 1, cnt + 1\n"
           "\t\tt_calendar += \",\" + t_v(1) + \".\" + t_v(2)\n"
           "\tloop\n"
           "\tmes t_calendar\n"
           "\tt_days = \"days\"\n"
           "\tdim t_w, 2 : dim t_n, 3\n"
           "\trepeat 6\n"
           "\t\tgetwareki t_w, 2000, 1, cnt + 1\n"
           "\t\tgetshinreki t_n, 1999, 11, 25 + cnt, 0\n"
           "\t\tt_days += \" \" + youbi(2000, 1, cnt + 1) + \",\" + wareki(2000, 1, cnt + 1) + \",\" + shukujitsu(2000, 1, cnt + 1) + \",\" + t_w(0) + \".\" + t_w(1) + \",\" + t_n(1) + \".\" + t_n(2)\n"
           "\t\tt_days += \",\" + kanshi(2000, 1, cnt + 1) + \",\" + senjitsu(2000, 1, cnt + 1) + \",\" + zassetsu(2000, 1, cnt + 1)\n"
           "\tloop\n"
           "\tmes t_days\n"
           "\tt_plan = \"planner\"\n"
           "\tdim t_p, 3 : dim t_q, 3\n"
           "\teigyoubi_settei 65, 1, 0, 0 : eigyoubi_yasumi 2000, 1, 4 : eigyoubi_shukkin 2000, 1, 2\n"
           "\trepeat 6\n"
           "\t\tgethizuke t_p, tsuusan(2000, 1, cnt + 1) + 1\n"
           "\t\tgeteigyoubi t_q, 2000, 1, cnt + 1, 1\n"
           "\t\tt_plan += \" \" + tsuusan(2000, 1, cnt + 1) + \",\" + t_p(2) + \",\" + nissu(2000, cnt + 1) + \",\" + senjitsucode(2000, 1, cnt + 1) + \",\" + zassetsucode(2000, 1, cnt + 1)\n"
           "\t\tt_plan += \",\" + eigyoubi(2000, 1, cnt + 1) + \",\" + renkyuu(2000, 1, cnt + 1) + \",\" + t_q(2) + \",\" + eigyoubisuu(2000, 1, 1, 2000, 1, cnt + 1)\n"
           "\tloop\n"
           "\tmes t_plan\n"
           "\tt_sky = \"sky\"\n"
           "\trepeat 6\n"
           "\t\tt_sky += \" \" + sekkijikoku(2000, 1, cnt + 1) + \",\" + sakubou(2000, 1, cnt + 1) + \",\" + sakuboujikoku(2000, 1, cnt + 1) + \",\" + strf(\"%.1f\", getsurei(2000, 1, cnt + 1))\n"
           "\tloop\n"
           "\tmes t_sky\n" +
           (has_variables ? check_variables + "\tmes \"variables \" + t_vars\n" : std::string()) +
           "\tend 0\n"
           "#module t_marks\n"
           "#defcfunc t_mark str t_text\n"
           "\tt_found = \"?\"\n"
           "\trepeat 7\n"
           "\t\tif t_text = t_names@(cnt) : t_found = str(cnt) : break\n"
           "\tloop\n"
           "\treturn t_found\n"
           "#global\n";
}

// A script may use any name but getroku, rokuyo, rokuyocode, getkyureki,
// kyureki, sekki, shukujitsu, wareki, getwareki, youbi, getshinreki, kanshi,
// senjitsu, zassetsu, senjitsucode, zassetsucode, tsuusan, gethizuke,
// nissu, eigyoubi, renkyuu, geteigyoubi, eigyoubisuu, eigyoubi_settei,
// eigyoubi_yasumi, eigyoubi_shukkin, sekkijikoku, sakubou, sakuboujikoku,
// getsurei and those that begin with tolvik for its own commands,
// functions, macros, variables and labels,
// before or after the include: tolvik.as still compiles, answers right,
// calls and jumps to nothing of the script's and leaves its variables be.
// A script that calls neither getroku nor rokuyo (nor rokuyocode) needs no
// module: with none beside it, and with one, it prints its answers and
// nothing else (in the Linux runtime, no "erroro:" line of a library it
// could not open).
TEST(Host, AScriptOfTheOtherFunctionsNeedsNoModule) {
    const std::string text = "#include \"hsp3cl.as\"\n#include \"tolvik.as\"\n"
                             "\tmes \"\" + nissu(2024, 2) + \" \" + sakubou(1968, 1, 30) + \" \" + eigyoubi(2026, 9, 21) + \" \" + kyureki(2033, 12, 22)\n"
                             "\tend 0\n";
    for (const folder& files : {folder(include_files), folder(script_folder)}) {
        const std::vector<run_result> results = run_everywhere(text, files);
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            EXPECT_RAN_CLEANLY(results[i], setups[i]);
            EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), std::vector<std::string>{"29 新月 0 閏11月1日"}) << setups[i].name;
        }
    }
}

// tests/hsp/first_calls.hsp: each function's first call in a fresh script,
// a refusal (out of range, then not real) before its answer, and the
// answer alone; those that read another module's values before that
// module's first call, in both orders. Stat and value as the manuals say.
TEST(Host, AnswersAndRefusesAsAFunctionsFirstCall) {
    const std::vector<std::string> refusals_first = {
        "getsurei: -1.0/-1 -1.0/-1 0.4/0",
        "sakuboujikoku: /-1 /-1 01:29/0",
        "nanchuu: /-1 /-1 11:55/0",
        "hinoiri: /-1 /-1 17:26/0",
        "tsukinode: /-1 /-1 09:51/0",
        "tsukinoiri: /-1 /-1 23:30/0",
        "kimenhi: -1.00/-1 -1.00/-1 0.35/0",
        "senjitsucode: -1/-1 -1/-1 7/7",
        "zassetsucode: -1/-1 -1/-1 257/257",
        "getroku: kept/-1 kept/-1 大安/0",
        "rokuyo: /-1 /-1 大安/0",
        "rokuyocode: -1/-1 -1/-1 4/4",
        "getkyureki: 7.7.7.7/-1 7.7.7.7/-1 2026.11.17.0/0",
        "kyureki: /-1 /-1 11月17日/0",
        "sekki: /-1 /-1 冬至/0",
        "shukujitsu: /-1 /-1 国民の休日/0",
        "wareki: /-1 /-1 令和元年/0",
        "getwareki: 7.7.7.7/-1 7.7.7.7/-1 5.1.7.7/0",
        "youbi: -1/-1 -1/-1 5/5",
        "getshinreki: 7.7.7.7/-1 7.7.7.7/-1 2026.9.25.7/0",
        "kanshi: /-1 /-1 甲子/0",
        "senjitsu: /-1 /-1 天赦日 一粒万倍日 甲子の日/0",
        "zassetsu: /-1 /-1 節分 土用明け/0",
        "tsuusan: -1/-1 -1/-1 61406/61406",
        "gethizuke: 7.7.7.7/-1 7.7.7.7/-1 2027.1.31.7/0",
        "nissu: -1/-1 -1/-1 29/29",
        "eigyoubi: -1/-1 -1/-1 0/0",
        "renkyuu: -1/-1 -1/-1 10/10",
        "geteigyoubi: 7.7.7.7/-1 7.7.7.7/-1 2027.1.27.7/0",
        "eigyoubisuu: -1/-1 -1/-1 42/42",
        "eigyoubi_settei: /-1 /-1 /0",
        "eigyoubi_yasumi: /-1 /-1 /0",
        "eigyoubi_shukkin: /-1 /-1 /0",
        "sekkijikoku: /-1 /-1 05:50/0",
        "sakubou: /-1 /-1 新月/0",
        "hinode: /-1 /-1 06:25/0",
        "shiomei: /-1 /-1 小潮/0",
        "basho_settei: /-1 /-1 /0"};
    std::vector<std::string> answers_first;  // each line's last call alone (the two refusals hold no blank)
    for (const std::string& line : refusals_first) {
        const std::size_t colon = line.find(':');
        std::size_t answer = colon + 1;
        for (int refusal = 0; refusal < 2; ++refusal) answer = line.find(' ', answer + 1);
        answers_first.push_back(line.substr(0, colon + 1) + line.substr(answer));
    }
    std::vector<std::string> swapped = refusals_first;
    std::swap(swapped[0], swapped[1]);
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> modes = {
        {"", &refusals_first}, {"#define global first_calls_answer\n", &answers_first}, {"#define global first_calls_swap\n", &swapped}};
    for (const auto& [mode, expected] : modes) {
        const std::vector<run_result> results = run_everywhere(mode + script("first_calls.hsp"), script_folder);
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            EXPECT_RAN_CLEANLY(results[i], setups[i]);
            EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), *expected) << setups[i].name << " " << mode;
        }
    }
}

TEST(Host, TakesNoNameFromTheScript) {
    std::string expected = "answers ";
    for (int d = 1; d <= 6; ++d) expected += std::string(2, char('0' + almanac::expected_code(2000, 1, d)));
    expected += "--";
    std::string calendar = "calendar";
    for (int d = 1; d <= 6; ++d) {
        const almanac::old_date o = almanac::old_date_of(2000, 1, d);
        calendar += " " + std::to_string(almanac::expected_code(2000, 1, d)) + "," + std::to_string(o.month) + "月" +
                    std::to_string(o.day) + "日," + almanac::term_on(2000, 1, d) + "," + std::to_string(o.month) + "." +
                    std::to_string(o.day);
    }
    ASSERT_EQ(almanac::term_on(2000, 1, 6), "小寒");
    // 2000-01-01 is a Saturday, 元日, 平成12年; lunisolar 1999-11-25 is 2000-01-01.
    const almanac::old_date first = almanac::old_date_of(2000, 1, 1);
    ASSERT_EQ(std::vector<int>({first.year, first.month, first.day}), std::vector<int>({1999, 11, 25}));
    std::string days = "days";
    for (int d = 1; d <= 6; ++d)
        days += " " + std::to_string((5 + d) % 7) + ",平成12年," + (d == 1 ? "元日" : "") + ",4.12,1." + std::to_string(d) + "," +
                notes::kanshi(2000, 1, d) + "," + notes::senjitsu(2000, 1, d) + "," + notes::zassetsu(2000, 1, d);
    // 2000-01-01 is MJD 51544, a Saturday; the script works Sunday the 2nd and
    // closes Tuesday the 4th, so the business days are the 2nd, 3rd, 5th, 6th.
    std::string plan = "planner";
    const int business[] = {0, 1, 1, 0, 1, 1}, runs[] = {1, 0, 0, 1, 0, 0}, next[] = {2, 3, 5, 5, 6, 7}, counts[] = {0, 1, 2, 2, 3, 4};
    const int lengths[] = {31, 29, 31, 30, 31, 30};
    for (int d = 1; d <= 6; ++d) {
        const int k = d - 1;
        plan += " " + std::to_string(51543 + d) + "," + std::to_string(d + 1) + "," + std::to_string(lengths[k]) + "," +
                std::to_string(planner::senjitsu_code(2000, 1, d)) + "," + std::to_string(planner::zassetsu_code(2000, 1, d)) + "," +
                std::to_string(business[k]) + "," + std::to_string(runs[k]) + "," + std::to_string(next[k]) + "," +
                std::to_string(counts[k]);
    }
    std::string sky_line = "sky";
    for (int d = 1; d <= 6; ++d) {
        const sky_expected::moments& m = sky_expected::all();
        sky_line += " " + m.term(2000, 1, d) + "," + m.phase_name(2000, 1, d) + "," + m.phase_time(2000, 1, d) + "," +
                    sky_expected::age_text(m.age_tenths(2000, 1, d));
    }
    std::string mine;
    for (std::size_t i = 0; i < std::size(script_names); ++i) mine += "mine";
    for (const planting& p : plantings()) {
        const std::vector<run_result> results = run_everywhere(names_script(p), script_folder);
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            const run_result& r = results[i];
            EXPECT_EQ(r.status, 0) << p.what << ", " << setups[i].name << "\n" << convert(r.err, "CP932", "UTF-8");
            std::vector<std::string> lines = {expected, calendar, days, plan, sky_line};
            if (p.before.find(" = \"mine\"") != std::string::npos) lines.push_back("variables " + mine);
            EXPECT_EQ(lines_of(output_in_utf8(setups[i], r)), lines) << p.what << ", " << setups[i].name;
        }
    }
}

// Every name in tolvik.as's code and its script form's table (comments and
// strings aside) is its own (getroku, rokuyo, or one that begins with tolvik
// after any underscores) or the host's, so TakesNoNameFromTheScript's table
// covers every other.
TEST(Host, IncludeFileUsesOnlyItsOwnNamesAndTheHosts) {
    for (const char* file : {"tolvik.as", "tolvikdata.as"}) {
        static const std::set<std::string> hosts = {
            "module", "uselib", "func", "var", "int", "deffunc", "defcfunc", "local", "global", "ifndef", "define", "endif",
            "sdim", "dim", "varptr", "hspstat", "if", "else", "wpoke", "peek", "poke", "cnvwtos", "return", "stat",
            "ifdef", "_hsplinux", "_HSP3DISH", "const", "include", "ctype", "mref", "repeat", "loop", "cnt", "logmes",
            "dialog", "end", "str", "strmid", "array", "vartype", "length", "undef", "strlen", "break", "strf", "double",
            "instr", "continue", "ddim", "sin", "cos", "tan", "atan", "sqrt", "expf", "absf", "M_PI", "limitf", "limit"};
        static const std::set<std::string> own = {"getroku", "rokuyo", "rokuyocode", "getkyureki", "kyureki", "sekki",
                                                  "shukujitsu", "wareki", "getwareki", "youbi", "getshinreki",
                                                  "kanshi", "senjitsu", "zassetsu", "senjitsucode", "zassetsucode",
                                                  "tsuusan", "gethizuke", "nissu", "eigyoubi", "renkyuu", "geteigyoubi",
                                                  "eigyoubisuu", "eigyoubi_settei", "eigyoubi_yasumi", "eigyoubi_shukkin",
                                                  "sekkijikoku", "sakubou", "sakuboujikoku", "getsurei",
                                                  "hinode", "nanchuu", "hinoiri", "tsukinode", "tsukinoiri", "kimenhi",
                                                  "shiomei", "basho_settei"};
        const std::string bytes = read_file(include_path(setups[0], file));
        const std::string text = setups[0].on_linux ? bytes : convert(bytes, "CP932", "UTF-8");
        std::set<std::string> strangers;
        for (std::string line : lines_of(text)) {
            for (std::size_t q; (q = line.find('"')) != std::string::npos;) {  // strings out, each with its escapes
                std::size_t close = q + 1;
                while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
                if (close >= line.size()) close = std::string::npos;
                line.erase(q, close == std::string::npos ? std::string::npos : close - q + 1);
            }
            line = line.substr(0, line.find(';'));  // the comment out
            for (std::size_t at = 0; at < line.size();) {
                const auto word_char = [&line](std::size_t i) { return std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'; };
                if (!word_char(at)) { ++at; continue; }
                std::size_t end = at;
                while (end < line.size() && word_char(end)) ++end;
                const std::string word = line.substr(at, end - at);
                const bool number = std::isdigit(static_cast<unsigned char>(word[0])) || (at > 0 && line[at - 1] == '$');
                const std::string bare = word.substr(word.find_first_not_of('_') == std::string::npos ? 0 : word.find_first_not_of('_'));
                if (!number && !hosts.count(word) && !own.count(word) && bare.rfind("tolvik", 0) != 0)
                    strangers.insert(word);
                at = end;
            }
        }
        EXPECT_EQ(strangers, std::set<std::string>{}) << file;
    }
}


}  // namespace
