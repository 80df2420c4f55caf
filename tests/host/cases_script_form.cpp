// The cases of the wide build (hsp_test_wide) for tolvik.as's script form,
// some in some groups only (register_build_cases says which): how the form
// is chosen, that it answers wherever the include stands, HSP3Dish's two
// switches and the wrong include order, that the plug-in form's .ax is as
// if the form were not there, and the HSP3Dish sample's drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "almanac.h"
#include "cases.h"
#include "days_expected.h"
#include "notes_expected.h"
#include "samples.h"
#include "scripts.h"
#include "setups.h"
#include "sunmoon_expected.h"
#include "sky_expected.h"

namespace {

// The script form answers, with no module in the script's folder, where the
// script asks for it with the line before the include, and in HSP3Dish,
// whose scripts include hsp3dish.as first, without asking; a script in any
// other runtime that does not ask still calls the module, and without one
// stops at the call.
class TheScriptFormIsChosenByItsLineOrByHSP3Dish : public testing::Test {
public:
    void TestBody() override {
        const std::string text = "#include \"tolvik.as\"\n\ts = \"\"\n\tgetroku s, 2000, 1, 1\n"
                                 "\tmes \"\" + stat + \" \" + (rokuyo(2000, 1, 2) = \"赤口\")\n\tend 0\n";
        ASSERT_EQ(almanac::expected_code(2000, 1, 2), 5);
        const std::vector<run_result> asked = run_everywhere(text, script_folder);
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            EXPECT_RAN_CLEANLY(asked[i], setups[i]);
            EXPECT_EQ(lines_of(asked[i].out), std::vector<std::string>{"0 1"}) << setups[i].name;
            if (setups[i].dish) continue;
            const run_result plain = run(setups[i], in_setups_bytes(setups[i], text), script_folder(setups[i]));
            EXPECT_NE(plain.status, 0) << setups[i].name;
            EXPECT_EQ(plain.out.find("0 1"), std::string::npos) << setups[i].name << "\n" << plain.out;
        }
    }
};

// What a script that asks getroku and rokuyo() prints, after its include
// (the part that stands where the include does): the stat and whether the
// name equals the literal, for a day, another day and one out of range.
const std::string asks_and_prints =
    "\ts = \"kept\"\n\tgetroku s, 2000, 1, 1\n\tt_line = \"\" + stat + \" \" + (s = \"大安\")\n"
    "\tt_r = rokuyo(2000, 1, 2)\n\tt_line += \" \" + (t_r = \"赤口\") + \" \" + stat\n"
    "\tt_r = rokuyo(" + std::to_string(last_year + 1) + ", 1, 1)\n\tt_line += \" \" + (t_r = \"\") + \" \" + stat\n"
    "\tgetroku s, " + std::to_string(first_year - 1) + ", 12, 31\n\tt_line += \" \" + stat + \" \" + (s = \"大安\")\n"
    "\tmes t_line\n";
const std::vector<std::string> asked_and_printed = {"0 1 1 0 1 -1 -1 1"};

// The script form prepares itself on its first call, as the plug-in form
// does, so it answers wherever the include stands: after the script's end,
// as scripts keep their modules, or in a part the script jumps over.
class TheScriptFormAnswersWhereverTheIncludeStands : public testing::Test {
public:
    void TestBody() override {
        ASSERT_EQ(almanac::expected_code(2000, 1, 1), 4);
        ASSERT_EQ(almanac::expected_code(2000, 1, 2), 5);
        const std::pair<const char*, std::string> scripts[] = {
            {"included after end", asks_and_prints + "\tend 0\n#include \"tolvik.as\"\n"},
            {"jumped over", "\tgoto *t_main\n#include \"tolvik.as\"\n*t_main\n" + asks_and_prints + "\tend 0\n"},
        };
        for (const auto& [what, text] : scripts) {
            const std::vector<run_result> results = run_everywhere(text, script_folder);
            for (std::size_t i = 0; i < std::size(setups); ++i) {
                EXPECT_RAN_CLEANLY(results[i], setups[i]);
                EXPECT_EQ(lines_of(results[i].out), asked_and_printed) << what << ", " << setups[i].name;
            }
        }
    }
};

