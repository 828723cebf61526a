/*
 * Declares the view that gives the feed's rows their parent; it creates and removes none of them
 * itself.
 */
#pragma once

#include "frame/binder/View.h"
#include "hud/killfeed/IGameEventsInfoController.h"

namespace vexmoor
{

class GameEventsInfoView final : public View<EGameEventsInfoLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    /// The rows, newest last.
    Handle<GameObject> _gameEventsInfo;
};

} // namespace vexmoor
