# Helpers that register one test executable each.
#
#   lumirra_add_core_test(NAME n SOURCES a.cpp ... LIBS lib ...)  GoogleTest, cases discovered one by one
#   lumirra_add_gui_test(NAME n SOURCES a.cpp ... LIBS lib ...)   QtTest on the offscreen platform; nothing without Qt
#
# A cross build (Windows made on Linux) has no GoogleTest packaged for its target: it compiles the sources Debian
# ships with libgtest-dev, and discovers and runs the cases through CMAKE_CROSSCOMPILING_EMULATOR (Wine).

include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
    set(LUMIRRA_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources built for a cross build")
    if(NOT EXISTS "${LUMIRRA_GTEST_SOURCE_DIR}/CMakeLists.txt")
        message(FATAL_ERROR "No GoogleTest sources in ${LUMIRRA_GTEST_SOURCE_DIR} (scripts/install-deps installs them)")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${LUMIRRA_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()

set(LUMIRRA_FIXTURES_DIR "${LUMIRRA_SOURCE_ROOT}/tests/fixtures")

function(lumirra_add_core_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${ARG_NAME} PRIVATE LUMIRRA_FIXTURES_DIR="${LUMIRRA_FIXTURES_DIR}")
    # Listing runs each test program once at build time; under Wine on a loaded machine its start alone can
    # take most of a minute, and a listing that times out fails the whole build.
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 300)
endfunction()

function(lumirra_add_gui_test)
    if(NOT qt IN_LIST LUMIRRA_TOOLKITS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_compile_definitions(${ARG_NAME} PRIVATE LUMIRRA_FIXTURES_DIR="${LUMIRRA_FIXTURES_DIR}")
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0"
        TIMEOUT 300)
endfunction()
