# Turns each sound recipe into a clip.
vexmoor_program(vexmoor-synth tools/synth FLOORS core)
target_sources(vexmoor-synth PRIVATE src/engine/audio/AudioClip.cpp)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${DATA_DIR} ${DATA_DIR}/*.sound)
set(clips)
foreach(recipe ${recipes})
    string(REGEX REPLACE "sound$" wav clip ${ASSETS_DIR}/${recipe})
    add_custom_command(OUTPUT ${clip} COMMAND vexmoor-synth ${DATA_DIR}/${recipe} ${clip}
                       DEPENDS vexmoor-synth ${DATA_DIR}/${recipe} COMMENT "Synthesising ${recipe}")
    list(APPEND clips ${clip})
endforeach()
add_custom_target(sounds DEPENDS ${clips})
add_dependencies(assets sounds)
