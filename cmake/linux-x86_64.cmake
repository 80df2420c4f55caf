# libtolvik.so for HSP's Linux runtime on x86-64, by Debian's own GCC:
#   cmake --preset linux-x86_64   (this file, and TOLVIK_LINUX_MODULE=ON)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOLVIK_LINUX_TARGET x86_64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
