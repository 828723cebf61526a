/*
 * Declares the view of the player panel, which keeps the last value of each labelled line next to
 * the element that shows it.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/binder/View.h"
#include "hud/playerinfo/IPlayerInfoController.h"

namespace vexmoor
{

class ITranslator;

class PlayerInfoView final : public View<EPlayerInfoLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    // Listens for a unit whose value is stored and then redrawn with its label.
    template <class Value> void RedrawOn(EPlayerInfoLogicUnit unit, Value& stored);
    void Redraw();

    Handle<ui::Text> _nicknameText;
    Handle<ui::Text> _aliveText;
    Handle<ui::Text> _killedText;
    Handle<ui::Text> _rankText;
    Handle<GameObject> _aliveBlock;
    Handle<GameObject> _rankBlock;
    Handle<ui::Text> _hpText;
    Handle<ui::Image> _hpBar;
    Handle<ui::Text> _armorText;
    Handle<ui::Image> _armorBar;

    // Null until SetTranslator arrives, and borrowed from then on: the view must not use it after
    // the translator is gone.
    const ITranslator* _translator = nullptr;
    std::string _nicknameValue;
    int _killedValue = 0;
    int _rankValue = 0;
    /// Also the number of characters in the rank line.
    int _aliveValue = 0;
};

} // namespace vexmoor
