# Each recipe data/X.picture is drawn into assets/X.png: again when a file that it read, or the shading, has changed.
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${DATA_DIR} ${DATA_DIR}/*.picture)
set(shading src/engine/render/Shaders.h src/engine/render/WorldPainter.cpp tools/view/Studio.cpp)
list(TRANSFORM shading PREPEND ${PROJECT_SOURCE_DIR}/)
set(outputs)
foreach(recipe ${recipes})
    string(REGEX REPLACE "picture$" png output ${ASSETS_DIR}/${recipe})
    add_custom_command(OUTPUT ${output} DEPENDS ${DATA_DIR}/${recipe} ${shading} DEPFILE ${output}.d
        COMMENT "Drawing ${recipe}" VERBATIM
        COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:vexmoor-view> ${recipe} ${output} --depfile)
    list(APPEND outputs ${output})
endforeach()
add_custom_target(pictures DEPENDS ${outputs})
add_dependencies(pictures vexmoor-view)
add_dependencies(assets pictures)
