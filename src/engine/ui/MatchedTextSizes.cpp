/*
 * Every late update gathers the matching texts and compares them with those of the last match. On
 * a change it restores each text's own size, then sets all to the smallest fitted size until that
 * stops changing.
 */
#include "engine/ui/MatchedTextSizes.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace vexmoor::ui
{

VX_COMPONENT(MatchedTextSizes);

void MatchedTextSizes::ReadFields(FieldReader& fields)
{
    fields.Require("name", _name).Read("within", _within);
}

std::vector<MatchedTextSizes::Member> MatchedTextSizes::Members() const
{
    // Paths that lead nowhere are skipped. Only an empty list of paths means the whole object.
    std::vector<const GameObject*> roots;
    for (const std::string& path : _within)
        if (const GameObject* root = Object().Find(path))
            roots.push_back(root);
    if (_within.empty())
        roots.push_back(&Object());
    std::vector<Member> members;
    for (const GameObject* root : roots)
        for (Text* text : root->GetComponentsInChildren<Text>())
            if (text->Object().Name() == _name && !text->GetText().empty())
                members.push_back({text, text->GetText(), PlacementOf(text->Object()).Bounds.Size});
    return members;
}

float MatchedTextSizes::OwnSize(Text& text)
{
    // Entries of texts that are gone are dropped before the search.
    std::erase_if(_ownSizes, [](const auto& entry) { return !entry.first; });
    const auto known = std::ranges::find(_ownSizes, &text, [](const auto& entry) { return entry.first.Get(); });
    if (known != _ownSizes.end())
        return known->second;
    // The size is recorded at first sight, before OnLateUpdate changes it.
    return _ownSizes.emplace_back(text, text.FontSize()).second;
}

void MatchedTextSizes::OnLateUpdate(float)
{
    std::vector<Member> members = Members();
    // Font sizes are not compared, so changing one alone does not start a new match.
    if (members == _matched)
        return;
    const auto smallestFitted = [&] {
        float smallest = std::numeric_limits<float>::infinity();
        for (const Member& member : members)
            smallest = std::min(smallest, member.Shown->FittedFontSize());
        return smallest;
    };
    // Without going back to their own sizes, texts could not grow again once the longest gets
    // shorter.
    for (const Member& member : members)
        member.Shown->SetFontSize(OwnSize(*member.Shown));
    // One that did not fit even at its smallest may shrink on from the shared size, and then the others follow it.
    for (float size = smallestFitted(), last = 0; size != last; last = size, size = smallestFitted())
        for (const Member& member : members)
            member.Shown->SetFontSize(size);
    _matched = std::move(members);
}

} // namespace vexmoor::ui
