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

# The game's own command line as a player types it: the version, and each bad option named in one line with a
# failing exit, before any window opens.
add_test(NAME vexmoor-version COMMAND vexmoor --version)
set_tests_properties(vexmoor-version PROPERTIES PASS_REGULAR_EXPRESSION "^vexmoor [0-9]+\\.[0-9]+\\.[0-9]+\n$")
set(fails_in_one_line [[expected=$1; shift; said=$("$0" "$@" 2>&1); status=$?
    [ "$status" -ne 0 ] && [ "$said" = "$expected" ] || { echo "exit $status: $said"; exit 1; }]])
foreach(case
        "size|vexmoor: Bad --size '10x10': expected WxH, each from 240 to 8192|--size|10x10"
        "start|vexmoor: Bad --start 'nowhere': expected survival, deathmatch, training or lobby|--start|nowhere"
        "unknown|vexmoor: The following argument was not expected: --bogus|--bogus")
    string(REPLACE "|" ";" case "${case}")
    list(POP_FRONT case name)
    add_test(NAME vexmoor-bad-${name} COMMAND sh -c "${fails_in_one_line}" $<TARGET_FILE:vexmoor> ${case})
endforeach()
