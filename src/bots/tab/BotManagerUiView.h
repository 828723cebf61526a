/*
 * Declares the component behind the bot page, with its buttons, its labels and the state needed to
 * redraw the count.
 */
#pragma once

#include "bots/tab/IBotManagerUi.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class ITranslator;

namespace ui
{
class Button;
class Text;
} // namespace ui

class BotManagerUiView final : public View<EBotManagerUiLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void BinderInitialize() override;
    void SetButtonsActiveState(bool state);
    void ShowNumberOfBots();

    Handle<ui::Button> _addOne;
    Handle<ui::Button> _addTen;
    Handle<ui::Button> _removeOne;
    Handle<ui::Button> _removeTen;
    Handle<ui::Button> _removeAll;
    Handle<ui::Text> _numberOfBotsText;
    Handle<GameObject> _lockedText;
    // Null until SetTranslator arrives, which has to happen before the text is first shown. Not
    // owned, so the translator must outlive the view.
    const ITranslator* _translator = nullptr;
    int _numberOfBots = 0;
};

} // namespace vexmoor
