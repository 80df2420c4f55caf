// The module and tolvik.as in the real HSP 3 host: the scripts in tests/hsp/,
// compiled by the host's own compiler and run in its console runtimes under
// Wine, or in its Linux runtime (hsp3-host's hsprun), in each setup a script
// writer uses.
// Usage: hsp_test --x32|--x64|--linux CPU|--script GROUP DIST-DIR SOURCE-DIR TESTS-DIR [GoogleTest flags]
// --x32: the Shift_JIS and UTF-8 runtimes (32-bit, tolvik.dll); --x64: the
// 64-bit runtime (tolvik64.dll); --linux CPU: the Linux runtime on x86_64,
// aarch64 or armhf (the last two under qemu-user), with libtolvik.so and the
// include file as a Linux user has them (UTF-8, LF). --script GROUP (the
// wide build, hsp_test_wide): tolvik.as answering in script alone, with its
// table and no module, in the Windows runtimes (windows: the 32-bit and the
// 64-bit setups), the Linux runtime on each CPU (linux), or HSP3Dish for
// Linux, its emscripten core and its browser runtime (dish). TESTS-DIR: the
// build's tests/ of that CPU, which holds the stand-in module (onebyte/).
// The host is found at $TOLVIK_HSP3_HOST_SOURCE, else ../shared/hsp3-host beside the
// source; without it the program says so in one line and exits with 77,
// which CTest reports as skipped.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "almanac.h"

namespace fs = std::filesystem;

namespace {

constexpr int skipped = 77;

fs::path dist_dir, source_dir, stand_in_dir, hsprun;
bool x64 = false;          // the 64-bit runtime
std::string linux_cpu;     // the Linux runtime's CPU, or empty for Windows
bool script_form = false;  // tolvik.as answering in script alone, with no module

// Where a script's `mes` reaches hsprun's stdout: in the console runtimes and
// the emscripten core it does; in HSP3Dish for Linux it draws in the window
// and `logmes` prints; in the browser runtime a line reaches the runner
// through the page's console (exec runs JavaScript there).
enum class printing { mes, logmes, console_log };

// A way to build and run a script, as a script writer has it.
struct setup {
    const char* name;
    const char* flag;     // hsprun's option
    const char* locale;   // Wine's locale, which sets the ANSI code page
    int code_page;        // the ANSI code page it gives
    bool utf8_runtime;    // strings are UTF-8 at run time
    bool utf8_source;     // the script is written in UTF-8
    bool on_linux = false;  // the Linux compiler: a UTF-8 script with LF, as a Linux user writes it
    bool dish = false;      // HSP3Dish: the script includes hsp3dish.as first
    printing prints = printing::mes;
    const char* env = "";   // for hsprun
};

const std::vector<setup> setups_32 = {
    {"Shift_JIS script, Shift_JIS runtime", "", "ja_JP.UTF-8", 932, false, false},
    {"Shift_JIS script, UTF-8 runtime", "--utf8", "ja_JP.UTF-8", 932, true, false},
    {"UTF-8 script, UTF-8 runtime", "--utf8-source", "ja_JP.UTF-8", 932, true, true},
    {"UTF-8 script, UTF-8 runtime, code page 1252", "--utf8-source", "en_US.UTF-8", 1252, true, true},
};
// The 64-bit runtime keeps strings in UTF-8, whatever the script's encoding.
// With --high its memory, the script's variables among it, lies above 4 GiB,
// as it often does on 64-bit Windows (under Wine it otherwise lies below): an
// address cut to 32 bits, as varptr gives it, then faults.
const std::vector<setup> setups_64 = {
    {"Shift_JIS script, 64-bit runtime", "--x64", "ja_JP.UTF-8", 932, true, false},
    {"UTF-8 script, 64-bit runtime, code page 1252", "--x64 --utf8-source", "en_US.UTF-8", 1252, true, true},
    {"Shift_JIS script, 64-bit runtime, memory above 4 GiB", "--x64 --high", "ja_JP.UTF-8", 932, true, false},
};
// The Linux runtime keeps strings in UTF-8 and reads a UTF-8 script (hspcmp
// -i); it has no ANSI code page (0). One for each CPU.
const std::vector<setup> setups_linux_cpus = {
    {"UTF-8 script, Linux runtime, x86_64", "--linux --arch x86_64 --utf8-source", "C.UTF-8", 0, true, true, true},
    {"UTF-8 script, Linux runtime, aarch64", "--linux --arch aarch64 --utf8-source", "C.UTF-8", 0, true, true, true},
    {"UTF-8 script, Linux runtime, armhf", "--linux --arch armhf --utf8-source", "C.UTF-8", 0, true, true, true},
};
std::vector<setup> setups_linux(const std::string& cpu) {
    for (const setup& how : setups_linux_cpus)
        if (std::string(how.flag).find(" " + cpu + " ") != std::string::npos) return {how};
    return {};
}
// HSP3Dish, where no plug-in serves and tolvik.as answers in script alone:
// for Linux (a window of a virtual X server), the browser build's core under
// node, and the browser runtime in headless Chromium, whose commands a frame
// are raised for the sweeps (the default is timed by scripts/bench).
const std::vector<setup> setups_dish = {
    {"HSP3Dish for Linux", "--dish --utf8-source", "C.UTF-8", 0, true, true, true, true, printing::logmes},
    {"HSP3Dish's emscripten core", "--wasm --utf8-source", "C.UTF-8", 0, true, true, true, true, printing::mes},
    {"HSP3Dish in the browser", "--web --utf8-source", "C.UTF-8", 0, true, true, true, true, printing::console_log,
     "HSP_LIMIT_STEP=100000000"},
};
std::vector<setup> setups;  // the runtimes this run tests

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// text converted between two of iconv's encodings (a byte grows to at most
// 4 in UTF-8); throws on a byte it cannot convert.
std::string convert(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv from ") + from + " to " + to);
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    char* at = out.data();
    std::size_t in_left = text.size(), out_left = out.size();
    const std::size_t rc = iconv(cd, &in, &in_left, &at, &out_left);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error(std::string("cannot convert to ") + to);
    out.resize(out.size() - out_left);
    return out;
}

std::string with_crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        if (c != '\r') out += c;
    }
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The script without its line `#include "hsp3cl.as"`, which a Linux script
// needs no more than it needs `#runtime "hsp3cl"`: the host's hsp3cl.as adds
// dish_enhance.as, whose plug-in declaration (#regcmd) leaves the library
// table of the compiled script unaligned, and the armhf runtime reads it with
// ldrd. The kernel of a real Raspberry Pi fixes up such a read; qemu-user
// does not, and the runtime dies of SIGBUS before the script starts.
std::string without_console_include(std::string script) {
    const std::string line = "#include \"hsp3cl.as\"\n";
    for (std::size_t at; (at = script.find(line)) != std::string::npos;) script.erase(at, line.size());
    return script;
}

