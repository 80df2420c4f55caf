// The setups of the real-host tests: the ways a script writer builds and
// runs a script (the runtime, the script's encoding, the system's code
// page), the ones this run tests, and where the files a script folder holds
// lie in each.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "text.h"

// The range this program is built for: tests/CMakeLists.txt builds it twice,
// hsp_test for the standard range and hsp_test_wide (TOLVIK_WIDE) for the
// wide one, each with its own cases (cases_plug_in_form.cpp or
// cases_script_form.cpp).
#if defined(TOLVIK_WIDE)
inline constexpr bool wide_build = true;
#else
inline constexpr bool wide_build = false;
#endif

// What main sets from its arguments.
inline fs::path dist_dir, source_dir, stand_in_dir, hsprun;
inline bool x64 = false;          // the 64-bit runtime
inline std::string linux_cpu;     // the Linux runtime's CPU, or empty for Windows
inline bool script_form = false;  // tolvik.as answering in script alone, with no module
inline std::string script_group;  // the script form's runtimes: windows, linux or dish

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

inline const std::vector<setup> setups_32 = {
    {"Shift_JIS script, Shift_JIS runtime", "", "ja_JP.UTF-8", 932, false, false},
    {"Shift_JIS script, UTF-8 runtime", "--utf8", "ja_JP.UTF-8", 932, true, false},
    {"UTF-8 script, UTF-8 runtime", "--utf8-source", "ja_JP.UTF-8", 932, true, true},
    {"UTF-8 script, UTF-8 runtime, code page 1252", "--utf8-source", "en_US.UTF-8", 1252, true, true},
};
// The 64-bit runtime keeps strings in UTF-8, whatever the script's encoding.
// With --high its memory, the script's variables among it, lies above 4 GiB,
// as it often does on 64-bit Windows (under Wine it otherwise lies below): an
// address cut to 32 bits, as varptr gives it, then faults.
inline const std::vector<setup> setups_64 = {
    {"Shift_JIS script, 64-bit runtime", "--x64", "ja_JP.UTF-8", 932, true, false},
    {"UTF-8 script, 64-bit runtime, code page 1252", "--x64 --utf8-source", "en_US.UTF-8", 1252, true, true},
    {"Shift_JIS script, 64-bit runtime, memory above 4 GiB", "--x64 --high", "ja_JP.UTF-8", 932, true, false},
};
// The Linux runtime keeps strings in UTF-8 and reads a UTF-8 script (hspcmp
// -i); it has no ANSI code page (0). One for each CPU.
inline const std::vector<setup> setups_linux_cpus = {
    {"UTF-8 script, Linux runtime, x86_64", "--linux --arch x86_64 --utf8-source", "C.UTF-8", 0, true, true, true},
    {"UTF-8 script, Linux runtime, aarch64", "--linux --arch aarch64 --utf8-source", "C.UTF-8", 0, true, true, true},
    {"UTF-8 script, Linux runtime, armhf", "--linux --arch armhf --utf8-source", "C.UTF-8", 0, true, true, true},
};
inline std::vector<setup> setups_linux(const std::string& cpu) {
    for (const setup& how : setups_linux_cpus)
        if (std::string(how.flag).find(" " + cpu + " ") != std::string::npos) return {how};
    return {};
}
// HSP3Dish, where no plug-in serves and tolvik.as answers in script alone:
// for Linux (a window of a virtual X server), the browser build's core under
// node, and the browser runtime in headless Chromium, whose commands a frame
// are raised for the sweeps (the default is timed by scripts/bench).
inline const std::vector<setup> setups_dish = {
    {"HSP3Dish for Linux", "--dish --utf8-source", "C.UTF-8", 0, true, true, true, true, printing::logmes},
    {"HSP3Dish's emscripten core", "--wasm --utf8-source", "C.UTF-8", 0, true, true, true, true, printing::mes},
    {"HSP3Dish in the browser", "--web --utf8-source", "C.UTF-8", 0, true, true, true, true, printing::console_log,
     "HSP_LIMIT_STEP=100000000"},
};
inline std::vector<setup> setups;  // the runtimes this run tests

// The texts of release/ as the archive holds them (tools/package.py --texts),
// written once a run (main removes them): the Windows ones at the top, the
// Linux ones in linux/.
inline fs::path texts_dir;
inline const fs::path& shipped_texts() {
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
inline fs::path shipped_path(const std::string& name) {
    return setups[0].on_linux ? shipped_texts() / "linux" / name : shipped_texts() / name;
}

// That text, in UTF-8.
inline std::string shipped(const std::string& name) {
    const std::string bytes = read_file(shipped_path(name));
    return setups[0].on_linux ? bytes : convert(bytes, "CP932", "UTF-8");
}
// Where the modules of the range lie in dist/: dist/ or dist/wide/, and for
// Linux dist/linux/CPU/ or dist/linux/CPU/wide/.
inline fs::path module_dir() {
    const fs::path platform = linux_cpu.empty() ? dist_dir : dist_dir / "linux" / linux_cpu;
    return wide_build ? platform / "wide" : platform;
}
// The module of the runtimes tested: tolvik.dll, tolvik64.dll or libtolvik.so.
inline fs::path module_path() {
    return module_dir() / (!linux_cpu.empty() ? "libtolvik.so" : x64 ? "tolvik64.dll" : "tolvik.dll");
}
// The include file (or its script form's table, tolvikdata.as) as the
// runtime's user has it: Shift_JIS with CRLF on Windows, UTF-8 with LF where
// the Linux compiler compiles (Linux, HSP3Dish).
inline fs::path include_path(const setup& how, const char* name = "tolvik.as") {
    return how.on_linux ? dist_dir / "linux" / name : dist_dir / name;
}
// The include file and its data (tolvikdata.as), which it reads when compiled.
inline std::vector<fs::path> include_files(const setup& how) {
    return {include_path(how), include_path(how, "tolvikdata.as")};
}
// What a script folder holds: both modules, each runtime using its own, and
// the include files; on Linux libtolvik.so and the include files. For the
// script form the include files, and no module.
inline std::vector<fs::path> script_folder(const setup& how) {
    std::vector<fs::path> files = include_files(how);
    if (script_form) return files;
    if (how.on_linux) {
        files.push_back(module_path());
    } else {
        files.push_back(module_dir() / "tolvik.dll");
        files.push_back(module_dir() / "tolvik64.dll");
    }
    return files;
}
