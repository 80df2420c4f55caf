// The cases of the standard build (hsp_test): the plug-in form's own, some
// in some runtimes only (register_build_cases says which): the sample, a
// one-byte answer, a module kept elsewhere, the faults a call can meet, the
// Linux runtime without its library, and the help file in the host's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "almanac.h"
#include "cases.h"
#include "helpfile_reader.h"
#include "pe_reader.h"
#include "samples.h"
#include "scripts.h"
#include "setups.h"

namespace {

// tests/hsp/onebyte.hsp, with a stand-in module that answers with a name,
// then with one byte: the byte is the answer, not the name before it.
TEST(Host, AOneByteAnswerIsNeverTakenForAName) {
    const fs::path stand_in = stand_in_dir / "onebyte" / module_path().filename();
    ASSERT_TRUE(fs::exists(stand_in)) << stand_in;
    const std::vector<run_result> results = run_everywhere(script("onebyte.hsp"), [&stand_in](const setup& how) {
        std::vector<fs::path> files = include_files(how);
        files.push_back(stand_in);
        return files;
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
    const std::vector<run_result> results = run_everywhere(text, include_files);
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        EXPECT_EQ(lines_of(results[i].out), std::vector<std::string>{"0 1 1"}) << setups[i].name << "\n" << path;
    }
}

// release/samples/hsp3-sample.hsp as shipped, the Windows one (Shift_JIS, and
// as a UTF-8 script) or the Linux one (UTF-8): it prints what its comment
// says it prints, "Y年M月D日" being today; the lines of today's old-calendar
// date and term, era year and weekday, day off and the year's days off in
// their form (the wide build's case checks what they say, from the wide
// almanac and the tests' own law).
TEST(Host, SampleRunsAsItsCommentSays) {
    const std::string sample = shipped("samples/hsp3-sample.hsp");
    // A run across midnight sees one of the two days.
    const std::vector<std::string> before = promised_by(sample, in_japanese(today()));
    ASSERT_GE(before.size(), 3u);
    ASSERT_EQ(std::count(before.begin(), before.end(), old_date_promise), 1);
    ASSERT_EQ(std::count(before.begin(), before.end(), no_term_promise), 1);
    for (const char* promise : {era_weekday_promise, no_day_off_promise, year_days_off_promise, notes_promise, year_tensha_promise,
                                business_days_promise, next_taian_promise, moon_age_promise, month_phases_promise, sun_and_moon_promise})
        ASSERT_EQ(std::count(before.begin(), before.end(), promise), 1) << promise;
    const std::vector<run_result> results = run_everywhere(sample, script_folder);
    const std::vector<std::string> after = promised_by(sample, in_japanese(today()));
    const std::regex old_date("旧暦では [0-9]+年(閏)?[0-9]+月[0-9]+日です。");
    std::string names = almanac::term_names[0];
    for (int t = 1; t < 24; ++t) names += std::string("|") + almanac::term_names[t];
    const std::regex term("今日は(" + names + ")です。");
    const std::regex era_weekday("今日は (明治|大正|昭和|平成|令和)(元|[0-9]+)年、(日|月|火|水|木|金|土)曜日です。");
    const std::regex day_off("今日は.+、休日です。");
    const std::regex year_days_off("[0-9]+年の休日: 1月1日 元日、.*");
    const std::regex notes("今日の干支は .+、選日は .+、雑節は .+。");
    const std::regex year_tensha("[0-9]+年の天赦日: [0-9]+月[0-9]+日(、[0-9]+月[0-9]+日)*");
    const std::regex business_days("今月の営業日は、今日から月末まで [0-9]+ 日です。");
    const std::regex moon_age("今日の月齢は [0-9]+\\.[0-9] です。");
    const std::regex sun_and_moon("今日の東京: 日の出 [0-9]{2}:[0-9]{2}、南中 [0-9]{2}:[0-9]{2}、日の入り [0-9]{2}:[0-9]{2}、"
                                  "月の出 ([0-9]{2}:[0-9]{2}|なし)、月の入り ([0-9]{2}:[0-9]{2}|なし)、潮は(大潮|中潮|小潮|長潮|若潮)。");
    const std::regex month_phases("今月の満ち欠け: [0-9]+日 (新月|上弦|満月|下弦) [0-9]{2}:[0-9]{2}(、[0-9]+日 (新月|上弦|満月|下弦) [0-9]{2}:[0-9]{2})+");
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        EXPECT_RAN_CLEANLY(results[i], setups[i]);
        std::vector<std::string> shown = lines_of(output_in_utf8(setups[i], results[i]));
        // Today's old-calendar lines, in their form, as the promise.
        for (std::string& line : shown) {
            if (std::regex_match(line, old_date)) line = old_date_promise;
            if (std::regex_match(line, term)) line = no_term_promise;
            if (std::regex_match(line, era_weekday)) line = era_weekday_promise;
            if (std::regex_match(line, day_off)) line = no_day_off_promise;
            if (std::regex_match(line, year_days_off)) line = year_days_off_promise;
            if (std::regex_match(line, notes)) line = notes_promise;
            if (std::regex_match(line, year_tensha)) line = year_tensha_promise;
            if (std::regex_match(line, business_days)) line = business_days_promise;
            if (std::regex_match(line, moon_age)) line = moon_age_promise;
            if (std::regex_match(line, month_phases)) line = month_phases_promise;
            if (std::regex_match(line, sun_and_moon)) line = sun_and_moon_promise;
        }
        EXPECT_EQ(shown, shown == after ? after : before) << setups[i].name;
    }
}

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
// (now and then, on a busy machine). The script's own way out gives 1.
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
        const run_result r = run(setups[0], script_for(setups[0], text), include_files(setups[0]));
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
    ASSERT_EQ(keywords, (std::vector<std::string>{"getroku", "rokuyo", "rokuyocode", "kyureki", "sekki", "getkyureki",
                                                  "shukujitsu", "wareki", "getwareki", "youbi", "getshinreki", "kanshi",
                                                  "senjitsu", "zassetsu", "senjitsucode", "zassetsucode", "tsuusan",
                                                  "nissu", "eigyoubi", "renkyuu", "eigyoubisuu", "gethizuke", "geteigyoubi",
                                                  "eigyoubi_settei", "eigyoubi_yasumi", "eigyoubi_shukkin", "sekkijikoku",
                                                  "sakubou", "sakuboujikoku", "getsurei", "hinode", "nanchuu",
                                                  "hinoiri", "tsukinode", "tsukinoiri", "kimenhi", "shiomei",
                                                  "basho_settei"}))
        << "the keywords helpfile.hsp asks for";

