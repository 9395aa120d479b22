# Publishing a disc with MIDI music: the synthesiser and its bank are carried when, and only when, it is needed.
lumirra_add_gui_test(NAME publish_midi_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_midi_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS lumirra_disckit)
target_compile_definitions(publish_midi_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(publish_midi_test lumirra)
