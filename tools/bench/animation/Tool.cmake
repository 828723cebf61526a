vexmoor_program(bench-animation tools/bench/animation FLOORS engine)