// line without its comment (from a ; outside a string).
std::string without_comment(const std::string& line) {
    bool in_string = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') in_string = !in_string;
        if (line[i] == ';' && !in_string) return line.substr(0, i);
    }
    return line;
}

// The script with each line `mes EXPR` made to print as the setup prints
// (EXPR holds no quote of JavaScript's).
std::string printed_as(const setup& how, const std::string& script) {
    if (how.prints == printing::mes) return script;
    std::string out;
    for (const std::string& whole : lines_of(script)) {
        const std::string line = without_comment(whole);
        const std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 4, "mes ") != 0) {
            out += whole + "\n";
        } else if (how.prints == printing::logmes) {
            out += line.substr(0, at) + "logmes " + line.substr(at + 4) + "\n";
        } else {
            out += line.substr(0, at) + "exec \"console.log('OUT \" + (" + line.substr(at + 4) + ") + \"')\"\n";
        }
    }
    return out;
}

// A script (UTF-8) in the bytes the setup reads: a UTF-8 script begins with
// "#cmpopt utf8 1", as the host asks; else it is in Shift_JIS. CRLF line
// ends either way, as the host's editor writes them. On Linux: UTF-8 with LF.
std::string in_setups_bytes(const setup& how, const std::string& utf8_script) {
    if (how.on_linux) return without_console_include(utf8_script);
    return with_crlf(how.utf8_source ? "#cmpopt utf8 1\n" + utf8_script : convert(utf8_script, "UTF-8", "CP932"));
}

// The script as the setup reads it. In a run of the script form it asks for
// that form first, as a script writer does: with the one line before
// everything else, or in HSP3Dish by including hsp3dish.as first, as
// HSP3Dish scripts do.
std::string script_for(const setup& how, const std::string& script) {
    if (!script_form) return in_setups_bytes(how, script);
    if (how.dish) return in_setups_bytes(how, "#include \"hsp3dish.as\"\n" + printed_as(how, script));
    return in_setups_bytes(how, "#define global tolvik_script\n" + script);
}

struct run_result {
    int status = -1;
    std::string out;   // what the script printed, in the runtime's encoding
    std::string err;   // the compiler's and Wine's messages, in code page 932
};

// Runs script (its bytes as the setup reads them) through hsprun, beside
// files; env: variables for hsprun ("NAME=VALUE ...", or empty).
run_result run(const setup& how, const std::string& script, const std::vector<fs::path>& files,
               const std::string& env = "") {
    char pattern[] = "/tmp/hsp_test.XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    write_file(dir / "test.hsp", script);
    std::string command = "cd '" + dir.string() + "' && " + env + " " + how.env + " HSPRUN_LANG=" + how.locale + " '" + hsprun.string() + "' " +
                          how.flag + " test.hsp";
    for (const fs::path& file : files) command += " '" + file.string() + "'";
    command += " >out 2>err </dev/null";
    run_result result;
    const int rc = std::system(command.c_str());
    result.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    result.out = read_file(dir / "out");
    result.err = read_file(dir / "err");
    fs::remove_all(dir);
    return result;
}

// The files a script folder holds in a setup.
using folder = std::function<std::vector<fs::path>(const setup&)>;

// Runs the script in every setup at once, each beside the files its folder
// holds; the results in the order of setups.
std::vector<run_result> run_everywhere(const std::string& utf8_script, const folder& files) {
    std::vector<std::future<run_result>> runs;
    for (const setup& how : setups)
        runs.push_back(std::async(std::launch::async, [&how, &utf8_script, &files] {
            return run(how, script_for(how, utf8_script), files(how));
        }));
    std::vector<run_result> results;
    for (auto& r : runs) results.push_back(r.get());
    return results;
}

// The compiler's messages other than its usual report (its warnings), in UTF-8.
std::string compiler_warnings(const run_result& r) {
    static const char* const usual[] = {"#HSP script preprocessor", "#Use file [", "#HSP code generator",
                                        "#use UTF-8 strings.", "#Code size", "#Vars", "#No error detected."};
    std::string warnings;
    for (const std::string& line : lines_of(r.err)) {
        if (line.empty() || line[0] != '#') continue;
        bool known = false;
        for (const char* prefix : usual) known = known || line.rfind(prefix, 0) == 0;
        if (!known) warnings += convert(line, "CP932", "UTF-8") + "\n";
    }
    return warnings;
}