// In HSP3Dish: a script that includes hsp3dish.as and also asks for the
// script form with its line compiles and answers. One that includes
// tolvik.as before hsp3dish.as gets the plug-in form, which no HSP3Dish
// here can call: its first call ends the script (end 1) with a message that
// names the fix, in a dialog (which the browser's runner prints) and in the
// debug log (which HSP3Dish for Linux prints), instead of an HSP error at a
// line of tolvik.as; the emscripten core shows neither.
class InHSP3DishBothSwitchesAnswerAndTheWrongOrderNamesTheFix : public testing::Test {
public:
    void TestBody() override {
        const std::vector<run_result> both =
            run_everywhere("#define global tolvik_script\n#include \"tolvik.as\"\n" + asks_and_prints + "\tend 0\n", script_folder);
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            EXPECT_RAN_CLEANLY(both[i], setups[i]);
            EXPECT_EQ(lines_of(both[i].out), asked_and_printed) << "both switches, " << setups[i].name;
        }
        const std::string fix = "#include \"hsp3dish.as\" を #include \"tolvik.as\" より前に書いてください";
        for (const setup& how : setups) {
            const std::string text = "#include \"tolvik.as\"\n#include \"hsp3dish.as\"\n" + asks_and_prints + "\tend 0\n";
            const run_result r = run(how, in_setups_bytes(how, printed_as(how, text)), script_folder(how));
            EXPECT_EQ(r.status, how.prints == printing::console_log ? 0 : 1) << how.name << "\n" << r.out << r.err;
            EXPECT_EQ(r.out.find("#Error"), std::string::npos) << how.name << "\n" << r.out;
            EXPECT_EQ(r.out.find("0 1 1"), std::string::npos) << how.name << "\n" << r.out;
            if (how.prints != printing::mes) {
                EXPECT_NE(r.out.find(fix), std::string::npos) << how.name << "\n" << r.out;
            }
        }
    }
};

// tolvik.as as shipped without its script form: the _HSP3DISH block that
// chooses it (to its second #endif), and the block from #ifdef tolvik_script
// to its #else, and the #endif that closes that #else; the empty text when
// the file has no such blocks.
std::string without_the_script_form(std::string include) {
    // The start of each line, and what it begins with.
    auto starts = [&include](std::size_t line, const char* text) { return include.compare(line, std::strlen(text), text) == 0; };
    auto next = [&include](std::size_t line) { return include.find('\n', line) + 1; };
    auto erase_lines = [&include, &next](std::size_t from, std::size_t last) { include.erase(from, next(last) - from); };
    std::size_t dish = include.find("#ifdef _HSP3DISH");
    if (dish == std::string::npos) return "";
    std::size_t dish_end = next(dish);
    for (int endifs = 0; dish_end < include.size(); dish_end = next(dish_end))
        if (starts(dish_end, "#endif") && ++endifs == 2) break;
    if (dish_end >= include.size()) return "";
    erase_lines(dish, dish_end);
    const std::size_t from = include.find("#ifdef tolvik_script");
    if (from == std::string::npos) return "";
    // The #else and the #endif at the block's own depth.
    std::size_t other = std::string::npos, closing = std::string::npos;
    int depth = 0;
    for (std::size_t line = from; line < include.size() && closing == std::string::npos; line = next(line)) {
        if (starts(line, "#if")) ++depth;
        if (starts(line, "#else") && depth == 1) other = line;
        if (starts(line, "#endif") && --depth == 0) closing = line;
    }
    if (other == std::string::npos || closing == std::string::npos) return "";
    erase_lines(closing, closing);
    erase_lines(from, other);
    return include;
}

