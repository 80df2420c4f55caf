// A year's days as an iCalendar file (RFC 5545) that a calendar app
// imports: one all-day event a day, its summary the day's rokuyo, day off
// and selected days ("大安 元日 一粒万倍日"), its description the
// old-calendar date, the era year, the solar term and the seasonal days.
// tolvik-host --ics writes it; in a header of its own so that a test holds
// the lines to the format without a module.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "civil.h"

namespace icalendar {

// What the file says of one day, each part UTF-8 and "" where the day has
// none: the summary's rokuyo, day off and selected days; the
// description's old-calendar date, era year, solar term and seasonal days.
struct day_facts {
    std::string rokuyo, day_off, selected;
    std::string old_date, era, term, seasonal;
};

// text as a TEXT value: a backslash, a semicolon and a comma escaped by a
// backslash, a line break as \n.
inline std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        out += c;
    }
    return out;
}

// A content line as the file holds it: folded so that no line is longer
// than 75 octets and no UTF-8 character is split, each continuation line
// begun by one blank, each line ended by CRLF.
inline std::string folded(std::string_view line) {
    std::string out;
    std::size_t width = 0;  // octets on the line so far
    for (std::size_t at = 0; at < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[at]);
        const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (width + size > 75) {
            out += "\r\n ";
            width = 1;
        }
        out += line.substr(at, size);
        width += size;
        at += size;
    }
    return out + "\r\n";
}

// YYYYMMDD of the date z days after 1970-01-01.
inline std::string basic_date(int z) {
    const civil_date c = civil_from_days(z);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", c.y, c.m, c.d);
    return text;
}

// The file of year y (1 to 9999): one event for each of its days, whose
// facts facts_of(y, m, d) gives. Its UIDs (the date, "@tolvik") and its
// DTSTAMP (the year's first moment, UTC) depend on the year alone, so that
// two runs give the same bytes and a second import updates the same events.
inline std::string year_file(int y, const std::function<day_facts(int, int, int)>& facts_of) {
    const std::string stamp = basic_date(days_from_civil(y, 1, 1)) + "T000000Z";
    std::string out = folded("BEGIN:VCALENDAR") + folded("VERSION:2.0") + folded("PRODID:-//tolvik//tolvik-host//JA") +
                      folded("CALSCALE:GREGORIAN") + folded("X-WR-CALNAME:" + escaped("六曜 " + std::to_string(y) + "年"));
    for (int z = days_from_civil(y, 1, 1); z < days_from_civil(y + 1, 1, 1); ++z) {
        const civil_date c = civil_from_days(z);
        const day_facts f = facts_of(c.y, c.m, c.d);
        std::string summary = f.rokuyo;
        for (const std::string* part : {&f.day_off, &f.selected})
            if (!part->empty()) summary += (summary.empty() ? "" : " ") + *part;
        std::string description = "旧暦 " + f.old_date + "\n" + f.era;
        if (!f.term.empty()) description += "\n二十四節気 " + f.term;
        if (!f.seasonal.empty()) description += "\n雑節 " + f.seasonal;
        out += folded("BEGIN:VEVENT") + folded("UID:" + basic_date(z) + "@tolvik") + folded("DTSTAMP:" + stamp) +
               folded("DTSTART;VALUE=DATE:" + basic_date(z)) + folded("DTEND;VALUE=DATE:" + basic_date(z + 1)) +
               folded("SUMMARY:" + escaped(summary)) + folded("DESCRIPTION:" + escaped(description)) +
               folded("TRANSP:TRANSPARENT") + folded("END:VEVENT");
    }
    return out + folded("END:VCALENDAR");
}

}  // namespace icalendar
