# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64
# libraries installed beside the native ones (multiarch). The programs and
# tests run under qemu's user-mode emulator, so ctest and the test discovery
# work as on the build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 C library comes through multiarch as well, so the emulator finds
# the dynamic loader and every library at the paths the binaries name.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Libraries and packages only for the target; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
