# libtolvik.so for HSP's Linux runtime on 32-bit Raspberry Pi OS (armhf),
# cross-built, its tests run under qemu-arm. Everything is compiled for
# ARMv6 with VFP, hard-float, in ARM code: what a Raspberry Pi Zero or 1
# runs, and so every later Pi.
#   cmake --preset linux-armhf   (this file, and TOLVIK_LINUX_MODULE=ON)
set(CMAKE_SYSTEM_PROCESSOR armv6)
set(TOLVIK_LINUX_TARGET arm-linux-gnueabihf)
set(TOLVIK_QEMU qemu-arm)
# The CPU's flags, for every compile and link (CMakeLists.txt). A plain
# variable, not the cached CMAKE_CXX_FLAGS that CMAKE_CXX_FLAGS_INIT would
# set once: the toolchain file is read at every configure, so a change here
# reaches an existing tree.
set(TOLVIK_CPU_FLAGS -march=armv6+fp -mfpu=vfp -mfloat-abi=hard -marm)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