std::string script(const char* name) { return read_file(source_dir / "tests" / "hsp" / name); }

// The texts of release/ as the archive holds them (tools/package.py --texts),
// written once a run (main removes them): the Windows ones at the top, the
// Linux ones in linux/.
fs::path texts_dir;
const fs::path& shipped_texts() {
    if (texts_dir.empty()) {
        char pattern[] = "/tmp/hsp_test_texts.XXXXXX";
        texts_dir = mkdtemp(pattern);
        const std::string packager = "/usr/bin/python3 '" + (source_dir / "tools" / "package.py").string() + "' --texts '" +
                                     texts_dir.string() + "'";
        if (std::system(packager.c_str()) != 0) throw std::runtime_error("tools/package.py --texts failed");
    }
    return texts_dir;
}

// Where a shipped text of release/ (as "samples/hsp3-sample.hsp" names it)
// lies as this run's user has it: the Linux one where the Linux compiler
// compiles (Linux, HSP3Dish), else the Windows one.
fs::path shipped_path(const std::string& name) {
    return setups[0].on_linux ? shipped_texts() / "linux" / name : shipped_texts() / name;
}

// That text, in UTF-8.
[[maybe_unused]] std::string shipped(const std::string& name) {
    const std::string bytes = read_file(shipped_path(name));
    return setups[0].on_linux ? bytes : convert(bytes, "CP932", "UTF-8");
}
// Where the modules of the range lie in dist/: dist/ or dist/wide/, and for
// Linux dist/linux/CPU/ or dist/linux/CPU/wide/.
fs::path module_dir() {
    const fs::path platform = linux_cpu.empty() ? dist_dir : dist_dir / "linux" / linux_cpu;
#if defined(TOLVIK_WIDE)
    return platform / "wide";
#else
    return platform;
#endif
}
// The module of the runtimes tested: tolvik.dll, tolvik64.dll or libtolvik.so.
[[maybe_unused]] fs::path module_path() {
    return module_dir() / (!linux_cpu.empty() ? "libtolvik.so" : x64 ? "tolvik64.dll" : "tolvik.dll");
}
// The include file (or its script form's table, tolvikdata.as) as the
// runtime's user has it: Shift_JIS with CRLF on Windows, UTF-8 with LF where
// the Linux compiler compiles (Linux, HSP3Dish).
fs::path include_path(const setup& how, const char* name = "tolvik.as") {
    return how.on_linux ? dist_dir / "linux" / name : dist_dir / name;
}
// What a script folder holds: both modules, each runtime using its own, and
// the include file; on Linux libtolvik.so and the include file. For the
// script form the include file and its table, and no module.
std::vector<fs::path> script_folder(const setup& how) {
    if (script_form) return {include_path(how), include_path(how, "tolvikdata.as")};
    if (how.on_linux) return {module_path(), include_path(how)};
    return {module_dir() / "tolvik.dll", module_dir() / "tolvik64.dll", include_path(how)};
}

#define EXPECT_RAN_CLEANLY(r, how)                                                             \
    do {                                                                                      \
        EXPECT_EQ((r).status, 0) << (how).name << "\n" << convert((r).err, "CP932", "UTF-8"); \
        EXPECT_EQ(compiler_warnings(r), "") << (how).name;                                    \
    } while (0)

// tests/hsp/positions.hsp: every position of every month from 1870 to 2105,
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

// The output of a run, in UTF-8 whatever the runtime.
[[maybe_unused]] std::string output_in_utf8(const setup& how, const run_result& r) {
    return how.utf8_runtime ? r.out : convert(r.out, "CP932", "UTF-8");
}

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
                                     "call", "y", "m", "d", "s", "result"};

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
// the range (out of range):
// "answers MARKS" (two marks a date, as in positions.hsp), then its
// variables, if it set any, as "variables TEXT".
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
           "\tmes t_answers\n" +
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

// A script may use any name but getroku, rokuyo and those that begin with
// tolvik for its own commands, functions, macros, variables and labels,
// before or after the include: tolvik.as still compiles, answers right,
// calls and jumps to nothing of the script's and leaves its variables be.
TEST(Host, TakesNoNameFromTheScript) {
    std::string expected = "answers ";
    for (int d = 1; d <= 6; ++d) expected += std::string(2, char('0' + almanac::expected_code(2000, 1, d)));
    expected += "--";
    std::string mine;
    for (std::size_t i = 0; i < std::size(script_names); ++i) mine += "mine";
    for (const planting& p : plantings()) {
        const std::vector<run_result> results = run_everywhere(names_script(p), script_folder);
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            const run_result& r = results[i];
            EXPECT_EQ(r.status, 0) << p.what << ", " << setups[i].name << "\n" << convert(r.err, "CP932", "UTF-8");
            std::vector<std::string> lines = {expected};
            if (p.before.find(" = \"mine\"") != std::string::npos) lines.push_back("variables " + mine);
            EXPECT_EQ(lines_of(r.out), lines) << p.what << ", " << setups[i].name;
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
            "dialog", "end"};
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
                if (!number && !hosts.count(word) && word != "getroku" && word != "rokuyo" && bare.rfind("tolvik", 0) != 0)
                    strangers.insert(word);
                at = end;
            }
        }
        EXPECT_EQ(strangers, std::set<std::string>{}) << file;
    }
}

