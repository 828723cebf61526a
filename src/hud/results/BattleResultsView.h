/*
 * Declares the widget side of the results window: handles to scene objects, filled by ReadFields,
 * and the listeners that drive them. The view keeps no battle figures, since each value goes
 * straight into a widget.
 */
#pragma once

#include "engine/core/Math.h"
#include "frame/binder/View.h"
#include "hud/results/IBattleResultsController.h"

namespace vexmoor
{

class Camera;

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

class BattleResultsView final : public View<EBattleResultsLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    // Receives the payload of the Show unit; the reference is used during the call and not kept.
    void Show(const BattleResultsData& data);

    Handle<GameObject> _resultsTable;
    Handle<ui::Image> _background;
    /// Draws the player's soldier beside the table, on the same win or lose colour.
    Handle<Camera> _figureCamera;
    Handle<ui::Text> _headerText;
    Handle<ui::Text> _rankText;
    Handle<ui::Text> _killsText;
    Handle<ui::Text> _rewardText;
    Handle<GameObject> _dangerChange;
    Handle<GameObject> _totalDanger;
    Handle<ui::Text> _dangerRewardText;
    Handle<ui::Text> _totalDangerText;
    Handle<ui::Button> _okButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _rewardButton;
    Handle<GameObject> _rewardWindow;
    Handle<ui::Text> _doubleRewardText;
    Handle<ui::Button> _takeDoubleRewardButton;
    Handle<GameObject> _interstitialRewardWindow;
    Handle<ui::Text> _interstitialRewardText;
    Handle<ui::Button> _takeInterstitialRewardButton;
    // Colours come in win and lose pairs, read from the component's fields, so restyling needs no
    // change in code.
    Color _winTextColor;
    Color _loseTextColor;
    Color _winBackColor;
    Color _loseBackColor;
};

} // namespace vexmoor
