/*
 * Turns the controller's events into texts, bars and visible blocks. Values shown beside a
 * translated label are stored first and then drawn by Redraw, so that a change of language can
 * draw them again without asking the controller. Gauge texts and bars carry no label and go
 * straight to their elements.
 */
#include "hud/playerinfo/PlayerInfoView.h"

#include "engine/scene/ComponentFields.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

VX_COMPONENT(PlayerInfoView);

void PlayerInfoView::ReadFields(FieldReader& fields)
{
    fields.Require("nickname", _nicknameText).Require("killed", _killedText);
    fields.Require("alive", _aliveText).Require("aliveBlock", _aliveBlock);
    fields.Require("rank", _rankText).Require("rankBlock", _rankBlock);
    fields.Require("hpText", _hpText).Require("hpBar", _hpBar);
    fields.Require("armorText", _armorText).Require("armorBar", _armorBar);
}

// The listener keeps a reference to the stored value after this call returns, so only a member of
// the view may be passed, never a local.
template <class Value> void PlayerInfoView::RedrawOn(EPlayerInfoLogicUnit unit, Value& stored)
{
    _binder.AddListenerObject(unit, [this, &stored](const Value& value) {
        stored = value;
        Redraw();
    });
}

void PlayerInfoView::BinderInitialize()
{
    using enum EPlayerInfoLogicUnit;
    _binder.AddListenerObject(SetTranslator, [this](const ITranslator& translator) { _translator = &translator; });
    _binder.AddListenerObject(Retranslate, this, &PlayerInfoView::Redraw);
    RedrawOn(SetNickname, _nicknameValue);
    RedrawOn(SetAlive, _aliveValue);
    RedrawOn(SetKilled, _killedValue);
    _binder.AddListenerObject(SetRank, [this](std::pair<int, int> rankAndCount) {
        // The count lands in the same field as the number alive. A pair of 2 and 8 is drawn as 2/8
        // in the rank line, and the alive line gets 8 as well.
        std::tie(_rankValue, _aliveValue) = rankAndCount;
        Redraw();
    });
    _binder.AddListenerObject(SetHpText, [this](std::string_view text) { _hpText->SetText(text); });
    _binder.AddListenerObject(SetHpBar, [this](float amount) { _hpBar->SetFillAmount(amount); });
    _binder.AddListenerObject(SetArmorText, [this](std::string_view text) { _armorText->SetText(text); });
    _binder.AddListenerObject(SetArmorBar, [this](float amount) { _armorBar->SetFillAmount(amount); });
    _binder.AddListenerObject(SetAliveTextState, [this](bool shown) { _aliveBlock->SetActive(shown); });
    _binder.AddListenerObject(SetRankTextState, [this](bool shown) { _rankBlock->SetActive(shown); });
}

void PlayerInfoView::Redraw()
{
    // Values that arrive before the translator are already stored, so they are not lost: the first
    // redraw after it shows them.
    if (!_translator)
        return;
    _nicknameText->SetText(fmt::format("{}: {}", _translator->Get("NICKNAME"), _nicknameValue));
    _aliveText->SetText(fmt::format("{}: {}", _translator->Get("ALIVE"), _aliveValue));
    _killedText->SetText(fmt::format("{}: {}", _translator->Get("KILLED"), _killedValue));
    _rankText->SetText(fmt::format("{}: {}/{}", _translator->Get("RANK"), _rankValue, _aliveValue));
}

} // namespace vexmoor