// A script that does not ask for the script form compiles, with the host's
// Windows compiler (Shift_JIS, as shipped) and its Linux one (UTF-8), to an
// .ax byte for byte the same as with tolvik.as cut of its script form: that
// form adds nothing to a script that calls the plug-in.
class ThePlugInFormCompilesAsIfTheScriptFormWereNotThere : public testing::Test {
public:
    void TestBody() override {
        const char* built = std::getenv("HSP3_HOST");
        ASSERT_NE(built, nullptr) << "HSP3_HOST, the host's build";
        const setup& how = setups[0];
        const std::string script = "#include \"tolvik.as\"\n\ts = \"\"\n\tgetroku s, 2000, 1, 1\n\tmes s + rokuyo(2000, 1, 2)\n";
        const std::string shipped_include = read_file(include_path(how));
        const std::string cut = without_the_script_form(shipped_include);
        ASSERT_NE(cut, "");
        ASSERT_EQ(cut.find("#ifdef tolvik_script"), std::string::npos);
        ASSERT_EQ(cut.find("#ifdef _HSP3DISH"), std::string::npos);
        std::string ax[2];
        for (int i = 0; i < 2; ++i) {
            char pattern[] = "/tmp/hsp_test_ax.XXXXXX";
            const fs::path dir = mkdtemp(pattern);
            std::string compile;
            if (how.on_linux) {
                fs::copy(fs::path(built) / "linux" / "common", dir / "common", fs::copy_options::recursive);
                fs::copy(fs::path(built) / "linux" / "hspcmp", dir / "hspcmp");
                compile = "./hspcmp -i test.hsp -otest.ax";
            } else {
                fs::copy(fs::path(built) / "run", dir, fs::copy_options::recursive);
                compile = "WINEDEBUG=-all LANG=ja_JP.UTF-8 wine hspcmp.exe test.hsp";
            }
            write_file(dir / "tolvik.as", i == 0 ? shipped_include : cut);
            fs::copy(include_path(how, "tolvikdata.as"), dir / "tolvikdata.as");
            write_file(dir / "test.hsp", in_setups_bytes(how, script));
            const std::string command = "cd '" + dir.string() + "' && " + compile + " >/dev/null 2>&1 </dev/null";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            ax[i] = read_file(dir / "test.ax");
            fs::remove_all(dir);
        }
        EXPECT_GT(ax[0].size(), 100u);
        EXPECT_TRUE(ax[0] == ax[1]) << how.name << ": the .ax differs, " << ax[0].size() << " and " << ax[1].size() << " bytes";
    }
};

// The names of the days of the week and of the rokuyo codes, as the
// HSP3Dish sample draws them.
const char* const weekday_names[] = {"日", "月", "火", "水", "木", "金", "土"};
const char* const rokuyo_names[] = {"先勝", "友引", "先負", "仏滅", "大安", "赤口"};

// The sample with each `mes` also saying where it drew what, as a line
// "drawn X Y R W H TEXT" (R the red of its colour, W and H the size it
// took, ginfo(14) and ginfo(15)) that the setup prints (logmes in HSP3Dish for Linux, the
// page's console in the browser), and ending where it would wait (stop), so
// that HSP3Dish for Linux, whose output is lost when it is killed, ends.
std::string sample_that_says_what_it_draws(const setup& how, const std::string& sample) {
    const std::string say = how.prints == printing::logmes
                                ? "\tlogmes \"drawn \" + t_where + ginfo(14) + \" \" + ginfo(15) + \" \" + t_text\n"
                                : "\texec \"console.log('OUT drawn \" + t_where + ginfo(14) + \" \" + ginfo(15) + \" \" + t_text + \"')\"\n";
    const std::string logger = "#module t_drawn\n#deffunc t_mes str t_text\n"
                               "\tt_where = \"\" + ginfo_cx + \" \" + ginfo_cy + \" \" + ginfo(16) + \" \"\n\tmes t_text\n" + say +
                               "\treturn\n#global\n#undef mes\n#define global mes(%1) t_mes \"\" + (%1)\n";
    std::string text = sample;
    const std::size_t first_line = text.find("#include \"hsp3dish.as\"\n");
    const std::size_t stop = text.rfind("\tstop\n");
    if (first_line == std::string::npos || stop == std::string::npos) return "";
    text.replace(stop, 6, "\tend 0\n");
    return text.insert(first_line + std::string("#include \"hsp3dish.as\"\n").size(), logger);
}

