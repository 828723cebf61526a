#pragma once

namespace vexmoor
{

class Container;

// This floor's rows of a scene's container. The input and the views are the installer's to add.

void BindHubCharacters(Container& container);
void BindBattleCharacters(Container& container);

} // namespace vexmoor
