// The facts readme.txt states in its prose, held against the source they
// come from: the holiday law's first day and its rules' periods
// (facts/holiday_law.h), each holiday's date and first year, the days off of
// one year, the eras' first days (facts/eras.h), and the rules of the
// selected days (facts/note_rules.h), and the moments of the sky within two
// minutes of midnight (generated/sky_moments.h). A date or a rule mistyped in the
// manual ("振替休日: 1973年4月1日から") fails here.
//
// Usage: readme_facts_test release/readme.txt
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "file_test_main.h"
#include "eras.h"
#include "holiday_law.h"
#include "note_rules.h"
#include "sky_moments.h"

namespace {

std::string readme_path;

// A text without its blanks and line breaks: the manual wraps its
// paragraphs, and puts a blank between a kanji and a digit or not, where
// either reads the same.
std::string bare(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

// The readme, bare.
const std::string& prose() {
    static const std::string text = [] {
        std::ifstream in(readme_path);
        std::stringstream raw;
        raw << in.rdbuf();
        return bare(raw.str());
    }();
    return text;
}

// "1973年4月12日" of a date kept as YYYYMMDD.
std::string written(int yyyymmdd) {
    return std::to_string(yyyymmdd / 10000) + "年" + std::to_string(yyyymmdd / 100 % 100) + "月" + std::to_string(yyyymmdd % 100) + "日";
}

// The text from `at` to the first "。" after it that stands outside
// parentheses; sentence_from, from the first place of `from`.
std::string sentence_at(std::size_t at) {
    if (at == std::string::npos) return "";
    int depth = 0;
    for (std::size_t i = at; i < prose().size(); ++i) {
        depth += prose()[i] == '(' ? 1 : prose()[i] == ')' ? -1 : 0;
        if (depth == 0 && prose().compare(i, 3, "。") == 0) return prose().substr(at, i - at);
    }
    return prose().substr(at);
}
std::string sentence_from(const std::string& from) { return sentence_at(prose().find(from)); }

// The text of a rule: from its name and ": " to the next rule's.
std::string rule_text(std::string_view name, std::string_view next) {
    const std::size_t at = prose().find(std::string(name) + ":");
    if (at == std::string::npos) return "";
    return prose().substr(at, prose().find(std::string(next) + ":", at) - at);
}

TEST(ReadmeFacts, TheLawsPeriodsAreTheLaws) {
    EXPECT_NE(prose().find(bare("「国民の祝日に関する法律」(" + written(holiday_law::in_force_from) + "から)")), std::string::npos);
    const std::string substitute = rule_text(holiday_law::substitute_name, holiday_law::between_name);
    EXPECT_EQ(substitute.find(written(holiday_law::substitute_from) + "から"), bare("振替休日: ").size()) << substitute;
    EXPECT_NE(substitute.find("。" + std::to_string(holiday_law::substitute_next_from / 10000) + "年からは"), std::string::npos)
        << substitute;
    const std::string between = sentence_from(std::string(holiday_law::between_name) + ":");
    EXPECT_EQ(between.find(written(holiday_law::between_from) + "から"), bare("国民の休日: ").size()) << between;
    EXPECT_NE(between.find(std::to_string(holiday_law::between_next_from / 10000 - 1) + "年までは"), std::string::npos) << between;
}

// The same rule of the same holiday (a date it resumes after a year or two
// of another), before or after h in the list.
bool resumed(const holiday_law::holiday& h, bool after) {
    for (const holiday_law::holiday& o : holiday_law::holidays)
        if (&o != &h && o.name == h.name && o.how == h.how && o.month == h.month && o.day == h.day && (o.first > h.first) == after)
            return true;
    return false;
}

// Each holiday's sentence (from its name's first place in the list) gives
// each of its fixed dates (M/D) and Mondays, the first year of each rule
// after the law's and the last of each that ended, but where a rule
// resumes after another of a year or two, which the manual tells as the
// other's years within the rule's.
TEST(ReadmeFacts, EachHolidayHasItsDatesAndYears) {
    const std::size_t list = prose().find(bare("元日 1/1"));
    ASSERT_NE(list, std::string::npos);
    for (const holiday_law::holiday& h : holiday_law::holidays) {
        const std::string name(h.name);
        const std::size_t at = prose().find(name, list);
        ASSERT_NE(at, std::string::npos) << name;
        const std::string said = sentence_at(at);
        auto says = [&](const std::string& what) { EXPECT_NE(said.find(bare(what)), std::string::npos) << name << " " << what << ": " << said; };
        if (h.how == holiday_law::rule::fixed) says(std::to_string(h.month) + "/" + std::to_string(h.day));
        if (h.how == holiday_law::rule::nth_monday) says(std::to_string(h.month) + " 月の第 " + std::to_string(h.day) + " 月曜日");
        // A first year stands as "2000年から" or "(2000～2019年)".
        const std::string first = std::to_string(h.first);
        if (h.first > holiday_law::in_force_from / 10000 && !resumed(h, false))
            says(said.find(first + "～") != std::string::npos ? first + "～" : first + "年");
        if (h.last != holiday_law::ever && h.last != h.first && !resumed(h, true)) says(std::to_string(h.last) + "年");
    }
}

// The days off of one year: each by its date and name, in the sentence of
// the national holidays or of the days off alone as the law counts it.
TEST(ReadmeFacts, TheOneYearDaysOffAreTheirDatesAndHowTheyCount) {
    for (const holiday_law::one_day& o : holiday_law::one_days) {
        const std::string day = written(o.y * 10000 + o.m * 100 + o.d) + "(" + std::string(o.name) + ")";
        const std::size_t at = prose().find(day);
        ASSERT_NE(at, std::string::npos) << day;
        const std::string rest = sentence_at(at);
        EXPECT_NE(rest.find(o.national ? "国民の祝日として数えます" : "その年だけの休日です"), std::string::npos) << day << ": " << rest;
    }
}

TEST(ReadmeFacts, TheErasBeginOnTheirDays) {
    const std::string eras_said = sentence_from("・元号の始まりの日:");
    ASSERT_FALSE(eras_said.empty());
    const eras::era& first = eras::all[0];
    EXPECT_NE(eras_said.find(std::string(first.name) + "(" + written(first.first_day) + "、" + std::string(first.name) +
                             std::to_string(first.first_day / 10000 - first.year_one + 1) + "年"),
              std::string::npos)
        << eras_said;
    for (std::size_t e = 1; e < std::size(eras::all); ++e)
        EXPECT_NE(eras_said.find(std::string(eras::all[e].name) + written(eras::all[e].first_day)), std::string::npos)
            << eras::all[e].name << ": " << eras_said;
}

// The rules of the selected days, each in its line of the list "・選日".
TEST(ReadmeFacts, TheSelectedDaysRulesAreTheSources) {
    const std::size_t list = prose().find(bare("・選日 (この順):"));
    ASSERT_NE(list, std::string::npos);
    auto rule = [list](const char* name) { return sentence_at(prose().find(bare(name), list)); };
    auto says = [](const std::string& rule_text, const std::string& what) {
        EXPECT_NE(rule_text.find(bare(what)), std::string::npos) << what << ": " << rule_text;
    };
    const std::string tensha = rule("天赦日"), ichiryuu = rule("一粒万倍日"), fujou = rule("不成就日"), sanrin = rule("三隣亡");
    for (int k = 0; k < 4; ++k)
        says(tensha, std::to_string(3 * k + 1) + "～" + std::to_string(3 * k + 3) + " 月の" + std::string(note_rules::tensha[k]));
    for (int m = 0; m < 12; ++m) {
        const std::string_view two = note_rules::ichiryuu[m];
        says(ichiryuu, std::to_string(m + 1) + " 月 " + std::string(two.substr(0, 3)) + "・" + std::string(two.substr(3)));
    }
    for (int k = 0; k < 3; ++k)
        says(sanrin, std::to_string(k + 1) + "・" + std::to_string(k + 4) + "・" + std::to_string(k + 7) + "・" + std::to_string(k + 10) +
                         " 月の" + std::string(note_rules::sanrinbou[k]) + "の日");
    for (int k = 0; k < 6; ++k) {
        const int f = note_rules::fujoujuu_first[k];
        says(fujou, std::to_string(k + 1) + "・" + std::to_string(k + 7) + " 月の " + std::to_string(f) + "、" + std::to_string(f + 8) + "、" +
                        std::to_string(f + 16) + "、" + std::to_string(f + 24) + " 日");
    }
}

// The terms and phases whose moments fall within two minutes of midnight,
// each where the manual lists them as "1886年4月18日 満月".
TEST(ReadmeFacts, TheMomentsNearMidnightAreListed) {
    for (std::string_view entry : near_midnight) {
        const int y = std::stoi(std::string(entry.substr(0, 4))), m = std::stoi(std::string(entry.substr(5, 2))),
                  d = std::stoi(std::string(entry.substr(8, 2)));
        std::string listed = written(y * 10000 + m * 100 + d);
        listed += entry.substr(11);
        EXPECT_NE(prose().find(listed), std::string::npos) << entry;
    }
}

}  // namespace

int main(int argc, char** argv) { return file_test::main_of(argc, argv, "release/readme.txt", readme_path); }