// release/samples/dish-sample.hsp as shipped (the UTF-8 one), in HSP3Dish
// for Linux and in the browser runtime, the two with a window (the
// emscripten core has no drawing commands): it compiles, draws this month's
// calendar with no error and waits, as an HSP3Dish program does, until
// hsprun's time is up (124). What it draws is checked in both: the month
// it names, each day's number in the column of its weekday (the columns as
// the weekdays' names stand) and in the row of its week, and in that day's
// cell the day's rokuyo, old-calendar day, term and day off (the number
// red on Sundays and days off), under the heading's era year, and under
// the month each day's sunrise and sunset at Tokyo (each day's moon is a
// drawing, which the screenshot shows). The browser's screenshot is kept as
// dish-sample.png in the folder the test runs in, to be looked at.
class TheDishSampleDrawsTheMonth : public testing::Test {
public:
    void TestBody() override {
        const std::string sample = shipped("samples/dish-sample.hsp");
        const fs::path shot = fs::absolute("dish-sample.png");
        fs::remove(shot);
        for (const setup& how : setups) {
            if (how.prints == printing::mes) continue;
            const std::string env = "HSPRUN_TIMEOUT=6 DISHWEB_SHOT='" + shot.string() + "'";
            const run_result r = run(how, in_setups_bytes(how, sample), script_folder(how), env);
            EXPECT_EQ(r.status, 124) << how.name << "\n" << r.out << r.err;
            EXPECT_EQ(r.out.find("#Error"), std::string::npos) << how.name << "\n" << r.out;
            EXPECT_EQ(compiler_warnings(r), "") << how.name;

            const std::string saying = sample_that_says_what_it_draws(how, sample);
            ASSERT_NE(saying, "") << "the sample has no #include \"hsp3dish.as\" or stop line";
            const run_result drawn = run(how, in_setups_bytes(how, saying), script_folder(how));
            EXPECT_EQ(drawn.out.find("#Error"), std::string::npos) << how.name << "\n" << drawn.out;
            check_the_month(how, drawn.out);
            // And on the months where a leap month begins and goes on into
            // the next Gregorian year (閏11/1 on 2033-12-22, 閏11/11 on the
            // 1st of January 2034), on 2019-05, six days off in a row, on
            // 1988-09, five seasonal days beside a wide heading (昭和63年),
            // and on 2021-01, whose sunrises and sunsets the tests know.
            for (const civil_day& day :
                 {civil_day{2033, 12, 22}, civil_day{2034, 1, 5}, civil_day{2019, 5, 1}, civil_day{1988, 9, 1}, civil_day{2021, 1, 6}}) {
                const run_result on_day = run(how, in_setups_bytes(how, on_date(saying, day)), script_folder(how));
                EXPECT_EQ(on_day.out.find("#Error"), std::string::npos) << how.name << "\n" << on_day.out;
                check_the_month(how, on_day.out, day);
            }
        }
        // A page with the calendar drawn, not an empty canvas (a few KB).
        ASSERT_TRUE(fs::exists(shot));
        EXPECT_GT(fs::file_size(shot), 20000u) << shot;
        std::cout << "the browser runtime's screenshot of the sample: " << shot.string() << "\n";
    }

private:
    struct drawing {
        int x, y, red, width, height;
        std::string text;
    };

