# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix
# thread model, which C++ threads and Qt need). Its long double is the x87
# 80-bit format, so the x87 arithmetic applies unchanged.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BORVANTO_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${BORVANTO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BORVANTO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${BORVANTO_MINGW_PREFIX}-windres)

# Libraries and headers from the MinGW sysroot and the prefixes named in
# CMAKE_PREFIX_PATH (Qt and GoogleTest built for Windows); programs from the
# host.
set(CMAKE_FIND_ROOT_PATH /usr/${BORVANTO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
