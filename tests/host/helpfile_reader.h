// A reader of HSP help files (.hs), apart from the host's own, and of what
// tests/hsp/helpfile.hsp prints of the host's reading: the two are held
// against each other.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "text.h"

// The records of a help file: for each %index, its keyword, its title and
// the lines under each tag that follows. The file's own tags (%type, %ver,
// %date, %author, %note, %url) hold for every record after them, wherever
// they stand: a %type between two records types the records from there on.
struct help_record {
    std::string keyword, title;
    std::map<std::string, std::vector<std::string>> fields;
};

inline std::vector<help_record> records_of(const std::string& help_file) {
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
inline std::map<std::string, std::vector<std::string>> fields_shown(const std::vector<std::string>& lines, std::size_t& at) {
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

inline std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// tests/hsp/helpfile.hsp: the help file as shipped, read by the host's own
// reader (mod_hs.as), gives each record of the file with its fields: the
// Windows one (Shift_JIS) in the Shift_JIS runtime, the Linux one (UTF-8) in
