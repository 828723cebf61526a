vexmoor_program(bench-play tools/bench/play FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