    const std::vector<std::string> lines = lines_of(output_in_utf8(setups[0], r));
    std::size_t at = 0;
    for (const help_record& record : records) {
        ASSERT_LT(at, lines.size());
        // The reader finds every record whose keyword begins with the one asked
        // (rokuyo finds rokuyocode too), and opens the first, in file order.
        const auto found = std::count_if(records.begin(), records.end(), [&record](const help_record& other) {
            return other.keyword.rfind(record.keyword, 0) == 0;
        });
        EXPECT_EQ(lines[at++], "find " + record.keyword + ": " + std::to_string(found));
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

}  // namespace

void register_build_cases() {
    register_text_cases();
    if (!x64) register_case<HelpFileReadsInTheHostsOwnReader>("HelpFileReadsInTheHostsOwnReader");
    if (linux_cpu.empty()) {
        register_case<CallsWithWhatTheModuleCannotWriteThroughStopInTheModule>("CallsWithWhatTheModuleCannotWriteThroughStopInTheModule");
    } else {
        register_case<ADirectCallWithNoTextKillsTheLinuxRuntime>("ADirectCallWithNoTextKillsTheLinuxRuntime");
        register_case<WithoutTheLibraryTheLinuxRuntimeStopsAtTheFirstCall>("WithoutTheLibraryTheLinuxRuntimeStopsAtTheFirstCall");
    }
}
