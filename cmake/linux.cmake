# What the Linux module builds share (cmake/linux-*.cmake set the CPU): the
# shared object libtolvik.so for HSP's Linux runtime, built by Debian's GCC
# for TOLVIK_LINUX_TARGET (x86_64-linux-gnu natively, aarch64-linux-gnu and
# arm-linux-gnueabihf cross), its tests run under qemu-user where the CPU is
# another. The test programs link the C++ runtime in and take the target's C
# library from Debian's multiarch (libc6:arm64, libc6:armhf), where qemu-user
# finds it, as it does for the host's own Linux runtimes (under qemu 7.2 the
# cross toolchain's copy, through -L, hangs a program that starts a thread).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TOLVIK_LINUX_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${TOLVIK_LINUX_TARGET}-g++)

if(TOLVIK_QEMU)
  set(CMAKE_FIND_ROOT_PATH /usr/${TOLVIK_LINUX_TARGET})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLVIK_QEMU})
endif()
