# Navigation meshes. Any template or mesh may be part of a scene, so the tool itself decides what to bake anew.
vexmoor_program(bake-navigation tools/bake-navigation FLOORS engine)

file(GLOB_RECURSE scenery CONFIGURE_DEPENDS ${DATA_DIR}/*.json ${DATA_DIR}/*.mesh)
set(stamp ${PROJECT_BINARY_DIR}/navigation.stamp)
add_custom_command(OUTPUT ${stamp}
    COMMAND bake-navigation ${DATA_DIR} ${ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake-navigation ${scenery}
    COMMENT "Baking navigation meshes")
add_custom_target(navigation-meshes DEPENDS ${stamp})
add_dependencies(assets navigation-meshes)
