/*
 * Builds one button for each view filter preset and keeps the player's choice in SharedData.
 * Initialize spawns the elements, marks the saved preset and hands them to the view through
 * AttachView. A click comes back to Select with the preset's index, which is saved before the
 * marks are redrawn. Names are stored as keys, so a language change just needs Retranslate.
 */
#include "hub/settings/SettingsViewFilterController.h"

#include "engine/render/Texture.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/pooling/IPoolWrapper.h"
#include "frame/profile/SharedData.h"
#include "frame/viewfilter/IViewFilter.h"
#include "hub/settings/SettingsViewFilterView.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = ESettingsViewFilterLogicUnit;

SettingsViewFilterController::SettingsViewFilterController(IViewFilterDataProvider& presets, IPoolWrapper& pool,
                                                           SharedData& sharedData, IEngineResourceProvider& resources,
                                                           ITranslator& translator, IAudioController& audio)
    : SettingsPage(audio), _presets(presets), _pool(pool), _sharedData(sharedData), _resources(resources),
      _translator(translator)
{
}

void SettingsViewFilterController::BinderInitialize()
{
    ReportOn(Unit::OnOpenButtonPress, ESettingsWindowResult::OnOpen);
    ReportOn(Unit::OnBackButtonPress, ESettingsWindowResult::OnBack);
    ReportOn(Unit::OnCloseButtonPress, ESettingsWindowResult::OnClose);
}

// To be called once, since each call subscribes and spawns anew. The names wait for Retranslate
// after the loop, because it walks the filled _elements.
void SettingsViewFilterController::Initialize()
{
    _translator.OnLanguageChange += {this, &SettingsViewFilterController::Retranslate};
    for (const ViewFilterData& preset : _presets.GetAllData())
    {
        auto& element = _pool.SpawnView<ViewFilterElementView>("ViewFilterElement");
        // PresetName is a translation key and not the shown text; Retranslate looks it up later.
        element.Initialize(preset.PresetIndex, preset.PresetName, _resources.LoadAsset<Texture>(preset.IconPath));
        element.SetOnButtonClick({this, &SettingsViewFilterController::Select});
        // If the saved index matches none of the presets, no element starts out selected.
        element.SetSelectedState(_sharedData.ViewFilterPreset == preset.PresetIndex);
        _elements.emplace_back(element);
        _binder.InvokeEvent(Unit::AttachView, element.Object());
    }
    Retranslate();
}

void SettingsViewFilterController::Show()
{
    _binder.InvokeEvent(Unit::Open);
}

void SettingsViewFilterController::Close()
{
    _binder.InvokeEvent(Unit::Close);
}

void SettingsViewFilterController::Dispose()
{
    // The listener is registered under this controller, and leaving it would let a language change
    // call into a destroyed object.
    _translator.OnLanguageChange.RemoveAll(this);
    SettingsPage::Dispose();
}

// The index is the preset's own PresetIndex, not its position in _elements. With presets 0, 1 and
// 2, picking 2 makes 0 and 1 clickable again and disables 2.
void SettingsViewFilterController::Select(int index)
{
    _sharedData.ViewFilterPreset = index;
    _sharedData.Save();
    for (const auto& element : _elements)
        element->SetSelectedState(element->Index() == index);
    _audio.PlayClick();
}

void SettingsViewFilterController::Retranslate() const
{
    for (const auto& element : _elements)
        element->SetName(_translator.Get(element->NameKey()));
}

} // namespace vexmoor