#if !defined(TOLVIK_WIDE)
// tests/hsp/onebyte.hsp, with a stand-in module that answers with a name,
// then with one byte: the byte is the answer, not the name before it.
TEST(Host, AOneByteAnswerIsNeverTakenForAName) {
    const fs::path stand_in = stand_in_dir / "onebyte" / module_path().filename();
    ASSERT_TRUE(fs::exists(stand_in)) << stand_in;
    const std::vector<run_result> results = run_everywhere(script("onebyte.hsp"), [&stand_in](const setup& how) {
        return std::vector<fs::path>{stand_in, include_path(how)};
    });
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        const std::vector<std::string> expected = {"a name: 不明", "one byte after it: x", "rokuyo, a name: 不明",
                                                   "rokuyo, one byte after it: x"};
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(output_in_utf8(setups[i], results[i])), expected) << setups[i].name;
    }
}

// A module kept in another folder, named before the include (tolvik_so on
// Linux, tolvik_dll and tolvik64_dll on Windows, each as the runtime's
// path), answers with no module in the script's folder; the other two names,
// left to their defaults, are not touched.
TEST(Host, AModuleNamedBeforeTheIncludeAnswersFromItsFolder) {
    const fs::path module = fs::absolute(module_path());
    std::string path = module.string();
    if (linux_cpu.empty()) {  // as Wine's drive Z: names it, backslashes doubled in the script's text
        std::string windows = "Z:";
        for (char c : path) windows += c == '/' ? std::string("\\\\") : std::string(1, c);
        path = windows;
    }
    const char* name = !linux_cpu.empty() ? "tolvik_so" : x64 ? "tolvik64_dll" : "tolvik_dll";
    const std::string text = std::string("#define global ") + name + " \"" + path + "\"\n#include \"tolvik.as\"\n"
                             "\ts = \"\"\n\tgetroku s, 2000, 1, 1\n\tmes \"\" + stat + \" \" + (s = \"大安\") + \" \" + (rokuyo(2000, 1, 2) = \"赤口\")\n"
                             "\tend 0\n";
    ASSERT_EQ(almanac::expected_code(2000, 1, 1), 4);
    ASSERT_EQ(almanac::expected_code(2000, 1, 2), 5);
    const std::vector<run_result> results = run_everywhere(text, [](const setup& how) { return std::vector<fs::path>{include_path(how)}; });
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(results[i].out), std::vector<std::string>{"0 1 1"}) << setups[i].name << "\n" << path;
    }
}

// Today's date as the comment of release/samples/hsp3-sample.hsp writes it,
// "2026年12月23日": the date Wine's clock gives the script, in local time.
std::string today_in_japanese() {
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    return std::to_string(t->tm_year + 1900) + "年" + std::to_string(t->tm_mon + 1) + "月" + std::to_string(t->tm_mday) + "日";
}

// release/samples/hsp3-sample.hsp as shipped, the Windows one (Shift_JIS, and
// as a UTF-8 script) or the Linux one (UTF-8): it prints what its comment
// says it prints, "Y年M月D日" being today.
TEST(Host, SampleRunsAsItsCommentSays) {
    const std::string sample = shipped("samples/hsp3-sample.hsp");
    // The comment's lines ";\t  TEXT" after the line that introduces them,
    // with today as the script saw it.
    auto promised_on = [&sample](const std::string& today) {
        std::vector<std::string> promised;
        bool in_block = false;
        for (const std::string& line : lines_of(sample)) {
            if (in_block && line.rfind(";\t  ", 0) != 0) break;
            if (in_block) {
                std::string text = line.substr(4);
                const std::size_t at = text.find("Y年M月D日");
                if (at != std::string::npos) text.replace(at, std::string("Y年M月D日").size(), today);
                promised.push_back(text);
            }
            in_block = in_block || line.find("次のように表示される") != std::string::npos;
        }
        return promised;
    };
    // A run across midnight sees one of the two days.
    const std::vector<std::string> before = promised_on(today_in_japanese());
    ASSERT_GE(before.size(), 3u);
    const std::vector<run_result> results = run_everywhere(sample, script_folder);
    const std::vector<std::string> after = promised_on(today_in_japanese());
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        const std::vector<std::string> shown = lines_of(output_in_utf8(setups[i], results[i]));
        EXPECT_EQ(shown, shown == after ? after : before) << setups[i].name;
    }
}

// Where a module lies once loaded at its preferred base, which a module with
// no relocations needed gets in a fresh process: [base, base + size) from its
// PE header (ImageBase and SizeOfImage, of a 32-bit or a 64-bit image).
std::pair<std::uint64_t, std::uint64_t> image_range(const fs::path& dll) {
    const std::string file = read_file(dll);
    auto number = [&file](std::size_t at, int bytes) {
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(file.at(at + i));
        return v;
    };
    const std::size_t optional = number(0x3C, 4) + 24;  // after "PE\0\0" and the file header
    const bool pe32_plus = number(optional, 2) == 0x20B;
    const std::uint64_t base = pe32_plus ? number(optional + 24, 8) : number(optional + 28, 4);
    return {base, base + number(optional + 56, 4)};
}

// The hexadecimal number at the start of text (as wide as Wine writes it).
std::uint64_t hex_at(const std::string& text) { return std::stoull(text.substr(0, 16), nullptr, 16); }

struct fault_case {
    const char* script;
    bool to_zero;  // the write is to address 0
};

