// What release/samples/hsp3-sample.hsp promises: its comment's lines, and
// today as the script sees it.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "civil.h"
#include "text.h"

// Today's date, {year, month, day}: the date Wine's clock gives the script,
// in local time.
struct civil_day {
    int y, m, d;
};
inline civil_day today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    return {t->tm_year + 1900, t->tm_mon + 1, t->tm_mday};
}

// The sample as it runs on day: its gettime(0), gettime(1), gettime(2) and
// gettime(3) (year, month, weekday 0 Sunday to 6, day of the month) are
// that day's, so that what it shows of a date is tested on the dates that
// matter (a leap month's start, the lunisolar new year) as well as today.
inline std::string on_date(std::string sample, const civil_day& day) {
    const std::string values[] = {std::to_string(day.y), std::to_string(day.m),
                                  std::to_string(weekday_from_days(days_from_civil(day.y, day.m, day.d))),
                                  std::to_string(day.d)};
    for (int i = 0; i < 4; ++i) {
        const std::string call = "gettime(" + std::to_string(i) + ")";
        for (std::size_t at; (at = sample.find(call)) != std::string::npos;) sample.replace(at, call.size(), values[i]);
    }
    return sample;
}

// A date as the sample's comment writes it, "2026年12月23日".
inline std::string in_japanese(const civil_day& day) {
    return std::to_string(day.y) + "年" + std::to_string(day.m) + "月" + std::to_string(day.d) + "日";
}

// The sample's comment's lines ";\t  TEXT" after the line that introduces
// them ("次のように表示される"), "Y年M月D日" standing for today, given.
inline std::vector<std::string> promised_by(const std::string& sample, const std::string& today) {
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
}

// The lines the sample gives of today's old-calendar date and solar term,
// as its comment promises them for a day that is no term's: "旧暦では
// y年m月d日です。" (y年m月d日 the lunisolar date), "今日は二十四節気の日では
// ありません。" (on a term's day "今日は冬至です。", the term named).
inline const char* const old_date_promise = "旧暦では y年m月d日です。";
inline const char* const no_term_promise = "今日は二十四節気の日ではありません。";
// And of today's era year, weekday and day off, and of the year's days
// off, as its comment promises them: "今日は 和暦年、○曜日です。", "今日は
// 休日ではありません。" (on a day off "今日は元日、休日です。"), "Y年の休日: 1月1日
// 元日、…".
inline const char* const era_weekday_promise = "今日は 和暦年、○曜日です。";
inline const char* const no_day_off_promise = "今日は休日ではありません。";
inline const char* const year_days_off_promise = "Y年の休日: 1月1日 元日、…";
// And of today's notes and the year's 天赦日: "今日の干支は 干支、選日は
// なし、雑節は なし。", "Y年の天赦日: m月d日、…".
inline const char* const notes_promise = "今日の干支は 干支、選日は なし、雑節は なし。";
inline const char* const year_tensha_promise = "Y年の天赦日: m月d日、…";
// And of the business days left this month and the next 大安 that is one,
// which the standard module cannot find past 2020: "今月の営業日は、今日から
// 月末まで n 日です。", "次の大安の営業日は、標準版の範囲の外です。".
inline const char* const business_days_promise = "今月の営業日は、今日から月末まで n 日です。";
inline const char* const next_taian_promise = "次の大安の営業日は、標準版の範囲の外です。";
// And of today's moon age and this month's phases: "今日の月齢は a です。",
// "今月の満ち欠け: d日 新月 hh:mm、…".
inline const char* const moon_age_promise = "今日の月齢は a です。";
inline const char* const month_phases_promise = "今月の満ち欠け: d日 新月 hh:mm、…";
// And of today's sun and moon at Tokyo and the tide name: "今日の東京: 日の出
// hh:mm、南中 hh:mm、日の入り hh:mm、月の出 hh:mm、月の入り hh:mm、潮は大潮。".
inline const char* const sun_and_moon_promise = "今日の東京: 日の出 hh:mm、南中 hh:mm、日の入り hh:mm、月の出 hh:mm、月の入り hh:mm、潮は大潮。";
