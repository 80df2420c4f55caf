# libtolvik.so for HSP's Linux runtime on aarch64 (64-bit Raspberry Pi OS and
# other 64-bit arm Linux), cross-built, its tests run under qemu-aarch64:
#   cmake --preset linux-aarch64   (this file, and TOLVIK_LINUX_MODULE=ON)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TOLVIK_LINUX_TARGET aarch64-linux-gnu)
set(TOLVIK_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
