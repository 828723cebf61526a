/*
 * Plays the part of an ad service with a card drawn by the engine. Load marks a format as ready,
 * Show uses that mark up and opens the card, and the card's closing is turned into reward and
 * hidden notices. Each notice goes through Later, so callers hear of results only after their own
 * call.
 */
#include "engine/outside/CardAds.h"

#include "engine/core/Resources.h"
#include "engine/outside/AdCardView.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/ImmediateGui.h"

#include <imgui.h>

namespace vexmoor
{

template <class Notice> void CardAds::Later(Notice notice)
{
    _engine.CallAfter(0, {this, std::move(notice)});
}

void CardAds::Start()
{
    Later([this] { OnStarted(true); });
}

bool CardAds::IsReady(EAdFormat format, const std::string& /*unitId*/) const
{
    // Nothing here resets _card, so this relies on the handle reading as empty once the card has
    // destroyed itself. Until then neither format is ready.
    return _loaded.contains(format) && !_card;
}

void CardAds::Load(EAdFormat format, const std::string& /*unitId*/)
{
    Later([this, format] {
        // The mark is set together with the notice, so IsReady stays false until the deferred call
        // runs.
        _loaded.insert(format);
        Notices(format).OnLoaded();
    });
}

void CardAds::Show(EAdFormat format, const std::string& unitId)
{
    try
    {
        // Thrown so that an ad that isn't ready and a card that fails to open end in the same
        // display-failed notice.
        if (!IsReady(format, unitId))
            throw std::logic_error("No ad is ready.");
        // Used up before the card opens, so a failed opening also needs a new Load.
        _loaded.erase(format);
        OpenCard(format);
    }
    catch (const std::exception& error)
    {
        Later([this, format, info = AdErrorInfo{.Message = error.what()}] { Notices(format).OnDisplayFailed(info); });
    }
}

void CardAds::ShowMediationDebugger()
{
    auto& onGui = _engine.Get<ui::ImmediateGui>().OnGui;
    // Removing first keeps a repeated request from drawing the window twice in a frame.
    onGui.RemoveAll(this);
    onGui += {this, &CardAds::DrawDebugger};
}

void CardAds::DrawDebugger()
{
    bool isOpen = true;
    ImGui::SetNextWindowPos({ui::ImmediateGui::Width / 2, ui::ImmediateGui::Width / 4}, ImGuiCond_Appearing);
    ImGui::Begin("Ads debugger", &isOpen, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::Text("Interstitial: %s", IsReady(EAdFormat::Interstitial, {}) ? "ready" : "not ready");
    ImGui::Text("Rewarded: %s", IsReady(EAdFormat::Rewarded, {}) ? "ready" : "not ready");
    ImGui::End();
    if (!isOpen)
        _engine.Get<ui::ImmediateGui>().OnGui.RemoveAll(this);
}

void CardAds::OpenCard(EAdFormat format)
{
    _card = _engine.Instantiate(_engine.GetResources().Require<ObjectTemplate>("Ui/Outside/AdCard"));
    // The game may change its scene underneath, after a disconnect for one.
    _card->KeepAcrossScenes();
    auto& view = _card->RequireComponent<AdCardView>();
    view.OnClosed += {this, [this, format](bool wasWatched) { OnCardClosed(format, wasWatched); }};
    view.Begin(format);
}

void CardAds::OnCardClosed(EAdFormat format, bool wasWatched)
{
    // The two notices are queued separately, so the reward comes first only as long as CallAfter
    // keeps the order of equal delays.
    if (wasWatched && format == EAdFormat::Rewarded)
        Later([this, format] { Notices(format).OnReward(); });
    Later([this, format] { Notices(format).OnHidden(); });
}

} // namespace vexmoor
