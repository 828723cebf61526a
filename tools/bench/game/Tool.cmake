vexmoor_program(bench-game tools/bench/game FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
target_sources(bench-game PRIVATE ${PROJECT_SOURCE_DIR}/tests/realtime/ChildProcess.cpp)
add_dependencies(bench-game vexmoor)
