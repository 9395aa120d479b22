# The Windows shell, lumirra.exe, made by a build for Linux: when the MinGW-w64 cross compiler is installed
# (scripts/install-deps installs it), a second build tree (windows-shell/ in this one) cross-builds the program with
# cmake/mingw-w64.cmake, without tests, and copies it beside the Linux shell (shell/lumirra.exe), where publishing
# finds it; cmake --install puts it beside lumirra (LUMIRRA_INSTALL_SHELLDIR). Without the compiler there is no
# lumirra.exe, and publishing says that the disc starts its menu on Linux only.

option(LUMIRRA_BUILD_WINDOWS_SHELL "Also cross-build the Windows shell lumirra.exe when MinGW-w64 is installed" ON)
if(NOT LUMIRRA_BUILD_WINDOWS_SHELL OR CMAKE_CROSSCOMPILING OR WIN32)
    return()
endif()
find_program(LUMIRRA_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix DOC "The MinGW-w64 compiler of the Windows shell")
if(NOT LUMIRRA_MINGW_CXX)
    message(STATUS "No MinGW-w64 compiler (x86_64-w64-mingw32-g++-posix): lumirra.exe is not built")
    return()
endif()

include(ExternalProject)
set(lumirra_windows_shell "${CMAKE_BINARY_DIR}/shell/lumirra.exe")
# With the benchmarks, also the Windows programs of bench/win32_startup_bench.
set(lumirra_windows_targets lumirra)
if(LUMIRRA_BUILD_BENCH)
    list(APPEND lumirra_windows_targets win32_frame_timer win32_blank_dialog win32_blank_dialog6)
endif()
# Under make the cross build shares the parent's job slots.
if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(lumirra_windows_build "$(MAKE)" ${lumirra_windows_targets})
else()
    set(lumirra_windows_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${lumirra_windows_targets})
endif()
ExternalProject_Add(lumirra_windows_shell
    SOURCE_DIR "${LUMIRRA_SOURCE_ROOT}"
    BINARY_DIR "${CMAKE_BINARY_DIR}/windows-shell"
    CMAKE_ARGS "-DCMAKE_TOOLCHAIN_FILE=${LUMIRRA_SOURCE_ROOT}/cmake/mingw-w64.cmake" -DLUMIRRA_BUILD_TESTS=OFF
               -DCMAKE_BUILD_TYPE=Release
               "-DLUMIRRA_MAKER_EMAIL1=${LUMIRRA_MAKER_EMAIL1}" "-DLUMIRRA_MAKER_EMAIL2=${LUMIRRA_MAKER_EMAIL2}"
               "-DLUMIRRA_MAKER_WEB=${LUMIRRA_MAKER_WEB}"
    BUILD_COMMAND ${lumirra_windows_build}
    # The sources are this tree's own: every build looks at them again.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/shell/win32/lumirra.exe
                    "${lumirra_windows_shell}"
    BUILD_BYPRODUCTS "${lumirra_windows_shell}"
    LOG_CONFIGURE ON
    LOG_OUTPUT_ON_FAILURE ON)
install(PROGRAMS "${lumirra_windows_shell}" DESTINATION ${LUMIRRA_INSTALL_SHELLDIR})
