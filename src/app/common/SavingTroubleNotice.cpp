/*
 * Collects the troubles of the settings store and shows them in one message. The constructor and
 * the store's event both lead to TellSoon, which postpones Tell.
 */
#include "app/common/SavingTroubleNotice.h"

#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/storage/SettingsDatabase.h"
#include "engine/storage/SettingsStore.h"
#include "frame/container/Container.h"
#include "frame/messagebox/IMessageBox.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{
namespace
{

// CannotWrite shares the final return, so a value outside the three cases also gets a text.
std::string_view TextKeyOf(ESettingsTrouble trouble)
{
    switch (trouble)
    {
    case ESettingsTrouble::Damaged:
        return "PROFILE_DAMAGED";
    case ESettingsTrouble::ReadOnly:
        return "PROFILE_READ_ONLY";
    case ESettingsTrouble::CannotWrite:
        break;
    }
    return "PROFILE_CANNOT_WRITE";
}

} // namespace

SavingTroubleNotice::SavingTroubleNotice(Engine& engine, Container& container)
    : _engine(engine), _container(container), _store(engine.Get<SettingsStore>())
{
    _store.OnTrouble += {this, &SavingTroubleNotice::TellSoon};
    // Asks once without waiting for an event, for troubles that arose before this scene
    // subscribed.
    TellSoon();
}

void SavingTroubleNotice::TellSoon()
{
    _engine.CallAfter(0, {this, &SavingTroubleNotice::Tell});
}

// Two troubles in one frame queue two calls: the first shows both texts, the second finds none and
// returns.
void SavingTroubleNotice::Tell()
{
    const ITranslator& translator = _container.Resolve<ITranslator>();
    std::vector<std::string> texts;
    while (const auto trouble = _store.TakeUntoldTrouble())
        texts.push_back(translator.Get(TextKeyOf(*trouble)));
    if (texts.empty())
        return;
    _container.Resolve<IMessageBox>().ShowMessage(ToUpper(translator.Get("WARNING")), Join(texts, "\n"), nullptr,
                                                  translator.Get("OK"));
}

} // namespace vexmoor
