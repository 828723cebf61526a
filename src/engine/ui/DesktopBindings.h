#pragma once

// Keys and the mouse work the same on-screen controls as fingers do, so game code sees only touch input. These
// components say which; each works only while its object is shown.

#include "engine/scene/GameObject.h"

namespace vexmoor::ui
{

/// A component that DesktopControls looks after while it is enabled.
class DesktopBinding : public Component
{
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Presses the control on its object, unless something covers it. The click comes as the key goes down.
class KeyBinding final : public DesktopBinding
{
public:
    const std::vector<std::string>& Keys() const { return _keys; }
    /// The hint is an object with a text, which gets the name of the first key.
    void ShowHint(bool shown);

    void ReadFields(FieldReader& fields) override;

private:
    std::vector<std::string> _keys;
    Handle<GameObject> _hint;
};

/// On the move stick: feeds its two axes from keys.
class KeyStick final : public DesktopBinding
{
public:
    void FeedAxes() const;

    void ReadFields(FieldReader& fields) override;

private:
    std::string _horizontal = "Horizontal";
    std::string _vertical = "Vertical";
    std::vector<std::string> _up{"W", "Up"};
    std::vector<std::string> _left{"A", "Left"};
    std::vector<std::string> _down{"S", "Down"};
    std::vector<std::string> _right{"D", "Right"};
};

/// On the aim zone: a click on the world captures the mouse, whose motion then feeds the two axes.
class MouseLook final : public DesktopBinding
{
public:
    bool IsLocked() const { return _isLocked; }
    /// For the game's input lock, which frees the mouse for as long as it lasts.
    void SetLocked(bool locked) { _isLocked = locked; }
    void FeedAxes() const;

    void ReadFields(FieldReader& fields) override;

private:
    std::string _horizontal = "Mouse X";
    std::string _vertical = "Mouse Y";
    float _scale = 0.5f;
    bool _isLocked = false;
};

/// On a window that needs a click: frees the mouse for as long as it is shown on the screen. One standing in the world
/// waits until the view has flown to it, which hides the aim zone.
class NeedsPointer final : public DesktopBinding
{
};

} // namespace vexmoor::ui
