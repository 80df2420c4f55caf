// Reading generated/tolvikdata.as as text, for the native tests of its
// tables: its constants, its macros' texts, the bytes its parts poke, and
// its names in their hex form. Each test reads a table's layout itself,
// from the layout's description; these only find the pieces.
#pragma once

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace tolvikdata {

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of `#const NAME VALUE` in text, or -1 when it has none.
inline int constant(const std::string& text, const std::string& name) {
    std::smatch m;
    return std::regex_search(text, m, std::regex("#const " + name + " (-?\\d+)\n")) ? std::stoi(m[1]) : -1;
}

// What `#define [ctype ]NAME[(...)] TEXT` stands for, or "".
inline std::string macro(const std::string& text, const std::string& name) {
    std::smatch m;
    return std::regex_search(text, m, std::regex("#define (?:ctype )?" + name + "(?:\\([^)]*\\))? ([^\n]*)\n")) ? m[1].str() : "";
}

// The string of `#define NAME "TEXT"`, or "".
inline std::string quoted(const std::string& text, const std::string& name) {
    std::smatch m;
    return std::regex_search(text, m, std::regex("#define " + name + " \"([^\"]*)\"\n")) ? m[1].str() : "";
}

// The bytes the parts `#define tolvik_NAME_N poke BUFFER, AT, "..."` poke,
// one after another (a part out of order fails the test).
inline std::string poked(const std::string& text, const std::string& name) {
    std::string bytes;
    const std::regex part("#define tolvik_" + name + "_\\d+ poke tolvik_\\w+, (\\d+), \"([^\"]*)\"\n");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::stoul((*it)[1]), bytes.size()) << name << ": the parts are not in order";
        bytes += (*it)[2];
    }
    return bytes;
}

// A name of the hex form (eight digits a character: the code point, then the
// two Shift_JIS bytes) in UTF-8, from character `from`, `count` characters.
inline std::string name_of(const std::string& hex, std::size_t from, std::size_t count) {
    std::string utf8;
    for (std::size_t c = from; c < from + count; ++c) {
        const unsigned code = std::stoul(hex.substr(8 * c, 4), nullptr, 16);
        utf8 += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                 static_cast<char>(0x80 | (code & 0x3F))};
    }
    return utf8;
}

}  // namespace tolvikdata
