# The Windows build made on Linux with MinGW-w64 (scripts/windows.sh). Keeps
# the host's libraries out of it, puts every program beside the DLLs it loads,
# and runs programs and tests under Wine.

# pkg-config sees only the MinGW sysroot: the host's MPFR is no Windows
# library, and MPFR for MinGW is not in Debian, so the software arithmetic is
# left out (the x87 unit is the Windows default). Set here rather than in the
# environment, so that CMake's own re-runs during a build see it too.
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_FIND_ROOT_PATH}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# nlohmann-json is headers only, but its package points at /usr/include, and
# that folder in front of MinGW's own headers would break every compile. A copy
# of the headers alone, and a package description that names that copy.
set(borvanto_json_root ${CMAKE_BINARY_DIR}/third-party/nlohmann_json)
file(COPY /usr/include/nlohmann DESTINATION ${borvanto_json_root}/include)
file(COPY /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake
     DESTINATION ${borvanto_json_root})
file(WRITE ${borvanto_json_root}/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES \"${borvanto_json_root}/include\")
endif()
")
set(nlohmann_json_DIR ${borvanto_json_root} CACHE PATH "nlohmann-json's headers copied apart" FORCE)

# Every program and test in bin/, with the Qt and MinGW run-time DLLs, Qt's
# plugins, Qt's German texts and a qt.conf that points Qt there: the layout
# of an installed copy, so that what the tests load is what users get.
set(BORVANTO_WINDOWS_BIN ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${BORVANTO_WINDOWS_BIN})

# Under Wine, through a wrapper with a Wine prefix of this build's own.
set(BORVANTO_UNDER_WINE ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# A program of bin/ as the programs under Wine name it: the host's root is
# drive Z:, and Windows takes forward slashes.
function(borvanto_wine_program out name)
    set(${out} "Z:${BORVANTO_WINDOWS_BIN}/${name}${CMAKE_EXECUTABLE_SUFFIX}" PARENT_SCOPE)
endfunction()
