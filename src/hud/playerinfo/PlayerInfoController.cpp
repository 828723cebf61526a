/*
 * Feeds the player panel with what all modes share. Initialization hands the view its translator
 * and the first values, and must come before updates have any effect. From then on CustomUpdate
 * compares the model and the statistics with what was last drawn, and sends events only for what
 * differs.
 */
#include "hud/playerinfo/PlayerInfoController.h"

#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/IStatisticContainer.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

namespace
{

constexpr float LerpSmoothing = 10;

} // namespace

void PlayerInfoController::Initialization(ICharacterModel& model, IStatisticContainer& statistics)
{
    // Sent before any value, because the view draws no labelled text until it has a translator.
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetTranslator, _translator);
    _translator.OnLanguageChange += {this, [this] { _binder.InvokeEvent(EPlayerInfoLogicUnit::Retranslate); }};

    _model = &model;
    _statisticContainer = &statistics;
    // Starting at the real values keeps the gauges from counting up from zero.
    _hp.Eased = static_cast<float>(model.Hp());
    _armor.Eased = static_cast<float>(model.Armor());

    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetNickname, model.Nickname());
    DrawKills();
    Draw(_armor, model.MaxArmor());
}

void PlayerInfoController::CustomUpdate(float deltaTime)
{
    if (!_model)
        return;
    Ease(_hp, _model->Hp(), _model->MaxHp(), deltaTime);
    Ease(_armor, _model->Armor(), _model->MaxArmor(), deltaTime);
    if (_statisticContainer->Kills() != _currentKills)
        DrawKills();
}

void PlayerInfoController::Dispose()
{
    _translator.OnLanguageChange.RemoveAll(this);
}

void PlayerInfoController::Ease(Gauge& gauge, int value, int maximum, float deltaTime)
{
    // Compared after rounding, since easing only creeps towards the value and might never equal
    // it.
    if (RoundToInt(gauge.Eased) == value)
        return;
    // Going from 100 to 80 with a step of 0.02 s, the share is 0.2 and the gauge moves to 96. The
    // next such step covers a fifth of what is left.
    gauge.Eased = Lerp(gauge.Eased, static_cast<float>(value), deltaTime * LerpSmoothing);
    Draw(gauge, maximum);
}

void PlayerInfoController::Draw(const Gauge& gauge, int maximum)
{
    _binder.InvokeEvent(gauge.TextUnit, fmt::format("{}/{}%", RoundToInt(gauge.Eased), maximum));
    // A maximum of zero gives an empty bar instead of a division by zero.
    _binder.InvokeEvent(gauge.BarUnit, maximum > 0 ? gauge.Eased / static_cast<float>(maximum) : 0.0f);
}

void PlayerInfoController::DrawKills()
{
    _currentKills = _statisticContainer->Kills();
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetKilled, _currentKills);
}

} // namespace vexmoor
