# Cross-build for 64-bit ARM Linux with Debian's cross compiler, against the arm64 builds of the
# libraries (Debian multiarch: the ":arm64" packages, installed by tools/deps). Programs built
# here, the tests included, run under user-mode emulation (qemu-aarch64).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ZO_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ZO_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZO_CROSS_TRIPLET}-g++)
# GCC notes on every pair of floats passed by value that the argument passing of GCC 9 and
# older differed; everything here is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
# Libraries, package configurations and pkg-config files are looked up in the multiarch folders
# of this architecture only (/usr/lib/aarch64-linux-gnu); headers of every architecture stay in
# /usr/include.
set(CMAKE_LIBRARY_ARCHITECTURE ${ZO_CROSS_TRIPLET})
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${ZO_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The emulator runs the programs with the arm64 loader and C library of Debian's multiarch
# packages (/lib/ld-linux-aarch64.so.1, /usr/lib/aarch64-linux-gnu), the same ones the libraries
# were built against. Pointing it at the cross toolchain's older C library instead (-L
# /usr/aarch64-linux-gnu) mixes two builds of it, and a thread's join never returns.
find_program(ZO_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ZO_QEMU_AARCH64}")
