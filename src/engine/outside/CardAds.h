#pragma once

#include "engine/outside/IAdsSdk.h"

#include <set>

namespace vexmoor
{

class Engine;
class GameObject;

/// Stands in for an ad service by showing a card of our own. It needs no account and sends nothing, so it has no use
/// for the key, the unit ids or the switches.
class CardAds final : public Tracked, public IAdsSdk
{
public:
    explicit CardAds(Engine& engine) : _engine(engine) {}

    void SetVerboseLogging(bool /*enabled*/) override {}
    void SetSdkKey(const std::string& /*key*/) override {}
    void SetLocationCollection(bool /*enabled*/) override {}
    void Start() override;

    bool IsReady(EAdFormat format, const std::string& unitId) const override;
    void Load(EAdFormat format, const std::string& unitId) override;
    void Show(EAdFormat format, const std::string& unitId) override;
    void ShowMediationDebugger() override;

private:
    void DrawDebugger();
    void OpenCard(EAdFormat format);
    void OnCardClosed(EAdFormat format, bool wasWatched);
    template <class Notice> void Later(Notice notice);

    Engine& _engine;
    std::set<EAdFormat> _loaded;
    Handle<GameObject> _card;
};

} // namespace vexmoor
