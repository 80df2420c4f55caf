// The host's build: the HSP 3 host's own build script (build.sh, beside
// hsprun) makes the runtimes a run needs where it can; where it cannot, what
// it said is the reason the run is skipped.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "text.h"

// Builds the host with its build script (build.sh FLAGS), which prints the
// folder it built into: the empty text when it succeeded and each of the
// runtimes (paths in that folder) is there, else why not: the step that
// failed (the build script, or a runtime it did not make), with what the
// script said.
inline std::string host_missing(const fs::path& host_dir, const char* flags, const std::vector<std::string>& runtimes) {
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

// Why the host cannot run this run's setups (the 64-bit runtimes, the Linux
// runtime on a CPU or on each, or HSP3Dish's three builds and a Chromium to
// run the browser one in), or the empty text when it can, building what it
// lacks. group: the script form's group (windows, linux, dish) or empty.
inline std::string what_the_host_lacks(const fs::path& host_dir, bool x64, const std::string& linux_cpu,
                                       const std::string& group) {
    std::string missing;
    if (x64 || group == "windows") missing = host_missing(host_dir, "", {"run/hsp3cl64.exe", "run/hsp3cl64_high.exe"});
    if (!linux_cpu.empty()) missing = host_missing(host_dir, "--linux", {"linux/hspcmp", "linux/" + linux_cpu + "/hsp3cl"});
    if (group == "linux")
        missing = host_missing(host_dir, "--linux", {"linux/hspcmp", "linux/x86_64/hsp3cl", "linux/aarch64/hsp3cl", "linux/armhf/hsp3cl"});
    if (group == "dish") missing = host_missing(host_dir, "--dish", {"linux/dish/hsp3dish"});
    if (group == "dish" && missing.empty()) missing = host_missing(host_dir, "--wasm", {"wasm/hsp3cl.js"});
    if (group == "dish" && missing.empty())
        missing = host_missing(host_dir, "--web", {"web/hsp3dish.js", "web/node_modules/puppeteer-core/package.json"});
    if (group == "dish" && missing.empty() && std::system("command -v \"${CHROMIUM:-chromium}\" >/dev/null") != 0)
        missing = "no Chromium to run HSP3Dish's browser runtime in (Debian's chromium; CHROMIUM names another)";
    return missing;
}
