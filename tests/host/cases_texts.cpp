// What the shipped texts tell a script writer, done as they tell it, in the
// plug-in form of every build (register_text_cases says where):
// - every example of the help file (tolvik.hs), of readme.txt and at the
//   head of tolvik.as runs, and each answer a comment of it states is the
//   one it gives;
// - each list of files that readme.txt, linux/readme.txt or the console
//   sample says to put beside the script, and nothing else, is a folder
//   in which the sample compiles and runs.
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cases.h"
#include "scripts.h"
#include "setups.h"

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The examples of a help file: the lines of each %sample up to the next %
// line.
std::vector<std::string> help_examples(const std::string& help) {
    std::vector<std::string> examples;
    bool in_sample = false;
    for (const std::string& line : lines_of(help)) {
        if (!line.empty() && line[0] == '%') {
            in_sample = line == "%sample";
            if (in_sample) examples.emplace_back();
            continue;
        }
        if (in_sample) examples.back() += line + "\n";
    }
    return examples;
}

// The examples of a readme: each run of lines indented by two spaces and
// then a tab or "#include" (blank lines between them belong to the run),
// without the two spaces; one without an include gets tolvik.as's.
std::vector<std::string> readme_examples(const std::string& readme) {
    std::vector<std::string> examples;
    std::string example, blanks;
    auto is_code = [](const std::string& line) { return line.rfind("  \t", 0) == 0 || line.rfind("  #include", 0) == 0; };
    auto end_example = [&] {
        if (example.empty()) return;
        if (example.find("#include \"tolvik.as\"") == std::string::npos) example = "#include \"tolvik.as\"\n" + example;
        examples.push_back(example);
        example.clear();
    };
    for (const std::string& line : lines_of(readme)) {
        if (is_code(line)) {
            example += blanks + line.substr(2) + "\n";
            blanks.clear();
        } else if (trimmed(line).empty() && !example.empty()) {
            blanks += "\n";
        } else {
            end_example();
            blanks.clear();
        }
    }
    end_example();
    return examples;
}

// The example at the head of an include file: its first run of comment
// lines that begin with a tab and two spaces, without the comment mark.
std::string header_example(const std::string& include) {
    std::string example;
    for (const std::string& line : lines_of(include)) {
        if (line.rfind(";\t  ", 0) == 0) example += line.substr(4) + "\n";
        else if (!example.empty()) break;
    }
    return example;
}

// One answer a comment states: that the line `mes` prints next equals (or,
// for plain text, holds) text, or that the value the check line prints
// equals it.
struct claim {
    enum { printed_equals, printed_holds, value_equals } kind;
    std::string text;
};

// An example with a check line around each statement whose comment states
// an answer, and the answers. A comment states one when, up to its first
// " (" (an explanation), it is plain text on a `mes` (the line holds it),
// or parts joined by "、", each `NAME = VALUE`
// (a variable or stat after the statement: a "text", or numbers for the
// elements of an array), a "text" or a number (what the statement gives:
// a `mes`'s line, an assignment's variable), or, on a `mes`, plain text the
// line holds; a comment of any other part ("範囲外なら", "(標準版)") is a
// remark and states nothing.
struct checked_example {
    std::string script;
    std::vector<claim> claims;  // the check line "CHECK i" or "CHECK i VALUE" of claim i
};

