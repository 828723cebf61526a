/*
 * Gives the UI tests their common ground: a canvas built from a few lines of JSON, lookup of
 * objects and components by path, simulated fingers, and a recorder that turns pointer events into
 * a string of words in the order they came.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace vexmoor::ui
{

/// Writes down the pointer events that its object gets.
class PressRecorder : public Component, public IPressHandler
{
public:
    std::string Events;

    void OnPointerDown(const Pointer&) override { Events += "down "; }
    void OnPointerUp(const Pointer&) override { Events += "up "; }
    void OnPointerClick(const Pointer&) override { Events += "click "; }
};

class UiTest : public EngineTest
{
protected:
    /// A screen canvas with these children, written as JSON.
    GameObject& Show(const std::string& children)
    {
        // The text goes inside the brackets as it is, so it may hold several children separated by
        // commas.
        return Instantiate(R"({"Canvas": {}, "children": [)" + children + "]}");
    }
    GameObject& Named(const char* path) { return fingers.Find(path); }
    template <class T> T& The(const char* path) { return Named(path).RequireComponent<T>(); }
    // Repeated calls for one object share a single recorder. The reference is valid only while
    // that component lives.
    std::string& EventsOf(const char* path) { return Named(path).GetOrAddComponent<PressRecorder>().Events; }

    Input& input = engine.Get<Input>();
    Fingers fingers{engine};
};

} // namespace vexmoor::ui
