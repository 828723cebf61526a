vexmoor_program(vexmoor-monkey tools/monkey FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
