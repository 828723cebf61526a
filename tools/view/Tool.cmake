vexmoor_program(vexmoor-view tools/view FLOORS engine)
add_dependencies(vexmoor-view drawings)
