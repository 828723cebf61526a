# Floors are object libraries, linked whole: a component that only a scene names has no caller to pull it in.

# Every target compiles with the same flags, so one precompiled header serves all. It holds no header of our own,
# or each change to one would rebuild everything.
set(PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

function(vexmoor_precompile name)
    add_library(${name} OBJECT ${EMPTY_SOURCE})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # No two compilations of a precompiled header are alike, so ccache goes by this note of what went into it.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${testing_gmock_VERSION}")
endfunction()
vexmoor_precompile(precompiled ${PRECOMPILED_HEADERS})

function(vexmoor_sources result folder except)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${except}/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Records that a program which links NAME needs the given floors too, and all below them.
function(vexmoor_stack name)
    set(floors ${name})
    foreach(lower ${ARGN})
        get_target_property(lower_floors ${lower} VEXMOOR_FLOORS)
        list(APPEND floors ${lower_floors})
    endforeach()
    set_target_properties(${name} PROPERTIES VEXMOOR_FLOORS "${floors}")
endfunction()

# vexmoor_floor(NAME FOLDER [EXCEPT folder] [ABOVE floors...] [USES libraries...])
function(vexmoor_floor name folder)
    cmake_parse_arguments(ARG "" EXCEPT "ABOVE;USES" ${ARGN})
    vexmoor_sources(sources ${folder} "${ARG_EXCEPT}")
    list(FILTER sources EXCLUDE REGEX "/main/")
    add_library(${name} OBJECT ${sources} ${EMPTY_SOURCE})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    vexmoor_stack(${name} ${ARG_ABOVE})
endfunction()

# vexmoor_program(NAME FOLDER [EXCEPT folder] FLOORS floors... [USES libraries...] [ASSETS] [PRECOMPILED target])
# links the sources of a folder with those floors and all below them. ASSETS builds the assets with it.
function(vexmoor_program name folder)
    cmake_parse_arguments(ARG ASSETS "EXCEPT;PRECOMPILED" "FLOORS;USES" ${ARGN})
    vexmoor_sources(sources ${folder} "${ARG_EXCEPT}")
    if(NOT sources)
        add_custom_target(${name})
        return()
    endif()
    add_executable(${name} ${sources})
    foreach(floor ${ARG_FLOORS})
        get_target_property(floors ${floor} VEXMOOR_FLOORS)
        list(APPEND linked ${floors})
    endforeach()
    list(REMOVE_DUPLICATES linked)
    target_link_libraries(${name} PRIVATE ${linked} ${ARG_USES} lib::fmt Threads::Threads)
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED precompiled)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
    if(ARG_ASSETS)
        add_dependencies(${name} assets)
    endif()
endfunction()
