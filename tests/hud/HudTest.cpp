#include "hud/HudTest.h"
#include "characters/input/InputControllerView.h"
#include "engine/ui/Text.h"
#include "frame/access/IEngineResourceProvider.h"
#include "hud/elements/HudControllerView.h"

namespace vexmoor
{

HudTest::HudTest()
    : screen(Instantiate(R"({"children": ["Ui/Hud/Hud", "Ui/Inventory/InventoryWindow"]})")),
      configs(container.Resolve<IEngineResourceProvider>())
{
    configs.LoadData("Jsons/MainConfig");
    Join<HudControllerView>(elements);
    Join<InputControllerView>(controls);
}

std::string HudTest::TextOf(const char* path) const
{
    return fingers.Find(path).RequireComponent<ui::Text>().GetText();
}

} // namespace vexmoor
