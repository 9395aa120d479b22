# Publishing: the folder it makes runs from itself, its image names every file, it never replaces what it did
# not write, and an interrupted run leaves the project usable.
lumirra_add_gui_test(NAME publish_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS menuforge_cli_lib lumirra_disckit lumirra_resources Qt6::Widgets)
target_compile_definitions(publish_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_CLI_PATH="$<TARGET_FILE:menuforge-cli>"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(publish_test lumirra menuforge-cli)
lumirra_add_gui_test(NAME CPublishDlg_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CPublishDlg_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS menuforge_window lumirra_disckit lumirra_test_support)
target_compile_definitions(CPublishDlg_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(CPublishDlg_test lumirra)
# What publishing carries for a disc, and the ELF reader behind it.
lumirra_add_gui_test(NAME publish_runtime_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_runtime_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS lumirra_disckit)
target_compile_definitions(publish_runtime_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_ELF_SEEDS="${LUMIRRA_SOURCE_ROOT}/fuzz/corpus/publish_runtime_elf"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(publish_runtime_test lumirra)
# What a published disc carries for Windows, and the check's warning when autorun.inf starts a missing lumirra.exe.
lumirra_add_gui_test(NAME publish_windows_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_windows_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS lumirra_disckit menuforge_window)
target_compile_definitions(publish_windows_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(publish_windows_test lumirra)
# A published shell loads the disc's Qt plugins and the system's GStreamer plugins only, whatever the environment.
lumirra_add_gui_test(NAME publish_plugins_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_plugins_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS lumirra_disckit lumirra_resources)
target_compile_definitions(publish_plugins_test PRIVATE
    LUMIRRA_SHELL_PATH="$<TARGET_FILE:lumirra>"
    LUMIRRA_DEMO_DISC="${LUMIRRA_SOURCE_ROOT}/examples/demo-disc")
add_dependencies(publish_plugins_test lumirra)