// A call that hands the module something it cannot write through stops the
// runtime with Wine's report of an unhandled write fault at an address
// inside the module, and the script's next line never runs:
// - tests/hsp/fault.hsp: a variable handed straight to _getroku@16 (HSP 3's
//   own record);
// - tests/hsp/fault25.hsp: the module declared with the HSP 2.5-style type
//   $83, whose compatible record holds no data pointer at offset 16: the
//   module writes to address 0;
// - tests/hsp/fault64.hsp (the 64-bit runtime): tolvik64.dll's getroku
//   handed a null text.
// The exit status is the fault's code (hsprun's 5), except when Wine's
// debugger, which the fault starts, ends the process first: then it is 0
// (about 1 run in 20 on a busy machine). The script's own way out gives 1.
class CallsWithWhatTheModuleCannotWriteThroughStopInTheModule : public testing::Test {
public:
    void TestBody() override;
};

void CallsWithWhatTheModuleCannotWriteThroughStopInTheModule::TestBody() {
    const auto [base, end] = image_range(module_path());
    const std::vector<fault_case> cases = x64 ? std::vector<fault_case>{{"fault64.hsp", true}}
                                              : std::vector<fault_case>{{"fault.hsp", false}, {"fault25.hsp", true}};
    for (const fault_case& c : cases) {
        const std::vector<run_result> results = run_everywhere(script(c.script), [](const setup&) { return std::vector<fs::path>{module_path()}; });
        for (std::size_t i = 0; i < std::size(setups); ++i) {
            const run_result& r = results[i];
            const std::string where = std::string(c.script) + ", " + setups[i].name;
            EXPECT_TRUE(r.status == 5 || r.status == 0) << where << ": exit status " << r.status;
            const std::string report = "Unhandled page fault on write access to ";
            const std::size_t at = r.err.find(report);
            ASSERT_NE(at, std::string::npos) << where << "\n" << r.err;
            if (c.to_zero) {
                EXPECT_EQ(hex_at(r.err.substr(at + report.size())), 0u) << where;
            }
            const std::size_t address = r.err.find(" at address ", at);
            ASSERT_NE(address, std::string::npos) << r.err;
            const std::uint64_t pc = hex_at(r.err.substr(address + 12));
            EXPECT_TRUE(pc >= base && pc < end) << where << ": " << std::hex << pc << " is outside "
                                                << module_path().filename() << ", " << base << "-" << end;
            EXPECT_EQ(r.out.find("returned"), std::string::npos) << where;
        }
    }
}

// On Linux, tests/hsp/fault_linux.hsp: libtolvik.so's getroku handed a null
// text kills the runtime with SIGSEGV (hsprun's 139, saying so), and the
// script's next line never runs. (That the fault
// lies inside the module, so_test shows through the loader.)
class ADirectCallWithNoTextKillsTheLinuxRuntime : public testing::Test {
public:
    void TestBody() override {
        const run_result r = run(setups[0], script_for(setups[0], script("fault_linux.hsp")), {module_path()});
        EXPECT_EQ(r.status, 139) << r.err;
        EXPECT_NE(r.err.find("the runtime was killed by signal 11"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("returned"), std::string::npos) << r.out;
    }
};

// On Linux, as readme.txt says: tolvik.as opens ./libtolvik.so, the one in
// the folder the script runs in. Without it there the runtime starts, says
// it cannot open it, and stops at the first call with error 38.
class WithoutTheLibraryTheLinuxRuntimeStopsAtTheFirstCall : public testing::Test {
public:
    void TestBody() override {
        const std::string text = "#include \"tolvik.as\"\n\tmes \"before\"\n\ts = \"\"\n\tgetroku s, 2000, 1, 1\n"
                                 "\tmes \"after\"\n\tend 0\n";
        const run_result r = run(setups[0], script_for(setups[0], text), {include_path(setups[0])});
        EXPECT_EQ(r.status, 255) << r.out;
        const std::vector<std::string> lines = lines_of(r.out);
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "erroro: ./libtolvik.so: cannot open shared object file: No such file or directory"),
                  lines.end())
            << r.out;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "before"), lines.end()) << r.out;
        EXPECT_NE(r.out.find("#Error 38"), std::string::npos) << r.out;
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "after"), lines.end()) << r.out;
    }
};

// The records of a help file: for each %index, its keyword, its title and
// the lines under each tag that follows. The file's own tags (%type, %ver,
// %date, %author, %note, %url) hold for every record after them, wherever
// they stand: a %type between two records types the records from there on.
struct help_record {
    std::string keyword, title;
    std::map<std::string, std::vector<std::string>> fields;
};

std::vector<help_record> records_of(const std::string& help_file) {
    static const std::set<std::string> file_tags = {"type", "ver", "date", "author", "note", "url"};
    std::vector<help_record> records;
    std::map<std::string, std::vector<std::string>> header;
    std::vector<std::string>* field = nullptr;
    const std::vector<std::string> lines = lines_of(help_file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "%index" && i + 2 < lines.size()) {
            records.push_back({lines[i + 1], lines[i + 2], header});
            field = nullptr;
            i += 2;
        } else if (lines[i].rfind("%", 0) == 0) {
            const std::string tag = lines[i].substr(1);
            const bool of_the_file = records.empty() || file_tags.count(tag);
            if (of_the_file) header[tag].clear();
            field = &(of_the_file ? header : records.back().fields)[tag];
        } else if (field != nullptr && !lines[i].empty() && lines[i][0] != ';') {
            field->push_back(lines[i]);
        }
    }
    return records;
}

