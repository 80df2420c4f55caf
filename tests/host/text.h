// Files and texts as the real-host tests handle them: whole files of bytes,
// conversions between UTF-8 and code page 932 (convert.h), and lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert.h"

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string with_crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        if (c != '\r') out += c;
    }
    return out;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The script without its line `#include "hsp3cl.as"`, which a Linux script
// needs no more than it needs `#runtime "hsp3cl"`: the host's hsp3cl.as adds
// dish_enhance.as, whose plug-in declaration (#regcmd) leaves the library
// table of the compiled script unaligned, and the armhf runtime reads it with
// ldrd. The kernel of a real Raspberry Pi fixes up such a read; qemu-user
