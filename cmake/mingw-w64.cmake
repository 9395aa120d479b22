# Toolchain for 64-bit Windows, cross-built on Linux with MinGW-w64 and run under Wine:
#
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#   cmake --build build/windows && ctest --test-dir build/windows
#
# The POSIX thread model of the compiler, which std::thread and std::mutex need. Every runtime library (libgcc,
# libstdc++, winpthread) is linked in statically, so a built program needs no MinGW DLL beside it. No Qt is
# packaged for Windows here, so the build makes the cores, their tests and the native Windows shell.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LUMIRRA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMIRRA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMIRRA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMIRRA_MINGW_TRIPLET}-windres)

# Headers and libraries of the target only; programs (Wine, the code generators) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${LUMIRRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# The project runs Wine through a wrapper of its build tree (cmake/LumirraWine.cmake): a prefix of its own, quiet.
find_program(LUMIRRA_WINE NAMES wine DOC "Wine, which runs the built programs and tests")
if(LUMIRRA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${LUMIRRA_WINE}" CACHE FILEPATH "Runs the built Windows programs")
endif()

set(LUMIRRA_WITH_QT OFF CACHE BOOL "Build the Qt programs (menuforge, menuforge-cli, the Qt shell) and their tests")
