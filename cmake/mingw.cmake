# What both cross builds share: Debian's mingw-w64 for TOLVIK_CROSS, which
# the toolchain file sets, in its posix thread model (GoogleTest needs
# std::mutex), looking for libraries and headers in its own root only; and
# Wine, through scripts/wine-run, to run the tests of what it builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${TOLVIK_CROSS}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVIK_CROSS}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVIK_CROSS}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOLVIK_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
