# orvex_library(<name> [OPTIMISED] FOLDERS <folder>... [USES <library>...])
#
# Builds every .cpp below the folders, except a main.cpp, so that adding a file edits no list. Classes register
# themselves with reflection as the program starts, so every object is linked, referenced or not.
function(orvex_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()

    add_library(${name}_objects OBJECT ${sources})
    set_target_properties(${name}_objects PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_objects PUBLIC ${arg_USES})
    target_precompile_headers(${name}_objects PRIVATE <platform/Precompiled.h>)
    if(arg_OPTIMISED AND NOT ORVEX_OPTIMISE)
        target_compile_options(${name}_objects PRIVATE -O1)
    endif()

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# orvex_program(<name> <main source> <library>...)
function(orvex_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
