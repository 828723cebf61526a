#pragma once

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "frame/binder/ShowOn.h"
#include "frame/binder/View.h"

namespace vexmoor
{

/// The view of a sub-page of the settings, on the object that has the page's canvas group.
template <class Unit> class SettingsPageView : public View<Unit>
{
protected:
    void ReadFields(FieldReader& fields) override
    {
        fields.Require("open", _openButton).Require("back", _backButton).Require("close", _closeButton);
    }

    void WireButtons(Unit open, Unit back, Unit close)
    {
        _openButton->OnClick += this->_binder.Invoker(open);
        _backButton->OnClick += this->_binder.Invoker(back);
        _closeButton->OnClick += this->_binder.Invoker(close);
    }

    /// Shows and hides the page at once on these two units.
    void SwitchOn(Unit show, Unit hide) { ShowCanvasOn(this->_binder, this->Object(), show, hide); }

private:
    Handle<ui::Button> _openButton;
    Handle<ui::Button> _backButton;
    Handle<ui::Button> _closeButton;
};

} // namespace vexmoor
