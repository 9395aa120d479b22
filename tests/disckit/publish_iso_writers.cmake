# The image step with each writer: libarchive's (the Windows build's) and xorriso (Linux's).
lumirra_add_gui_test(NAME publish_iso_writers_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/publish_iso_writers_test.cpp ${CMAKE_CURRENT_LIST_DIR}/publish_fixture.h
    LIBS lumirra_disckit)
