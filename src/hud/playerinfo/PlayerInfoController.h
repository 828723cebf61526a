#pragma once

#include "hud/playerinfo/IPlayerInfoController.h"

namespace vexmoor
{

class ITranslator;

/// What the player panel does in every mode: the name, the kills, and health and armor eased towards their values.
class PlayerInfoController : public IPlayerInfoController, public Tracked
{
public:
    void Initialization(ICharacterModel& model, IStatisticContainer& statistics) override;
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

protected:
    explicit PlayerInfoController(ITranslator& translator) : _translator(translator) {}

private:
    /// One of the two bars.
    struct Gauge
    {
        EPlayerInfoLogicUnit TextUnit;
        EPlayerInfoLogicUnit BarUnit;
        float Eased = 0;
    };

    void Ease(Gauge& gauge, int value, int maximum, float deltaTime);
    void Draw(const Gauge& gauge, int maximum);
    void DrawKills();

    ITranslator& _translator;
    ICharacterModel* _model = nullptr;
    IStatisticContainer* _statisticContainer = nullptr;
    Gauge _hp{EPlayerInfoLogicUnit::SetHpText, EPlayerInfoLogicUnit::SetHpBar};
    Gauge _armor{EPlayerInfoLogicUnit::SetArmorText, EPlayerInfoLogicUnit::SetArmorBar};
    int _currentKills = 0;
};

} // namespace vexmoor
