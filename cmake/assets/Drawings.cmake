# Each data/X.svg becomes assets/X.png, at the width and height that the file gives itself.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${DATA_DIR} ${DATA_DIR}/*.svg)
set(outputs)
foreach(drawing ${drawings})
    string(REGEX REPLACE "svg$" png output ${ASSETS_DIR}/${drawing})
    add_custom_command(OUTPUT ${output} DEPENDS ${DATA_DIR}/${drawing} COMMENT "Rasterising ${drawing}" VERBATIM
        COMMAND ${RSVG_CONVERT} --output ${output} ${DATA_DIR}/${drawing})
    list(APPEND outputs ${output})
endforeach()
add_custom_target(drawings DEPENDS ${outputs})
add_dependencies(assets drawings)