checked_example with_checks(const std::string& example) {
    static const std::regex named("([A-Za-z_][A-Za-z0-9_]*) = (.+)");
    static const std::regex quoted("\"([^\"]*)\"");
    static const std::regex number("-?[0-9]+");
    static const std::regex numbers("-?[0-9]+(, -?[0-9]+)+");
    static const std::regex assigned("\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=[^=].*");
    static const std::regex first_variable("\\s*[A-Za-z_][A-Za-z0-9_]*\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*,.*");
    checked_example out;
    for (const std::string& line : lines_of(example)) {
        const std::string code = without_comment(line);
        std::string comment = trimmed(code.size() < line.size() ? line.substr(code.size() + 1) : "");
        comment = comment.substr(0, comment.find(" ("));
        const bool is_mes = trimmed(code).rfind("mes ", 0) == 0;
        std::smatch m;
        const std::string target = std::regex_match(code, m, assigned) || std::regex_match(code, m, first_variable) ? m[1].str() : "";
        std::vector<std::pair<claim, std::string>> parts;  // a claim and the value its check prints
        std::size_t at = 0;
        bool remark = comment.empty();
        // On a `mes`, plain text is one claim, "、" and all.
        if (is_mes && !remark && comment[0] != '"' && comment[0] != '(') {
            parts.push_back({{claim::printed_holds, comment}, ""});
            at = comment.size() + 1;
        }
        while (!remark && at <= comment.size()) {
            std::size_t end = comment.find("、", at);
            if (end == std::string::npos) end = comment.size();
            const std::string part = trimmed(comment.substr(at, end - at));
            at = end + std::string("、").size();
            if (std::regex_match(part, m, named)) {
                const std::string name = m[1], value = m[2];
                std::smatch q;
                if (name == "stat" && std::regex_match(value, number)) {
                    parts.push_back({{claim::value_equals, value}, "t_stat"});
                } else if (std::regex_match(value, q, quoted)) {
                    parts.push_back({{claim::value_equals, q[1]}, name});
                } else if (std::regex_match(value, numbers)) {
                    std::string elements = "\"\"";
                    for (std::size_t i = 0, n = std::count(value.begin(), value.end(), ',') + 1; i < n; ++i)
                        elements += (i ? " + \", \" + " : " + ") + name + "(" + std::to_string(i) + ")";
                    parts.push_back({{claim::value_equals, value}, elements});
                } else {
                    remark = true;
                }
            } else if (std::regex_match(part, m, quoted) && (is_mes || !target.empty())) {
                parts.push_back({{is_mes ? claim::printed_equals : claim::value_equals, m[1]}, is_mes ? "" : target});
            } else if (std::regex_match(part, number) && !target.empty() && !is_mes) {
                parts.push_back({{claim::value_equals, part}, "\"\" + " + target});
            } else if (is_mes && !part.empty() && part[0] != '(') {
                parts.push_back({{claim::printed_holds, part}, ""});
            } else {
                remark = true;
            }
        }
        if (remark) parts.clear();
        const std::size_t indent = line.find_first_not_of(" \t");
        const std::string tabs = line.substr(0, indent == std::string::npos ? 0 : indent);
        std::string after = parts.empty() ? "" : tabs + "t_stat = stat\n";
        for (const auto& [c, value] : parts) {
            const std::string id = std::to_string(out.claims.size());
            if (c.kind == claim::value_equals) {
                after += tabs + "mes \"CHECK " + id + " \" + " + value + "\n";
            } else {
                out.script += tabs + "mes \"CHECK " + id + "\"\n";
            }
            out.claims.push_back(c);
        }
        out.script += line + "\n" + after;
    }
    return out;
}

// What is wrong with a run's output against the example's claims ("" when
// every one holds).
std::string wrong_claims(const checked_example& example, const std::vector<std::string>& shown) {
    std::string wrong;
    for (std::size_t i = 0; i < example.claims.size(); ++i) {
        const claim& c = example.claims[i];
        const std::string mark = "CHECK " + std::to_string(i);
        std::string got;
        bool found = false;
        for (std::size_t l = 0; l < shown.size() && !found; ++l) {
            if (c.kind == claim::value_equals && shown[l].rfind(mark + " ", 0) == 0) {
                got = shown[l].substr(mark.size() + 1);
                found = true;
            } else if (c.kind != claim::value_equals && shown[l] == mark && l + 1 < shown.size()) {
                got = shown[l + 1];
                found = true;
            }
        }
        const bool holds = found && (c.kind == claim::printed_holds ? got.find(c.text) != std::string::npos : got == c.text);
        if (!holds) wrong += "  the comment says " + c.text + ", the example " + (found ? "gives " + got : "never got there") + "\n";
    }
    return wrong;
}

// Every example of tolvik.hs, readme.txt and tolvik.as's head as this run's user has them,
// in every setup: each claim of its comments holds, and there are claims.
class TheManualsExamplesGiveWhatTheirCommentsSay : public testing::Test {
public:
    void TestBody() override {
        std::vector<std::pair<std::string, std::string>> examples;  // where, the example
        for (const std::string& e : help_examples(shipped("tolvik.hs"))) examples.push_back({"tolvik.hs", e});
        for (const std::string& e : readme_examples(shipped("readme.txt"))) examples.push_back({"readme.txt", e});
        const std::string include = read_file(include_path(setups[0], "tolvik.as"));
        examples.push_back({"tolvik.as", header_example(setups[0].on_linux ? include : convert(include, "CP932", "UTF-8"))});
        ASSERT_GE(examples.size(), 9u);
        std::vector<checked_example> checked;
        std::vector<std::future<std::vector<run_result>>> runs;
        std::size_t claims = 0;
        for (const auto& [where, example] : examples) {
            checked.push_back(with_checks(example));
            claims += checked.back().claims.size();
        }
        for (const checked_example& c : checked)
            runs.push_back(std::async(std::launch::async, [&c] { return run_everywhere(c.script, script_folder); }));
        EXPECT_GE(claims, 10u) << "the comments state fewer answers than the examples hold";
        for (std::size_t e = 0; e < checked.size(); ++e) {
            const std::vector<run_result> results = runs[e].get();
            for (std::size_t i = 0; i < std::size(setups); ++i) {
                EXPECT_RAN_CLEANLY(results[i], setups[i]);
                EXPECT_EQ(wrong_claims(checked[e], lines_of(output_in_utf8(setups[i], results[i]))), "")
                    << setups[i].name << ", an example of " << examples[e].first << ":\n" << examples[e].second;
            }
        }
    }
};

