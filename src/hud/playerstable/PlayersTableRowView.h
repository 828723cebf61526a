#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vexmoor
{

class IStatisticContainer;

namespace ui
{
class Image;
class Text;
} // namespace ui

/// One pooled line of the scoreboard.
class PlayersTableRowView final : public Component
{
public:
    void SetData(const std::string& nickname, const IStatisticContainer& statistics);
    /// The local player's own line stands out.
    void SetHighlighted(bool isHighlighted);

    void ReadFields(FieldReader& fields) override;

private:
    Handle<ui::Text> _playerNameText;
    Handle<ui::Text> _playerKillsText;
    Handle<ui::Text> _playerDeathsText;
    Handle<ui::Text> _playerAssistsText;
    std::vector<Handle<ui::Image>> _images;
};

} // namespace vexmoor
