# The names a disc can carry to Windows, where checking and publishing meet them.
lumirra_add_gui_test(NAME publish_names_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_names_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS lumirra_disckit)
target_compile_definitions(publish_names_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(publish_names_test lumirra)
