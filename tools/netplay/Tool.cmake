# A player that a test can start as a process of its own; tests/realtime plays whole battles with it.
vexmoor_program(vexmoor-netplay tools/netplay FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
add_dependencies(realtime-tests vexmoor-netplay)
