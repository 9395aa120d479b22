# Checking a disc: the checker over a fixture disc with every kind of problem, and menuforge-cli check.
lumirra_add_gui_test(NAME check_disc_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/check_disc_test.cpp ${LUMIRRA_SOURCE_ROOT}/tests/shell/media_sound_files.cpp
    LIBS lumirra_disckit lumirra_platform_media)
lumirra_add_gui_test(NAME check_cli_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/check_cli_test.cpp ${LUMIRRA_SOURCE_ROOT}/tests/shell/media_sound_files.cpp
    LIBS menuforge_cli_lib Qt6::Widgets)
target_compile_definitions(check_disc_test PRIVATE LUMIRRA_EXAMPLES_DIR="${LUMIRRA_SOURCE_ROOT}/examples")
target_compile_definitions(check_cli_test PRIVATE LUMIRRA_EXAMPLES_DIR="${LUMIRRA_SOURCE_ROOT}/examples")
