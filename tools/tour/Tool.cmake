vexmoor_program(vexmoor-tour tools/tour FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
