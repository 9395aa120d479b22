# libarchive for the Windows build: Debian ships it for Linux only, so the Windows tree compiles Debian's own source
# package (scripts/install-deps fetches it with apt-get source into LUMIRRA_LIBARCHIVE_SOURCE) with this build's
# MinGW toolchain, against MinGW's static zlib (libz-mingw-w64-dev), as a static library with nothing else in it:
# no other compressors, no crypto, no XML, no programs. Makes the imported target LibArchive::LibArchive.

include(ExternalProject)

set(LUMIRRA_LIBARCHIVE_SOURCE "/usr/local/src/lumirra-deps/libarchive"
    CACHE PATH "Debian's libarchive source, unpacked (scripts/install-deps)")
if(NOT EXISTS "${LUMIRRA_LIBARCHIVE_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "No libarchive source in ${LUMIRRA_LIBARCHIVE_SOURCE}: run scripts/install-deps")
endif()

# Its configure step runs test programs (zlib's among them); without an emulator CMake crashes in try_run. The
# project's Wine wrapper, when there is one, keeps those runs in this tree's prefix.
if(EXISTS "${CMAKE_BINARY_DIR}/wine-run")
    set(lumirra_libarchive_emulator "${CMAKE_BINARY_DIR}/wine-run")
else()
    set(lumirra_libarchive_emulator "${LUMIRRA_WINE}")
endif()

set(lumirra_libarchive_prefix "${CMAKE_BINARY_DIR}/libarchive")
set(lumirra_libarchive_library "${lumirra_libarchive_prefix}/lib/libarchive.a")
set(lumirra_libarchive_options)
foreach(feature MBEDTLS NETTLE OPENSSL LIBB2 LZ4 LZO LZMA ZSTD BZip2 LIBXML2 EXPAT PCREPOSIX LIBGCC CNG TAR CPIO CAT
                XATTR ACL ICONV TEST COVERAGE WERROR)
    list(APPEND lumirra_libarchive_options -DENABLE_${feature}=OFF)
endforeach()

ExternalProject_Add(lumirra_libarchive_build
    SOURCE_DIR "${LUMIRRA_LIBARCHIVE_SOURCE}"
    BINARY_DIR "${lumirra_libarchive_prefix}/build"
    INSTALL_DIR "${lumirra_libarchive_prefix}"
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
        -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
        -DCMAKE_CROSSCOMPILING_EMULATOR=${lumirra_libarchive_emulator}
        -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER}
        -DENABLE_ZLIB=ON
        -DZLIB_LIBRARY=/usr/${LUMIRRA_MINGW_TRIPLET}/lib/libz.a
        -DZLIB_INCLUDE_DIR=/usr/${LUMIRRA_MINGW_TRIPLET}/include
        -DENABLE_INSTALL=ON
        # No regular expressions: only the archivers' name substitutions, which are not built, use them.
        -DPOSIX_REGEX_LIB=NONE
        ${lumirra_libarchive_options}
    # Only the static library is installed under the name the target below uses.
    INSTALL_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target install
    COMMAND ${CMAKE_COMMAND} -E copy <INSTALL_DIR>/lib/libarchive_static.a ${lumirra_libarchive_library}
    BUILD_BYPRODUCTS ${lumirra_libarchive_library}
    LOG_CONFIGURE ON
    LOG_BUILD ON
    LOG_INSTALL ON
    LOG_OUTPUT_ON_FAILURE ON)

file(MAKE_DIRECTORY "${lumirra_libarchive_prefix}/include")
add_library(LibArchive::LibArchive STATIC IMPORTED GLOBAL)
set_target_properties(LibArchive::LibArchive PROPERTIES
    IMPORTED_LOCATION "${lumirra_libarchive_library}"
    INTERFACE_INCLUDE_DIRECTORIES "${lumirra_libarchive_prefix}/include"
    # The static library's declarations, without dllimport.
    INTERFACE_COMPILE_DEFINITIONS LIBARCHIVE_STATIC
    INTERFACE_LINK_LIBRARIES "/usr/${LUMIRRA_MINGW_TRIPLET}/lib/libz.a;bcrypt;advapi32")
add_dependencies(LibArchive::LibArchive lumirra_libarchive_build)
