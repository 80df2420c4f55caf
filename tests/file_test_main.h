// The main() of a native test of one committed file (tolvikdata.as,
// readme.txt): GoogleTest's, with the file's path its one argument.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace file_test {

// Runs every test once `path` holds the file's path and, when `text` is
// given, `*text` its bytes; 2, with a usage line naming the file, when the
// argument is missing.
inline int main_of(int argc, char** argv, const char* file, std::string& path, std::string* text = nullptr) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], file);
        return 2;
    }
    path = argv[1];
    if (text != nullptr) {
        std::ifstream in(path, std::ios::binary);
        text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return RUN_ALL_TESTS();
}

}  // namespace file_test