// The blocks tests/hsp/helpfile.hsp prints: "FIELD:" and its lines behind a tab.
std::map<std::string, std::vector<std::string>> fields_shown(const std::vector<std::string>& lines, std::size_t& at) {
    std::map<std::string, std::vector<std::string>> shown;
    std::vector<std::string>* field = nullptr;
    for (; at < lines.size() && lines[at].rfind("find ", 0) != 0; ++at) {
        if (lines[at].rfind("\t", 0) == 0) {
            if (field != nullptr && lines[at].find_first_not_of(" \t") != std::string::npos) field->push_back(lines[at].substr(1));
        } else {
            field = &shown[lines[at].substr(0, lines[at].size() - 1)];
        }
    }
    return shown;
}

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// tests/hsp/helpfile.hsp: the help file as shipped, read by the host's own
// reader (mod_hs.as), gives each record of the file with its fields: the
// Windows one (Shift_JIS) in the Shift_JIS runtime, the Linux one (UTF-8) in
// the Linux runtime; main registers the case for those.
class HelpFileReadsInTheHostsOwnReader : public testing::Test {
public:
    void TestBody() override;
};

void HelpFileReadsInTheHostsOwnReader::TestBody() {
    const std::string help_file = shipped("tolvik.hs");
    // The reader finds the file with dirlist. The armhf runtime's 32-bit
    // readdir fails under qemu-user on a file system whose directory offsets
    // need 64 bits (as most do here; a Pi's own 32-bit kernel gives small
    // ones) and lists nothing; on a tmpfs the offsets are small, so hsprun
    // makes its folder there.
    const std::string env = linux_cpu == "armhf" && fs::exists("/dev/shm") ? "TMPDIR=/dev/shm" : "";
    const run_result r = run(setups[0], script_for(setups[0], script("helpfile.hsp")), {shipped_path("tolvik.hs")}, env);
    ASSERT_EQ(r.status, 0) << convert(r.err, "CP932", "UTF-8");

    const std::vector<help_record> records = records_of(help_file);
    std::vector<std::string> keywords;
    for (const help_record& record : records) keywords.push_back(record.keyword);
    ASSERT_EQ(keywords, (std::vector<std::string>{"getroku", "rokuyo"})) << "the keywords helpfile.hsp asks for";

    const std::vector<std::string> lines = lines_of(output_in_utf8(setups[0], r));
    std::size_t at = 0;
    for (const help_record& record : records) {
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], "find " + record.keyword + ": 1");
        auto shown = fields_shown(lines, at);
        auto field = [&record](const char* tag) -> const std::vector<std::string>& { return record.fields.at(tag); };
        EXPECT_EQ(shown["key"], std::vector<std::string>{record.keyword});
        EXPECT_EQ(shown["title"], std::vector<std::string>{record.title});
        EXPECT_EQ(shown["dll"], field("dll"));
        EXPECT_EQ(shown["group"], field("group"));
        EXPECT_EQ(shown["fncprm"], std::vector<std::string>{field("prm").front()});
        EXPECT_EQ(shown["prminf"], std::vector<std::string>(field("prm").begin() + 1, field("prm").end()));
        std::vector<std::string> inst;  // the text of %inst without its ^ marks, as the reader indents it or not
        for (const std::string& line : field("inst"))
            if (line[0] != '^') inst.push_back(trimmed(line));
        std::vector<std::string> info;
        for (const std::string& line : shown["info"]) info.push_back(trimmed(line));
        EXPECT_EQ(info, inst) << record.keyword;
        EXPECT_EQ(shown["sample"], field("sample"));
        EXPECT_EQ(shown["refinf"], field("href"));
        const std::vector<std::string> opt = shown["opt"];
        for (const std::string& line : {"[Type] " + field("type").front(), "[Version] " + field("ver").front(),
                                        "[Date] " + field("date").front(),
                                        "[Author] " + field("author").front(), field("note").front()})
            EXPECT_NE(std::find(opt.begin(), opt.end(), line), opt.end()) << record.keyword << ": " << line;
    }
}
#endif

#if defined(TOLVIK_WIDE)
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

// tolvik.as as shipped without its script form: everything from the
// _HSP3DISH check to the #else before the plug-in form, and the #endif that
// closed it.
std::string without_the_script_form(std::string include) {
    const std::size_t from = include.find("#ifdef _HSP3DISH");
    const std::size_t to = include.find("#else", include.find("#ifdef tolvik_script"));
    const std::size_t closing = include.rfind("#endif", include.rfind("#endif") - 1);  // the one before the guard's
    if (from == std::string::npos || to == std::string::npos || closing == std::string::npos) return "";
    include.erase(closing, std::string("#endif\n").size());
    include.erase(from, include.find('\n', to) + 1 - from);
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
// "drawn X Y TEXT" that the setup prints (logmes in HSP3Dish for Linux, the
// page's console in the browser), and ending where it would wait (stop), so
// that HSP3Dish for Linux, whose output is lost when it is killed, ends.
std::string sample_that_says_what_it_draws(const setup& how, const std::string& sample) {
    const std::string say = how.prints == printing::logmes
                                ? "\tlogmes \"drawn \" + ginfo_cx + \" \" + ginfo_cy + \" \" + t_text\n"
                                : "\texec \"console.log('OUT drawn \" + ginfo_cx + \" \" + ginfo_cy + \" \" + t_text + \"')\"\n";
    const std::string logger = "#module t_drawn\n#deffunc t_mes str t_text\n" + say +
                               "\tmes t_text\n\treturn\n#global\n#undef mes\n#define global mes(%1) t_mes \"\" + (%1)\n";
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
// cell the day's rokuyo. The browser's screenshot is kept as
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
        }
        // A page with the calendar drawn, not an empty canvas (a few KB).
        ASSERT_TRUE(fs::exists(shot));
        EXPECT_GT(fs::file_size(shot), 20000u) << shot;
        std::cout << "the browser runtime's screenshot of the sample: " << shot.string() << "\n";
    }

