#pragma once

#include "contracts/economy/ILeagueDataProvider.h"
#include "economy/rank/IRankWindowController.h"
#include "frame/binder/View.h"

#include <vector>

namespace vexmoor
{

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

/// One league's row of the rank window; the window's template says which league it is.
class RankWindowElement final : public Component
{
public:
    ELeagueType LeagueType() const { return _leagueType; }
    void SetValuesText(const std::string& text);
    /// The player's league is framed and marked; only it and the leagues above it can be pressed.
    void SetState(bool selected, bool interactable);

private:
    void ReadFields(FieldReader& fields) override;

    ELeagueType _leagueType{};
    Handle<ui::Text> _valuesText;
    Handle<ui::Button> _button;
    Handle<ui::Image> _outline;
    Handle<ui::Image> _iconImage;
};

class RankWindowView final : public View<ERankWindowLogicUnit>
{
public:
    /// A band that reaches this value is shown without an upper end.
    static constexpr int MaxValueToReplaceSymbol = 9999;

private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;
    void InitializeRows(std::span<const LeagueData> leagues);

    std::vector<Handle<RankWindowElement>> _leagueElements;
    Handle<ui::Button> _openButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _rewardButton;
    Handle<ui::Text> _dangerText;
    Handle<ui::Button> _addDangerButton;
    Handle<ui::Button> _removeDangerButton;
    Handle<GameObject> _internalDanger;
    Handle<ui::Text> _internalDangerText;
};

} // namespace vexmoor
