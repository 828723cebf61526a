/*
 * Declares the rank window's logic, which works on borrowed services and the shared profile.
 * Initialize fills the view, Show opens it with current ratings, and a single subscriber hears of
 * the open and close presses.
 */
#pragma once

#include "economy/rank/IRankWindowController.h"
#include "frame/config/IConfigsProvider.h"

namespace vexmoor
{

class IAudioController;
class IItemAwardWindowController;
class ILeagueDataProvider;
class ITranslator;
class SharedData;
template <class T> class ICurrencyStorage;

class RankWindowController final : public Tracked, public IRankWindowController
{
public:
    /// What the debug buttons move both ratings by.
    static constexpr int AddRemoveDangerValue = 100;

    // Only stores the references, so each service must outlive the controller.
    RankWindowController(SharedData& profile, ILeagueDataProvider& leagues, IItemAwardWindowController& awardWindow,
                         ITranslator& translator, ICurrencyStorage<ECurrencyType>& currency,
                         IConfigsProvider<EConfigProperty>& configs, IAudioController& audio)
        : _profile(profile), _leagues(leagues), _awardWindow(awardWindow), _translator(translator), _currency(currency),
          _configs(configs), _audio(audio)
    {
    }

    void Initialize() override;
    void SubscribeWindowResult(Action<ERankWindowResult> onWindowResult) override;
    void Show() override;
    // Hides the view without telling the subscriber; Report runs only for button presses.
    void Close() override { _binder.InvokeEvent(ERankWindowLogicUnit::Hide); }
    void Dispose() override { _onWindowResult = nullptr; }

private:
    void BinderInitialize() override;
    // Worked out from the profile at each call and not cached, so a changed rating counts at once.
    ELeagueType CurrentLeague() const;
    // Needed after any change to the public rating or to MaxLeague, since the view does not watch
    // the profile.
    void RefreshLeagueState();
    void RefreshRatingTexts();
    void TakeReward();
    // Takes a signed step and does nothing outside debug builds.
    void MoveRatings(int by);
    void Report(ERankWindowResult result);

    SharedData& _profile;
    ILeagueDataProvider& _leagues;
    IItemAwardWindowController& _awardWindow;
    ITranslator& _translator;
    ICurrencyStorage<ECurrencyType>& _currency;
    IConfigsProvider<EConfigProperty>& _configs;
    IAudioController& _audio;
    Action<ERankWindowResult> _onWindowResult;
};

} // namespace vexmoor
