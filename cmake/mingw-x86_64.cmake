# Cross-builds the 64-bit Windows module (tolvik64.dll, for HSP's 64-bit
# runtime) with Debian's mingw-w64, in its posix thread model (GoogleTest
# needs std::mutex):
#   cmake -S . -B build/win64 --toolchain cmake/mingw-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOLVIK_CROSS x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLVIK_CROSS}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVIK_CROSS}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVIK_CROSS}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOLVIK_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
