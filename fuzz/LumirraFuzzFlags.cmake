# Included by the top CMakeLists.txt before any library, when LUMIRRA_BUILD_FUZZ is on: every library is
# compiled with coverage feedback for libFuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer;
# the fuzz targets themselves link the fuzzer runtime (fuzz/CMakeLists.txt).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR
        "LUMIRRA_BUILD_FUZZ needs clang (libFuzzer), but the C++ compiler is ${CMAKE_CXX_COMPILER_ID}. "
        "Configure a fresh build folder with: CC=clang CXX=clang++ cmake -S . -B build-fuzz -DLUMIRRA_BUILD_FUZZ=ON")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