private:
    struct drawing {
        int x, y;
        std::string text;
    };

    // out's "drawn X Y TEXT" lines held against the month they name.
    static void check_the_month(const setup& how, const std::string& out) {
        std::vector<drawing> drawn;
        for (const std::string& line : lines_of(out)) {
            std::istringstream in(line);
            std::string word;
            drawing d{};
            if (!(in >> word >> d.x >> d.y) || word != "drawn") continue;
            std::getline(in >> std::ws, d.text);
            drawn.push_back(d);
        }
        ASSERT_FALSE(drawn.empty()) << how.name << "\n" << out;
        int year = 0, month = 0;
        ASSERT_EQ(std::sscanf(drawn[0].text.c_str(), "%d年%d月", &year, &month), 2) << how.name << ": " << drawn[0].text;
        // Each weekday's column: where its name is drawn.
        int column_x[7] = {};
        for (int w = 0; w < 7; ++w) {
            const auto at = std::find_if(drawn.begin(), drawn.end(), [w](const drawing& d) { return d.text == weekday_names[w]; });
            ASSERT_NE(at, drawn.end()) << how.name << ": no " << weekday_names[w];
            column_x[w] = at->x;
        }
        const int width = column_x[1] - column_x[0];
        const int first = days_from_civil(year, month, 1);
        int row_y = 0, row_height = 0;
        for (int day = 1; day <= month_length(year, month); ++day) {
            const auto number = std::find_if(drawn.begin(), drawn.end(), [day](const drawing& d) { return d.text == std::to_string(day); });
            ASSERT_NE(number, drawn.end()) << how.name << ": day " << day << " is not drawn";
            const int weekday = weekday_from_days(first + day - 1);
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
        }
    }
};
#endif

// Says of each case GoogleTest skips, on a line of its own as every skip of
// the suite does ("NAME: skipped: WHY", which scripts/test gathers after
// CTest's summary), so that no skip hides behind the program's pass.
class skip_reporter : public testing::EmptyTestEventListener {
public:
    explicit skip_reporter(std::string name) : name_(std::move(name)) {}
    void OnTestEnd(const testing::TestInfo& info) override {
        if (!info.result()->Skipped()) return;
        std::string why;
        for (int i = 0; i < info.result()->total_part_count(); ++i) why += info.result()->GetTestPartResult(i).message();
        std::cout << name_ << ": skipped: " << info.test_suite_name() << "." << info.name() << ": " << why << "\n";
    }

private:
    std::string name_;
};

}  // namespace

