#pragma once

// Only the lobby loads the A/B test lists and starts the tests of its shop; every other scene leaves the groups alone.

namespace vexmoor
{

class Container;

void BindLobbyABTests(Container& container);

/// After the skins shop and the bank have been built: asks for the remote list, reads the built-in one, and starts
/// the tests, each at once when the remote list has failed or arrived, and else when it does.
void StartLobbyABTests(Container& container);

} // namespace vexmoor
