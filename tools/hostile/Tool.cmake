# Feeds random scripts to a hostile peer in a real client's battle, for as long as it is asked to.
vexmoor_program(vexmoor-hostile tools/hostile FLOORS game-harness ASSETS PRECOMPILED precompiled-tests)