// Builds the host with its build script (build.sh FLAGS), which prints the
// folder it built into: the empty text when it succeeded and each of the
// runtimes (paths in that folder) is there, else why not: the step that
// failed (the build script, or a runtime it did not make), with what the
// script said.
std::string host_missing(const fs::path& host_dir, const char* flags, const std::vector<std::string>& runtimes) {
    char pattern[] = "/tmp/hsp_test_build.XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    std::string build = "'";
    build += (host_dir / "build.sh").string();
    build += "' ";
    build += flags;
    build += " 2>'";
    build += pattern;
    build += "'";
    std::string built;
    int status = -1;
    if (FILE* out = popen(build.c_str(), "r")) {
        for (int c; (c = std::fgetc(out)) != EOF;) built += static_cast<char>(c);
        status = pclose(out);
    }
    std::string said;
    for (const std::string& line : lines_of(read_file(pattern)))
        if (!line.empty()) said += (said.empty() ? "" : " | ") + line;
    fs::remove(pattern);
    while (!built.empty() && (built.back() == '\n' || built.back() == '\r')) built.pop_back();
    const std::string what_it_said = "; it said: " + (said.empty() ? "nothing" : said.substr(0, 600));
    if (status != 0) return "the HSP 3 host's build.sh " + std::string(flags) + " at " + host_dir.string() + " failed" + what_it_said;
    for (const std::string& runtime : runtimes) {
        if (!built.empty() && fs::exists(fs::path(built) / runtime)) continue;
        return "the HSP 3 host's build.sh " + std::string(flags) + " at " + host_dir.string() + " made no " + runtime + what_it_said;
    }
    return "";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string group;  // of the script form: windows, linux or dish
    if ((mode == "--linux" || mode == "--script") && argc == 6) {
        (mode == "--linux" ? linux_cpu : group) = argv[2];
        ++argv;
        --argc;
    }
    script_form = !group.empty();
    const bool known = mode == "--x32" || mode == "--x64" || setups_linux(linux_cpu).size() == 1 || group == "windows" ||
                       group == "linux" || group == "dish";
    if (argc != 5 || !known) {
        std::cerr << "usage: hsp_test --x32|--x64|--linux CPU|--script windows|linux|dish DIST-DIR SOURCE-DIR TESTS-DIR "
                     "[GoogleTest flags]\n";
        return 2;
    }
    x64 = mode == "--x64";
    if (script_form) {
        setups = group == "dish" ? setups_dish : group == "linux" ? setups_linux_cpus : setups_32;
        if (group == "windows") setups.insert(setups.end(), setups_64.begin(), setups_64.end());
    } else {
        setups = !linux_cpu.empty() ? setups_linux(linux_cpu) : x64 ? setups_64 : setups_32;
    }
    dist_dir = fs::absolute(argv[2]);
    source_dir = fs::absolute(argv[3]);
    stand_in_dir = fs::absolute(argv[4]);
    // The name CTest gives this run (tests/CMakeLists.txt), which its skip lines say.
#if defined(TOLVIK_WIDE)
    const std::string wide = "_wide";
#else
    const std::string wide;
#endif
    const std::string name = script_form         ? "hsp_test_script_" + group
                             : !linux_cpu.empty() ? "hsp_test_linux_" + linux_cpu + wide
                             : x64                ? "hsp_test64" + wide
                                                  : "hsp_test" + wide;
    const char* host = std::getenv("TOLVIK_HSP3_HOST_SOURCE");
    const fs::path host_dir = host != nullptr && *host != '\0' ? fs::path(host) : source_dir / ".." / "shared" / "hsp3-host";
    hsprun = fs::absolute(host_dir / "hsprun");
    if (access(hsprun.c_str(), X_OK) != 0) {
        std::cout << name << ": skipped: no HSP 3 host at " << host_dir.string()
                  << " (set TOLVIK_HSP3_HOST_SOURCE to a copy of hsp3-host, the folder that holds hsprun)\n";
        return skipped;
    }
    // The host's build script builds the 64-bit and the Linux runtimes where
    // it can; where it cannot, what it said is the reason of the skip.
    std::string missing;
    if (x64 || group == "windows") missing = host_missing(host_dir, "", {"run/hsp3cl64.exe", "run/hsp3cl64_high.exe"});
    if (!linux_cpu.empty()) missing = host_missing(host_dir, "--linux", {"linux/hspcmp", "linux/" + linux_cpu + "/hsp3cl"});
    if (group == "linux")
        missing = host_missing(host_dir, "--linux", {"linux/hspcmp", "linux/x86_64/hsp3cl", "linux/aarch64/hsp3cl", "linux/armhf/hsp3cl"});
    // HSP3Dish's three builds, and a Chromium to run the browser one in.
    if (group == "dish") missing = host_missing(host_dir, "--dish", {"linux/dish/hsp3dish"});
    if (group == "dish" && missing.empty()) missing = host_missing(host_dir, "--wasm", {"wasm/hsp3cl.js"});
    if (group == "dish" && missing.empty())
        missing = host_missing(host_dir, "--web", {"web/hsp3dish.js", "web/node_modules/puppeteer-core/package.json"});
    if (group == "dish" && missing.empty() && std::system("command -v \"${CHROMIUM:-chromium}\" >/dev/null") != 0)
        missing = "no Chromium to run HSP3Dish's browser runtime in (Debian's chromium; CHROMIUM names another)";
    if (!missing.empty()) {
        std::cout << name << ": skipped: " << missing << "\n";
        return skipped;
    }
#if defined(TOLVIK_WIDE)
    // The cases of the script form alone.
    if (script_form) {
        testing::RegisterTest("Host", "TheScriptFormIsChosenByItsLineOrByHSP3Dish", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new TheScriptFormIsChosenByItsLineOrByHSP3Dish; });
        testing::RegisterTest("Host", "TheScriptFormAnswersWhereverTheIncludeStands", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new TheScriptFormAnswersWhereverTheIncludeStands; });
    }
    if (group == "windows" || group == "linux") {
        testing::RegisterTest("Host", "ThePlugInFormCompilesAsIfTheScriptFormWereNotThere", nullptr, nullptr, __FILE__,
                              __LINE__, []() -> testing::Test* { return new ThePlugInFormCompilesAsIfTheScriptFormWereNotThere; });
    }
    if (group == "dish") {
        testing::RegisterTest("Host", "TheDishSampleDrawsTheMonth", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new TheDishSampleDrawsTheMonth; });
        testing::RegisterTest("Host", "InHSP3DishBothSwitchesAnswerAndTheWrongOrderNamesTheFix", nullptr, nullptr, __FILE__,
                              __LINE__, []() -> testing::Test* { return new InHSP3DishBothSwitchesAnswerAndTheWrongOrderNamesTheFix; });
    }
#else
    // The cases that apply to some runtimes only.
    if (!x64)
        testing::RegisterTest("Host", "HelpFileReadsInTheHostsOwnReader", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new HelpFileReadsInTheHostsOwnReader; });
    if (linux_cpu.empty()) {
        testing::RegisterTest("Host", "CallsWithWhatTheModuleCannotWriteThroughStopInTheModule", nullptr, nullptr, __FILE__,
                              __LINE__, []() -> testing::Test* { return new CallsWithWhatTheModuleCannotWriteThroughStopInTheModule; });
    } else {
        testing::RegisterTest("Host", "ADirectCallWithNoTextKillsTheLinuxRuntime", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new ADirectCallWithNoTextKillsTheLinuxRuntime; });
        testing::RegisterTest("Host", "WithoutTheLibraryTheLinuxRuntimeStopsAtTheFirstCall", nullptr, nullptr, __FILE__,
                              __LINE__, []() -> testing::Test* { return new WithoutTheLibraryTheLinuxRuntimeStopsAtTheFirstCall; });
    }
#endif
    testing::UnitTest::GetInstance()->listeners().Append(new skip_reporter(name));
    const int status = RUN_ALL_TESTS();
    if (!texts_dir.empty()) fs::remove_all(texts_dir);
    return status;
}
