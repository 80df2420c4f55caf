# Cross-builds the 32-bit Windows module with Debian's mingw-w64, in its
# posix thread model (GoogleTest needs std::mutex):
#   cmake -S . -B build/win32 --toolchain cmake/mingw-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TOLVIK_CROSS i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLVIK_CROSS}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVIK_CROSS}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVIK_CROSS}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOLVIK_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
