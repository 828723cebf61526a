# Three test programs, so that work on a low floor does not wait for the high ones to compile.
#   tests/support/core   needs only engine/core      tests/support        needs the engine
#   tests/support/game   the whole application
include(GoogleTest)

vexmoor_precompile(precompiled-tests ${PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled-tests PRIVATE lib::testing)

function(vexmoor_test_code name)
    cmake_parse_arguments(ARG "" "" "SOURCES;ABOVE" ${ARGN})
    add_library(${name} OBJECT ${ARG_SOURCES} ${EMPTY_SOURCE})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC lib::testing)
    target_precompile_headers(${name} REUSE_FROM precompiled-tests)
    vexmoor_stack(${name} ${ARG_ABOVE})
endfunction()

# The leak checker misreads the thread-local data that a library loaded late puts in the static block, and the
# tests keep the graphics driver loaded (tests/support/LeakChecks.cpp): such data goes in blocks of its own instead.
set(TEST_ENVIRONMENT "")
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    # One entry only: the test discovery would take a second one for a property of its own. The renderer's threads
    # are set in tests/support/LeakChecks.cpp.
    set(TEST_ENVIRONMENT "GLIBC_TUNABLES=glibc.rtld.optional_static_tls=0")
endif()

function(vexmoor_tests name folder)
    vexmoor_program(${name} ${folder} ${ARGN} PRECOMPILED precompiled-tests)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL EXECUTABLE)
        target_link_libraries(${name} PRIVATE gtest_main)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
    endif()
endfunction()

file(GLOB sources CONFIGURE_DEPENDS tests/support/core/*.cpp)
vexmoor_test_code(core-harness SOURCES ${sources} ABOVE core)
file(GLOB sources CONFIGURE_DEPENDS tests/support/*.cpp)
vexmoor_test_code(engine-harness SOURCES ${sources} ABOVE core-harness engine)
file(GLOB sources CONFIGURE_DEPENDS tests/support/game/*.cpp)
vexmoor_test_code(game-harness SOURCES ${sources} ABOVE engine-harness app)

vexmoor_tests(engine-tests tests/engine FLOORS engine-harness USES lib::platform ASSETS)
vexmoor_tests(realtime-tests tests/realtime FLOORS core-harness realtime)
add_dependencies(realtime-tests vexmoor-relay)
vexmoor_tests(game-tests tests EXCEPT "tests/(engine|realtime|support)" FLOORS game-harness ASSETS)
