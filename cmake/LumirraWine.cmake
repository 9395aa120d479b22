# Wine for a Windows build made on Linux: when CMAKE_CROSSCOMPILING_EMULATOR is Wine (cmake/mingw-w64.cmake sets
# it), every program of the build (test discovery, ctest) runs through ${CMAKE_BINARY_DIR}/wine-run instead. That
# wrapper gives Wine a prefix of this build tree's own (wine-prefix/, made once under a lock with a time limit, so
# parallel tests and CI never touch ~/.wine nor wait on each other's first start), keeps Wine's debug channels
# quiet, leaves out everything that could stop on a dialog (the Mono and Gecko installers, crash dialogs, menu
# entries), and keeps one Wine server running through a run of tests (it ends by itself 15 s after the last
# program). LUMIRRA_WINE_TIMEOUT (seconds, 0 for none; 600 unless set) bounds each run.

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(WARNING "No CMAKE_CROSSCOMPILING_EMULATOR: the Windows tests are built but cannot be run here")
    # Their cases are then listed when ctest runs, not while building.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
    return()
endif()
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 lumirra_emulator)
get_filename_component(lumirra_emulator_name "${lumirra_emulator}" NAME)
if(NOT lumirra_emulator_name MATCHES "^wine(64)?$")
    return()
endif()

set(LUMIRRA_WINE_LOADER "${lumirra_emulator}")
get_filename_component(lumirra_wine_dir "${lumirra_emulator}" DIRECTORY)
find_program(LUMIRRA_WINESERVER NAMES wineserver HINTS "${lumirra_wine_dir}" DOC "Wine's server, of the same Wine")
if(NOT LUMIRRA_WINESERVER)
    set(LUMIRRA_WINESERVER wineserver)
endif()
set(LUMIRRA_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" "${CMAKE_BINARY_DIR}/wine-run" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# A plain variable: targets made from here on take it as their CROSSCOMPILING_EMULATOR; the cache keeps Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run")
