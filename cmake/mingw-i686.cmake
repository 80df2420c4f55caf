# Cross-builds the 32-bit Windows modules (tolvik.dll) with Debian's mingw-w64:
#   cmake -S . -B build/win32 --toolchain cmake/mingw-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOLVIK_CROSS i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
