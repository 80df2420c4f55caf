# Cross-builds the 64-bit Windows modules (tolvik64.dll, for HSP's 64-bit
# runtime) with Debian's mingw-w64:
#   cmake -S . -B build/win64 --toolchain cmake/mingw-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOLVIK_CROSS x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
