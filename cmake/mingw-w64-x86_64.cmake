# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compilers (posix
# threads, so std::thread works). The Windows Qt is found through
# CMAKE_PREFIX_PATH; moc, rcc and uic come from the host (QT_HOST_PATH=/usr).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QUORBEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORBEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORBEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORBEL_MINGW}-windres)
set(CMAKE_AR /usr/bin/${QUORBEL_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${QUORBEL_MINGW}-ranlib CACHE FILEPATH "")

# Libraries and headers for the target come from the mingw sysroot and the
# Windows Qt only, never from the host's /usr.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUORBEL_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (and the test discovery at build time) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/wine CACHE FILEPATH "")