    // Whether two drawn texts share a pixel.
    static bool overlap(const drawing& a, const drawing& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    // out's "drawn X Y TEXT" lines held against the month they name, which
    // is day's month when one is given.
    static void check_the_month(const setup& how, const std::string& out, const civil_day& day_asked = {}) {
        std::vector<drawing> drawn;
        for (const std::string& line : lines_of(out)) {
            std::istringstream in(line);
            std::string word;
            drawing d{};
            if (!(in >> word >> d.x >> d.y >> d.red >> d.width >> d.height) || word != "drawn") continue;
            std::getline(in >> std::ws, d.text);
            drawn.push_back(d);
        }
        ASSERT_FALSE(drawn.empty()) << how.name << "\n" << out;
        int year = 0, month = 0;
        ASSERT_EQ(std::sscanf(drawn[0].text.c_str(), "%d年%d月", &year, &month), 2) << how.name << ": " << drawn[0].text;
        if (day_asked.y != 0) {
            ASSERT_EQ(std::vector<int>({year, month}), std::vector<int>({day_asked.y, day_asked.m})) << how.name;
        }
        // The heading's era year, the first day's.
        EXPECT_EQ(drawn[0].text, std::to_string(year) + "年" + std::to_string(month) + "月 (" + expected::era_text(year, month, 1) + ")")
            << how.name;
        // Each weekday's column: where its name is drawn.
        int column_x[7] = {}, column_y = 0;
        for (int w = 0; w < 7; ++w) {
            const auto at = std::find_if(drawn.begin(), drawn.end(), [w](const drawing& d) { return d.text == weekday_names[w]; });
            ASSERT_NE(at, drawn.end()) << how.name << ": no " << weekday_names[w];
            column_x[w] = at->x;
            column_y = at->y;
        }
        const int width = column_x[1] - column_x[0];
        const int first = days_from_civil(year, month, 1);
        int row_y = 0, row_height = 0, terms = 0, phases = 0;
        for (int day = 1; day <= month_length(year, month); ++day) {
            // The number: the text that is the day's in the left half of its
            // weekday's column (an old-calendar day may be the same text, in
            // the right half of another cell).
            const int weekday = weekday_from_days(first + day - 1);
            const auto number = std::find_if(drawn.begin(), drawn.end(), [&](const drawing& d) {
                return d.text == std::to_string(day) && d.x <= column_x[weekday] && d.x > column_x[weekday] - width / 2;
            });
            ASSERT_NE(number, drawn.end()) << how.name << ": day " << day << " is not drawn in the column of " << weekday_names[weekday];
            // The number stands in its weekday's column, left of its name.
            EXPECT_LE(number->x, column_x[weekday]) << how.name << ": day " << day;
            EXPECT_GT(number->x, column_x[weekday] - width / 2) << how.name << ": day " << day << " is not in the column of " << weekday_names[weekday];
            // A week a row: the second row is where day 1's row ends.
            if (day == 1) row_y = number->y;
            if (row_height == 0 && number->y != row_y) row_height = number->y - row_y;
            const int week = (weekday_from_days(first) + day - 1) / 7;
            if (row_height != 0) {
                EXPECT_EQ(number->y, row_y + week * row_height) << how.name << ": day " << day;
            }
            // The day's rokuyo in its cell: below its number, within the column.
            const std::string expected = rokuyo_names[almanac::expected_code(year, month, day)];
            const auto name = std::find_if(drawn.begin(), drawn.end(), [&number, width](const drawing& d) {
                return d.y > number->y && d.y < number->y + 60 && d.x >= number->x && d.x < number->x + width - 10 &&
                       std::find(std::begin(rokuyo_names), std::end(rokuyo_names), d.text) != std::end(rokuyo_names);
            });
            ASSERT_NE(name, drawn.end()) << how.name << ": no rokuyo in the cell of day " << day;
            EXPECT_EQ(name->text, expected) << how.name << ": " << year << "-" << month << "-" << day;
            // Its old-calendar day, right of the number and above the name:
            // with its month ("11/1", "閏11/1") on a month's first day and
            // on the 1st.
            const almanac::old_date o = almanac::old_date_of(year, month, day);
            std::string old_day = std::to_string(o.day);
            if (o.day == 1 || day == 1) old_day = (o.leap ? "閏" : "") + std::to_string(o.month) + "/" + old_day;
            const auto old = std::find_if(drawn.begin(), drawn.end(), [&number, &name](const drawing& d) {
                return d.y >= number->y && d.y < name->y && d.x > number->x + 20 && d.x < name->x + 40;
            });
            ASSERT_NE(old, drawn.end()) << how.name << ": no old-calendar day in the cell of day " << day;
            EXPECT_EQ(old->text, old_day) << how.name << ": " << year << "-" << month << "-" << day;
            // Below the name its solar term, if it is a term's day, and its
            // day off's name in red, if it is a day off; no other text
            // there. The number is red on a Sunday and on a day off.
            // Beside the name the marks of 天赦日 and 一粒万倍日.
            const std::string notes_of_day = notes::senjitsu(year, month, day);
            std::vector<std::string> marks, expected_marks;
            for (const drawing& d : drawn)
                if ((d.text == "天赦" || d.text == "万倍") && d.y >= name->y && d.y < number->y + 40 && d.x > name->x &&
                    d.x < number->x + width - 10)
                    marks.push_back(d.text);
            if (notes_of_day.find("天赦日") != std::string::npos) expected_marks.push_back("天赦");
            if (notes_of_day.find("一粒万倍日") != std::string::npos) expected_marks.push_back("万倍");
            EXPECT_EQ(marks, expected_marks) << how.name << ": " << year << "-" << month << "-" << day;
            // On a phase's day, beside the term its moon (drawn) and the
            // phase's time.
            const std::string phase_time = sky_expected::all().phase_time(year, month, day);
            std::vector<std::string> times;
            for (const drawing& d : drawn)
                if (d.y > name->y && d.y < number->y + 62 && d.x >= number->x + 40 && d.x < number->x + width - 10 && d.text.size() == 5 &&
                    d.text[2] == ':')
                    times.push_back(d.text);
            EXPECT_EQ(times, phase_time.empty() ? std::vector<std::string>{} : std::vector<std::string>{phase_time})
                << how.name << ": " << year << "-" << month << "-" << day;
            phases += !phase_time.empty();
            std::vector<std::string> below, expected_below;
            for (const drawing& d : drawn)
                if (d.y > name->y && d.y < number->y + 62 && d.x >= number->x && d.x < number->x + width - 10 && d.text != "天赦" &&
                    d.text != "万倍" && d.text != phase_time) {
                    below.push_back(d.text);
                    if (d.text != almanac::term_on(year, month, day)) {
                        EXPECT_EQ(d.red, 200) << how.name << ": " << d.text << " on " << year << "-" << month << "-" << day;
                    }
                }
            const std::string expected_term = almanac::term_on(year, month, day);
            const std::string off = year >= 1948 ? expected::day_off(year, month, day) : "";
            if (!expected_term.empty()) expected_below.push_back(expected_term);
            if (!off.empty()) expected_below.push_back(off);
            EXPECT_EQ(below, expected_below) << how.name << ": " << year << "-" << month << "-" << day;
            terms += !expected_term.empty() && std::find(below.begin(), below.end(), expected_term) != below.end();
            EXPECT_EQ(number->red, weekday == 0 || !off.empty() ? 200 : 0) << how.name << ": the number of " << year << "-" << month
                                                                            << "-" << day;
        }
        EXPECT_EQ(terms, 2) << how.name << ": every month holds two solar terms";
        EXPECT_GE(phases, 3) << how.name << ": a month holds three phases of the Moon or more";
        // Beside the heading the month's seasonal days, "D日 NAMES" each,
        // none over the heading or another.
        std::vector<std::string> seasons, expected_seasons;
        std::vector<drawing> beside;
        for (std::size_t i = 1; i < drawn.size(); ++i)
            if (drawn[i].y < column_y) {
                seasons.push_back(drawn[i].text);
                EXPECT_FALSE(overlap(drawn[i], drawn[0])) << how.name << ": " << drawn[i].text << " over the heading";
                for (const drawing& b : beside) EXPECT_FALSE(overlap(drawn[i], b)) << how.name << ": " << drawn[i].text << " over " << b.text;
                beside.push_back(drawn[i]);
            }
        for (int day = 1; day <= month_length(year, month); ++day)
            if (const std::string z = notes::zassetsu(year, month, day); !z.empty()) expected_seasons.push_back(std::to_string(day) + "日 " + z);
        EXPECT_EQ(seasons, expected_seasons) << how.name << ": " << year << "-" << month;
        // Under the month each day's sunrise and sunset at Tokyo, "D日 HH:MM-HH:MM", in the day's order; in
        // January 2021 each within a minute of the tests' own run of the ephemeris.
        const auto heading = std::find_if(drawn.begin(), drawn.end(), [](const drawing& d) { return d.text == "日の出と日の入り (東京)"; });
        ASSERT_NE(heading, drawn.end()) << how.name << ": no sunrise and sunset under the month";
        const std::map<std::string, reference_day> tokyo = sunmoon_reference();
        int listed = 0;
        for (const drawing& d : drawn) {
            int day = 0, rise_h = 0, rise_m = 0, set_h = 0, set_m = 0;
            if (d.y <= heading->y || std::sscanf(d.text.c_str(), "%d日 %d:%d-%d:%d", &day, &rise_h, &rise_m, &set_h, &set_m) != 5) continue;
            EXPECT_EQ(day, ++listed) << how.name << ": " << d.text;
            EXPECT_TRUE(rise_h >= 4 && rise_h <= 7 && set_h >= 16 && set_h <= 19) << how.name << ": " << d.text;
            if (year == 2021 && month == 1) {
                const reference_day& r = tokyo.at("Tokyo 2021-1-" + std::to_string(day));
                EXPECT_LE(std::abs(rise_h * 60 + rise_m - minutes_of(r.times[0])), 1) << how.name << ": " << d.text;
                EXPECT_LE(std::abs(set_h * 60 + set_m - minutes_of(r.times[2])), 1) << how.name << ": " << d.text;
            }
        }
        EXPECT_EQ(listed, month_length(year, month)) << how.name << ": " << year << "-" << month;
    }
};

// What each section of tolvik.as adds to a compiled script, in both forms,
// as the Linux compiler counts it ("#Code size (N) String data size (M)"),
// held to tests/ax_sizes.txt: a module that stands below one it calls, or
// a table that grows, changes a figure there (a change that means it
// updates the file, saying why in its commit).
class TheCompiledSizesStayAtTheirFigures : public testing::Test {
public:
    void TestBody() override {
        const char* built = std::getenv("HSP3_HOST");
        ASSERT_NE(built, nullptr) << "HSP3_HOST, the host's build";
        const std::vector<std::pair<std::string, std::string>> sections = {
            {"rokuyo", "\tmes rokuyo(2000, 1, 1)\n"},
            {"calendar", "\tdim v, 4\n\tgetkyureki v, 2026, 12, 25\n\tmes kyureki(2026, 12, 25) + sekki(2026, 12, 22) + rokuyocode(2000, 1, 1)\n"},
            {"days", "\tdim v, 3\n\tgetwareki v, 2026, 12, 25\n\tgetshinreki v, 2026, 11, 1, 0\n"
                     "\tmes shukujitsu(2026, 1, 1) + wareki(2026, 12, 25) + youbi(2026, 12, 25)\n"},
            {"notes", "\tmes kanshi(2024, 1, 1) + senjitsu(2024, 1, 1) + zassetsu(2026, 2, 3)\n"},
            {"planner", "\tdim p, 3\n\tgethizuke p, tsuusan(2026, 1, 1) + 30\n\tgeteigyoubi p, 2026, 12, 28, 20\n"
                        "\teigyoubi_settei 1, 1, 1229, 103\n\teigyoubi_yasumi 2026, 8, 13\n\teigyoubi_shukkin 2026, 5, 4\n"
                        "\tmes \"\" + nissu(2024, 2) + senjitsucode(2024, 1, 1) + zassetsucode(2026, 2, 3) + eigyoubi(2026, 9, 21) + "
                        "renkyuu(2019, 5, 1) + eigyoubisuu(2026, 12, 1, 2027, 1, 31)\n"},
            {"sky", "\tmes sekkijikoku(2026, 12, 22) + sakubou(1968, 1, 30) + sakuboujikoku(1968, 1, 30) + getsurei(1968, 1, 30)\n"},
            {"sunmoon", "\tbasho_settei 43.0, 141.3\n\tmes hinode(2021, 1, 6) + nanchuu(2021, 1, 6) + hinoiri(2021, 1, 6) + "
                        "tsukinode(2021, 1, 6) + tsukinoiri(2021, 1, 6) + kimenhi(2021, 1, 6) + shiomei(2021, 1, 6)\n"},
        };
        std::string every = "\ts = \"\"\n\tgetroku s, 2000, 1, 1\n";
        for (const auto& [name, body] : sections) every += body;
        std::vector<std::pair<std::string, std::string>> scripts = sections;
        scripts.emplace_back("every", every);
        std::vector<std::string> figures;
        for (const char* form : {"plug-in", "script"}) {
            for (const auto& [name, body] : scripts) {
                char pattern[] = "/tmp/hsp_test_sizes.XXXXXX";
                const fs::path dir = mkdtemp(pattern);
                fs::copy(fs::path(built) / "linux" / "common", dir / "common", fs::copy_options::recursive);
                fs::copy(include_path(setups[0]), dir / "tolvik.as");
                fs::copy(include_path(setups[0], "tolvikdata.as"), dir / "tolvikdata.as");
                write_file(dir / "test.hsp", std::string(form[0] == 's' ? "#define global tolvik_script\n" : "") + "#include \"tolvik.as\"\n" + body);
                const std::string command = "cd '" + dir.string() + "' && '" + (fs::path(built) / "linux" / "hspcmp").string() +
                                            "' -i test.hsp -otest.ax >said 2>&1 </dev/null";
                EXPECT_EQ(std::system(command.c_str()), 0) << name << ", " << form << ": " << read_file(dir / "said");
                std::smatch m;
                const std::string said = read_file(dir / "said");
                static const std::regex sizes("#Code size \\(([0-9]+)\\) String data size \\(([0-9]+)\\)");
                figures.push_back(std::string(form) + " " + name + " " +
                                  (std::regex_search(said, m, sizes) ? m[1].str() + " " + m[2].str() : "? ?"));
                fs::remove_all(dir);
            }
        }
        std::vector<std::string> kept;
        for (const std::string& line : lines_of(read_file(source_dir / "tests" / "ax_sizes.txt")))
            if (!line.empty() && line[0] != '#') kept.push_back(line);
        std::string now;
        for (const std::string& line : figures) now += line + "\n";
        EXPECT_EQ(figures, kept) << "tests/ax_sizes.txt would now say (code bytes, then string bytes):\n" << now;
    }
};

}  // namespace

void register_build_cases() {
    register_text_cases();
    register_calendar_cases();
    if (script_form) {
        register_case<TheScriptFormIsChosenByItsLineOrByHSP3Dish>("TheScriptFormIsChosenByItsLineOrByHSP3Dish");
        register_case<TheScriptFormAnswersWhereverTheIncludeStands>("TheScriptFormAnswersWhereverTheIncludeStands");
    }
    if (script_group == "windows" || script_group == "linux")
        register_case<ThePlugInFormCompilesAsIfTheScriptFormWereNotThere>("ThePlugInFormCompilesAsIfTheScriptFormWereNotThere");
    if (script_group == "linux") register_case<TheCompiledSizesStayAtTheirFigures>("TheCompiledSizesStayAtTheirFigures");
    if (script_group == "dish") {
        register_case<TheDishSampleDrawsTheMonth>("TheDishSampleDrawsTheMonth");
        register_case<InHSP3DishBothSwitchesAnswerAndTheWrongOrderNamesTheFix>("InHSP3DishBothSwitchesAnswerAndTheWrongOrderNamesTheFix");
    }
}