// The text of the section of a readme that begins with the line "■ TITLE",
// to the next such line.
std::string section(std::string readme, const std::string& title) {
    std::erase(readme, '\r');
    const std::size_t at = readme.find("■ " + title + "\n");
    if (at == std::string::npos) return "";
    const std::size_t end = readme.find("\n■ ", at + 1);
    return readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The numbered steps of a text ("  1. ..." and the lines indented under
// each, to the blank line after them).
std::string numbered_steps(const std::string& text) {
    static const std::regex step_line(" *[0-9]+\\. .*");
    std::string steps;
    bool in_steps = false;
    for (const std::string& line : lines_of(text)) {
        if (std::regex_match(line, step_line)) in_steps = true;
        else if (trimmed(line).empty()) in_steps = false;
        if (in_steps) steps += line + "\n";
    }
    return steps;
}

// The files a text names (NAME.dll, NAME.as, NAME.so, with any folder before
// them), by their own names.
std::set<std::string> files_named(const std::string& text) {
    static const std::regex file("[A-Za-z0-9_./-]*?([A-Za-z0-9_-]+\\.(dll|as|so))(?![A-Za-z0-9])");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), file); it != std::sregex_iterator(); ++it) names.insert((*it)[1]);
    return names;
}

// Where the archive holds the file of that name for this run's user, or
// empty for a name it does not ship there (the host's hspdef.as).
fs::path shipped_file(const std::string& name) {
    const fs::path path = name.ends_with(".as") ? include_path(setups[0], name.c_str()) : module_dir() / name;
    return fs::exists(path) ? path : fs::path();
}

// Each "put these beside the script" list of the texts of this run's user,
// and no other file, beside the console sample: it compiles and runs, and
// gives 2000-01-01's rokuyo.
class TheManualsFileListsAreAllTheSampleNeeds : public testing::Test {
public:
    void TestBody() override {
        const std::string windows_readme = convert(read_file(shipped_texts() / "readme.txt"), "CP932", "UTF-8");
        const std::string sample = shipped("samples/hsp3-sample.hsp");
        std::vector<std::pair<std::string, std::string>> lists;  // where, the text that names the files
        if (setups[0].on_linux) {
            lists.push_back({"readme.txt, Linux と Raspberry Pi で使う", numbered_steps(section(windows_readme, "Linux と Raspberry Pi で使う"))});
            lists.push_back({"linux/readme.txt, インストールと実行", numbered_steps(section(shipped("readme.txt"), "インストールと実行"))});
        } else {
            lists.push_back({"readme.txt, インストール", numbered_steps(section(windows_readme, "インストール"))});
        }
        lists.push_back({"the sample's comment", sample.substr(0, sample.find("\n#include"))});
        for (const auto& [where, text] : lists) {
            std::vector<fs::path> files;
            for (const std::string& name : files_named(text))
                if (const fs::path path = shipped_file(name); !path.empty()) files.push_back(path);
            ASSERT_FALSE(files.empty()) << where << " names no file the archive holds:\n" << text;
            const std::vector<run_result> results = run_everywhere(sample, [&files](const setup&) { return files; });
            for (std::size_t i = 0; i < std::size(setups); ++i) {
                std::string names;
                for (const fs::path& f : files) {
                    names += ' ';
                    names += f.filename().string();
                }
                EXPECT_RAN_CLEANLY(results[i], setups[i]);
                const std::vector<std::string> shown = lines_of(output_in_utf8(setups[i], results[i]));
                EXPECT_NE(std::find(shown.begin(), shown.end(), "2000年1月1日は大安です。"), shown.end())
                    << setups[i].name << ": the files of " << where << ":" << names << "\n" << output_in_utf8(setups[i], results[i]);
            }
        }
    }
};

}  // namespace

void register_text_cases() {
    if (script_form) return;
    if (!linux_cpu.empty() && linux_cpu != "x86_64") return;
    register_case<TheManualsExamplesGiveWhatTheirCommentsSay>("TheManualsExamplesGiveWhatTheirCommentsSay");
    register_case<TheManualsFileListsAreAllTheSampleNeeds>("TheManualsFileListsAreAllTheSampleNeeds");
}
