# What a Windows build (cmake/mingw-w64-x86_64.cmake) finds and makes
# differently from a Linux one. Included by the top-level CMakeLists.txt.

# The tools that write the emoji tables and the icon's PNG sizes run on the
# build machine: a host build of tools/host made them (scripts/windows).
set(QUORBEL_HOST_TOOLS "" CACHE PATH "Build folder of tools/host, built for the build machine")
if(NOT EXISTS "${QUORBEL_HOST_TOOLS}/emojitable")
    message(FATAL_ERROR "QUORBEL_HOST_TOOLS must name a build of tools/host (scripts/windows makes one)")
endif()
foreach(tool emojitable emojiprops)
    add_executable(${tool} IMPORTED)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${QUORBEL_HOST_TOOLS}/${tool})
endforeach()
add_executable(quorbel_iconpng IMPORTED)
set_target_properties(quorbel_iconpng PROPERTIES
    IMPORTED_LOCATION ${QUORBEL_HOST_TOOLS}/tools/quorbel_iconpng)

# cpp-httplib: Debian packages it as a Linux library with a header that only
# declares; its source package holds the whole header, which needs no
# library (scripts/windows fetches it). The target keeps the name the Linux
# build gets from pkg-config.
set(QUORBEL_HTTPLIB_SOURCE "" CACHE PATH "Unpacked source of Debian's cpp-httplib")
if(NOT EXISTS "${QUORBEL_HTTPLIB_SOURCE}/httplib.h")
    message(FATAL_ERROR "QUORBEL_HTTPLIB_SOURCE must name cpp-httplib's source (scripts/windows fetches it)")
endif()
add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)
target_include_directories(PkgConfig::HTTPLIB INTERFACE ${QUORBEL_HTTPLIB_SOURCE})
target_link_libraries(PkgConfig::HTTPLIB INTERFACE ws2_32)

# GoogleTest has no mingw package either: built from Debian's sources.
if(QUORBEL_BUILD_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()


