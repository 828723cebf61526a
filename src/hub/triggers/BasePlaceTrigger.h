#pragma once

#include "contracts/hub/IBaseWindowFSM.h"
#include "engine/scene/Component.h"
#include "frame/binder/Binder.h"
#include "frame/binder/View.h"
#include "frame/common/IDisposable.h"
#include "frame/events/EventSubscriber.h"

namespace vexmoor
{

class IStartModeGameController;

/// The hub's walk-in zones.
BOOST_DEFINE_ENUM_CLASS(EBasePlaceTrigger, GameSurvival, GameDeathmatch, ShopBank, ShopSkins, Rank)
BOOST_DEFINE_ENUM_CLASS(EBasePlaceTriggerLogicUnit, OnTriggerEnter, OnTriggerExit)

/// A zone's volume. It tells when the first of the player's colliders enters and when the last one leaves.
class BasePlaceTriggerItem final : public Component
{
public:
    Event<EBasePlaceTrigger, bool> OnTriggerAction;

    void ReadFields(FieldReader& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroyed() override { OnTriggerAction.Clear(); }

    EBasePlaceTrigger _placeType = EBasePlaceTrigger::GameSurvival;
    /// Signed: an exit without its entry takes it below zero.
    int _inside = 0;
};

class BasePlaceTriggerView final : public View<EBasePlaceTriggerLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnDestroyed() override;
    void OnTriggerAction(EBasePlaceTrigger place, bool entered);

    std::vector<Handle<BasePlaceTriggerItem>> _items;
};

class IBasePlaceTriggerController : public ILogic<EBasePlaceTriggerLogicUnit>, public virtual IDisposable
{
public:
    /// The zone of the latest entry or exit.
    virtual EBasePlaceTrigger CurrentPlaceTrigger() const = 0;
    /// The callback gets true on entry and false on exit; a callback that the zone has already is not added again.
    virtual void Subscribe(EBasePlaceTrigger zone, const Action<bool>& callback) = 0;
};

class BasePlaceTriggerController final : public IBasePlaceTriggerController, public Tracked
{
public:
    EBasePlaceTrigger CurrentPlaceTrigger() const override { return _currentPlaceTrigger; }
    void Subscribe(EBasePlaceTrigger zone, const Action<bool>& callback) override
    {
        _subscribers.Subscribe(zone, callback);
    }
    void Dispose() override { _subscribers.UnSubscribeAll(); }

private:
    void BinderInitialize() override;
    void OnTrigger(EBasePlaceTrigger zone, bool entered);

    EBasePlaceTrigger _currentPlaceTrigger = EBasePlaceTrigger::GameSurvival;
    EventSubscriber<EBasePlaceTrigger, bool> _subscribers;
};

class IBasePlaceTriggerBuilder
{
public:
    virtual ~IBasePlaceTriggerBuilder() = default;
    /// The battle zones start a match on entry; the others open their window and close it on the way out.
    virtual void Build() = 0;
};

class BasePlaceTriggerBuilder final : public IBasePlaceTriggerBuilder, public Tracked
{
public:
    BasePlaceTriggerBuilder(IBasePlaceTriggerController& triggers, IStartModeGameController& starter,
                            IBaseWindowFSM& windows)
        : _triggers(triggers), _starter(starter), _windows(windows)
    {
    }

    void Build() override;

private:
    void SubscribeWindow(EBasePlaceTrigger zone, EBaseWindowType window);

    IBasePlaceTriggerController& _triggers;
    IStartModeGameController& _starter;
    IBaseWindowFSM& _windows;
};

} // namespace vexmoor
