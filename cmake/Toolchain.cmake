# Compiler, linker and the flags that every target shares.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR
        "Orvex needs Clang 16 or newer: GCC 12 frees a capturing lambda twice when it is a temporary in a co_await "
        "expression. Run scripts/setup, then configure with `cmake --preset dev`.")
endif()

option(ORVEX_OPTIMISE "Optimise everything, not only the platform" OFF)
set(ORVEX_SANITIZERS "" CACHE STRING "The sanitizers to build with, separated by commas")
option(ORVEX_FUZZERS "Build the libFuzzer programs of fuzz/; ORVEX_SANITIZERS should then hold fuzzer-no-link" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game's numbers depend on single precision evaluated in the written order, and on integers that wrap.
add_compile_options(-ffp-contract=off -fwrapv -g1 -Wall -Wextra -Wdouble-promotion -Werror)
# Reflection takes the offsets of fields in polymorphic classes, which Clang defines. Designated initialisers leave
# out what keeps its default.
add_compile_options(-Wno-invalid-offsetof -Wno-missing-field-initializers)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(-fuse-ld=mold)

if(ORVEX_OPTIMISE)
    add_compile_options(-O2)
endif()

if(ORVEX_SANITIZERS)
    add_compile_options(-fsanitize=${ORVEX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVEX_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Through a script that lets another checkout of the same commit build from this one's cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/compile-through-cache ${PROJECT_SOURCE_DIR})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
