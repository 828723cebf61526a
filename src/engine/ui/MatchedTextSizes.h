#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexmoor::ui
{

class Text;

/// Gives the texts of one name below its object the size of the one that had to shrink most, so that a row of
/// captions or of button labels reads as one set rather than in as many sizes as there are lengths of text. It may be
/// kept to some of its children, where others that hold a text of that name do not belong to the set.
class MatchedTextSizes final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnLateUpdate(float deltaTime) override;

    struct Member
    {
        Text* Shown = nullptr;
        std::string Content;
        Vector2 Room{};

        bool operator==(const Member&) const = default;
    };
    std::vector<Member> Members() const;

    std::string _name;
    std::vector<std::string> _within;
    float OwnSize(Text& text);

    /// Each text's own size, before any matching.
    std::vector<std::pair<Handle<Text>, float>> _ownSizes;
    /// What the sizes were last matched for; the work is done again only when a text or its room changes.
    std::vector<Member> _matched;
};

} // namespace vexmoor::ui
