vexmoor_program(vexmoor-spender tools/spender FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
add_dependencies(game-tests vexmoor-spender)
