/*
 * Declares the view filter page's events, interface and controller. The three press events come
 * from the view's buttons, while Open, Close and AttachView go to the view. The controller refers
 * to services that must outlive it and keeps handles to the elements it spawned.
 */
#pragma once

#include "hub/settings/SettingsPage.h"

namespace vexmoor
{

class IEngineResourceProvider;
class IPoolWrapper;
class ITranslator;
class IViewFilterDataProvider;
class SharedData;
class ViewFilterElementView;

using ESettingsViewFilterWindowResult = ESettingsWindowResult;
// AttachView carries the element's GameObject, so the page view can place it without knowing the
// element's type.
BOOST_DEFINE_ENUM_CLASS(ESettingsViewFilterLogicUnit, OnOpenButtonPress, OnCloseButtonPress, OnBackButtonPress, Open,
                        Close, AttachView)

/// The choice of the light and fog that battles are played in.
class ISettingsViewFilterController : public ISettingsWindow, public ILogic<ESettingsViewFilterLogicUnit>
{
public:
    /// Builds the page from the presets, which must have been loaded.
    virtual void Initialize() = 0;
};

class SettingsViewFilterController final : public SettingsPage<ISettingsViewFilterController>
{
public:
    SettingsViewFilterController(IViewFilterDataProvider& presets, IPoolWrapper& pool, SharedData& sharedData,
                                 IEngineResourceProvider& resources, ITranslator& translator, IAudioController& audio);

    void Initialize() override;
    void Show() override;
    void Close() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void Select(int index);
    void Retranslate() const;

    IViewFilterDataProvider& _presets;
    IPoolWrapper& _pool;
    SharedData& _sharedData;
    IEngineResourceProvider& _resources;
    ITranslator& _translator;
    // Filled by Initialize in preset order, then walked by Select and Retranslate to update marks
    // and names.
    std::vector<Handle<ViewFilterElementView>> _elements;
};

} // namespace vexmoor
