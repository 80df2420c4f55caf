// The module and tolvik.as in the real HSP 3 host: the scripts in tests/hsp/,
// compiled by the host's own compiler and run in its console runtimes under
// Wine, or in its Linux runtime (hsp3-host's hsprun), in each setup a script
// writer uses.
// The program is built twice (setups.h): hsp_test, the standard build, and
// hsp_test_wide, the wide one; each runs the cases of every build
// (cases_every_build.cpp) and its own (cases.h).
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
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "cases.h"
#include "host_build.h"
#include "setups.h"

namespace {

constexpr int skipped = 77;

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

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string& group = script_group;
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
    const std::string wide = wide_build ? "_wide" : "";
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
    const std::string missing = what_the_host_lacks(host_dir, x64, linux_cpu, group);
    if (!missing.empty()) {
        std::cout << name << ": skipped: " << missing << "\n";
        return skipped;
    }
    register_build_cases();
    testing::UnitTest::GetInstance()->listeners().Append(new skip_reporter(name));
    const int status = RUN_ALL_TESTS();
    if (!texts_dir.empty()) fs::remove_all(texts_dir);
    return status;
}
