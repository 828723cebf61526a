vexmoor_program(vexmoor-tour tools/tour FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)

# The whole walk in both languages on a 4:3, a 16:9 and a 21:9 screen, into a folder that goes with it. Under the
# sanitizers, which make it several times slower, 16:9 alone.
set(tour_in_a_folder [[folder=$(mktemp -d) && trap 'rm -rf "$folder"' EXIT && "$0" "$folder" --language "$1" --size "$2"]])
set(tour_sizes 960x720 1280x720 1680x720)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(tour_sizes 1280x720)
endif()
foreach(language en ru)
    foreach(size ${tour_sizes})
        add_test(NAME tour-${language}-${size} COMMAND sh -c ${tour_in_a_folder} $<TARGET_FILE:vexmoor-tour> ${language} ${size})
        set_tests_properties(tour-${language}-${size} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}")
    endforeach()
endforeach()
