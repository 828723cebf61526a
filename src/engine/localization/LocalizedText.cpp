/*
 * Writes the translation of its key into the Text beside it, once on creation and again whenever
 * Localization raises its event.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(LocalizedText);

void LocalizedText::ReadFields(FieldReader& fields)
{
    fields.Read("key", _key);
}

void LocalizedText::OnCreated()
{
    // The event comes only with a change, so the first text is drawn directly.
    GetEngine().Get<Localization>().OnLanguageChange += {this, &LocalizedText::Redraw};
    Redraw();
}

void LocalizedText::Redraw()
{
    if (!_key.empty())
        Object().RequireComponent<ui::Text>().SetText(Translate(*this, _key));
}

} // namespace vexmoor
