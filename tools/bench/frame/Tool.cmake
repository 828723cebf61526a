vexmoor_program(bench-frame tools/bench/frame FLOORS engine ASSETS)
