// A reader of the few fields of a PE file (a DLL) that the fault cases need.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "text.h"

// Where a module lies once loaded at its preferred base, which a module with
// no relocations needed gets in a fresh process: [base, base + size) from its
// PE header (ImageBase and SizeOfImage, of a 32-bit or a 64-bit image).
inline std::pair<std::uint64_t, std::uint64_t> image_range(const fs::path& dll) {
    const std::string file = read_file(dll);
    auto number = [&file](std::size_t at, int bytes) {
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(file.at(at + i));
        return v;
    };
    const std::size_t optional = number(0x3C, 4) + 24;  // after "PE\0\0" and the file header
    const bool pe32_plus = number(optional, 2) == 0x20B;
    const std::uint64_t base = pe32_plus ? number(optional + 24, 8) : number(optional + 28, 4);
    return {base, base + number(optional + 56, 4)};
}

// The hexadecimal number at the start of text (as wide as Wine writes it).
inline std::uint64_t hex_at(const std::string& text) { return std::stoull(text.substr(0, 16), nullptr, 16); }
