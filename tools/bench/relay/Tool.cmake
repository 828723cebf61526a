vexmoor_program(bench-relay tools/bench/relay FLOORS realtime)
target_sources(bench-relay PRIVATE ${PROJECT_SOURCE_DIR}/tests/realtime/ChildProcess.cpp)
target_include_directories(bench-relay PRIVATE ${PROJECT_SOURCE_DIR}/tests)
add_dependencies(bench-relay vexmoor-relay)
