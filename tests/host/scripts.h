// Scripts in the real host: a script (kept in UTF-8) rewritten into the bytes
// and the printing of a setup, compiled and run by hsprun beside the files
// of its folder, in one setup or in every setup of the run at once, and what
// it printed and the compiler said.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "setups.h"
#include "text.h"

// The script without its line `#include "hsp3cl.as"`, which a Linux script
// needs no more than it needs `#runtime "hsp3cl"`: the host's hsp3cl.as adds
// dish_enhance.as, whose plug-in declaration (#regcmd) leaves the library
// table of the compiled script unaligned, and the armhf runtime reads it with
// ldrd. The kernel of a real Raspberry Pi fixes up such a read; qemu-user
// does not, and the runtime dies of SIGBUS before the script starts.
inline std::string without_console_include(std::string script) {
    const std::string line = "#include \"hsp3cl.as\"\n";
    for (std::size_t at; (at = script.find(line)) != std::string::npos;) script.erase(at, line.size());
    return script;
}

// line without its comment (from a ; outside a string).
inline std::string without_comment(const std::string& line) {
    bool in_string = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') in_string = !in_string;
        if (line[i] == ';' && !in_string) return line.substr(0, i);
    }
    return line;
}

// The script with each line `mes EXPR` made to print as the setup prints
// (EXPR holds no quote of JavaScript's).
inline std::string printed_as(const setup& how, const std::string& script) {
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
inline std::string in_setups_bytes(const setup& how, const std::string& utf8_script) {
    if (how.on_linux) return without_console_include(utf8_script);
    return with_crlf(how.utf8_source ? "#cmpopt utf8 1\n" + utf8_script : convert(utf8_script, "UTF-8", "CP932"));
}

// The script as the setup reads it. In a run of the script form it asks for
// that form first, as a script writer does: with the one line before
// everything else, or in HSP3Dish by including hsp3dish.as first, as
// HSP3Dish scripts do.
inline std::string script_for(const setup& how, const std::string& script) {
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
inline run_result run(const setup& how, const std::string& script, const std::vector<fs::path>& files,
               const std::string& env = "") {
    char pattern[] = "/tmp/hsp_test.XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    write_file(dir / "test.hsp", script);
    std::string command = "cd '" + dir.string() + "' && " + env + " " + how.env + " HSPRUN_LANG=" + how.locale + " '" + hsprun.string() + "' " +
                          how.flag + " test.hsp";
    for (const fs::path& file : files) command += " '" + file.string() + "'";
    command += " >out 2>err </dev/null";
    run_result result;
    // Two faults of the platform, not of the script, come now and then on a
    // loaded machine: Wine fails to start the runtime at all ("ShellExecuteEx"
    // fails before the script runs), and xvfb-run, after HSP3Dish for Linux
    // has run, fails to remove its temporary folder. A failed run that says
    // one of them is made again, at most twice, and the test's output says so;
    // any other failure stands.
    // Wine says the first in its own words on stdout or stderr, by the
    // locale: "ShellExecuteEx", or that the application could not be
    // started (in code page 932 or in English).
    static const std::string platform_faults[] = {
        "ShellExecuteEx", convert("アプリケーションを開始できません", "UTF-8", "CP932"), "Application could not be started",
        "xvfb-run: error: problem while cleaning up temporary directory"};
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int rc = std::system(command.c_str());
        result.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        result.out = read_file(dir / "out");
        result.err = read_file(dir / "err");
        if (result.status == 0) break;
        const std::string* fault = nullptr;
        for (const std::string& f : platform_faults)
            if (result.err.find(f) != std::string::npos || result.out.find(f) != std::string::npos) fault = &f;
        if (fault == nullptr) break;
        std::cout << how.name << ": the platform failed (\"" << convert(*fault, "CP932", "UTF-8") << "\"); running the script again\n";
    }
    fs::remove_all(dir);
    return result;
}

// The files a script folder holds in a setup.
using folder = std::function<std::vector<fs::path>(const setup&)>;

// Runs the script in every setup at once, each beside the files its folder
// holds; the results in the order of setups.
inline std::vector<run_result> run_everywhere(const std::string& utf8_script, const folder& files) {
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
inline std::string compiler_warnings(const run_result& r) {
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

inline std::string script(const char* name) { return read_file(source_dir / "tests" / "hsp" / name); }

#define EXPECT_RAN_CLEANLY(r, how)                                                             \
    do {                                                                                      \
        EXPECT_EQ((r).status, 0) << (how).name << "\n" << convert((r).err, "CP932", "UTF-8"); \
        EXPECT_EQ(compiler_warnings(r), "") << (how).name;                                    \
    } while (0)


// The output of a run, in UTF-8 whatever the runtime.
inline std::string output_in_utf8(const setup& how, const run_result& r) {
    return how.utf8_runtime ? r.out : convert(r.out, "CP932", "UTF-8");
}
