#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

#include <map>
#include <string>
#include <vector>

namespace vexmoor
{

class GameObject;

/// Names both a dialogue's file and a viewpoint of the dialogue camera.
BOOST_DEFINE_ENUM_CLASS(EDialogType, Rank, ShopBank, ShopSkins)
BOOST_DEFINE_ENUM_CLASS(EDialogActionType, Next, Quit)
BOOST_DEFINE_ENUM_CLASS(EDialoguesLogicUnit, Show, Hide, SetReplica, OnChoiceClick, Clear)
enum class EDialoguesWindowsResult
{
    OnClose
};
BOOST_DEFINE_ENUM_CLASS(EDialoguesCameraLogcUnit, SetTargetTransform, FlightAnimate, Break, SetFlightingSpeed,
                        OnAnimateComplited, SetFieldOfView)

struct ChoiceData
{
    int TextId = 0;
    EDialogActionType ActionType = EDialogActionType::Quit;
    /// For Next, the index of the line that follows.
    int Args = 0;
};

struct ReplicaData
{
    int TextId = 0;
    /// Indices into the dialogue's answers, in button order.
    std::vector<int> ChoicesId;
};

/// A branching conversation. Lines and answers refer to their texts by index.
struct DialogueData
{
    int Start = 0;
    std::vector<ReplicaData> Replicas;
    std::vector<ChoiceData> Choices;
    std::vector<std::string> Texts;

    /// Throws when an index points outside its array, so that a damaged file fails where it is loaded.
    void Initialize() const;
    const std::string& TextOf(const ReplicaData& replica) const { return Texts.at(replica.TextId); }
    const std::string& TextOf(const ChoiceData& choice) const { return Texts.at(choice.TextId); }
    /// The line's answers, in button order.
    std::vector<const ChoiceData*> ChoicesOf(const ReplicaData& replica) const;
};

/// One line as the view shows it: its text and its answers.
struct ShownReplica
{
    std::string Text;
    std::vector<std::pair<ChoiceData, std::string>> Choices;
};

class IDialoguesDataProvider
{
public:
    virtual ~IDialoguesDataProvider() = default;

    virtual void LoadData(EDialogType type, std::string_view path) = 0;
    virtual void LoadData(const std::map<EDialogType, std::string>& paths) = 0;
    /// Throws for a type that was not loaded.
    virtual const DialogueData& GetDialogue(EDialogType type) const = 0;
};

class IDialoguesController : public ILogic<EDialoguesLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    virtual void SetDialog(const DialogueData& data) = 0;
    /// Replaces the earlier callback.
    virtual void SubscribeWindowResult(Action<EDialoguesWindowsResult> onResult) = 0;
};

/// Flies the main camera to a fixed viewpoint of the hub.
class IDialoguesCamera : public ILogic<EDialoguesCameraLogcUnit>, public virtual IDisposable
{
public:
    virtual void Initialize(std::map<EDialogType, GameObject*> viewpoints) = 0;
    /// A type without a viewpoint is logged, and the camera stays.
    virtual void SetCamera(EDialogType type) = 0;
    /// For the next flight only; replaces the earlier callback.
    virtual void Subscribe(Action<> onCompleted) = 0;
    /// Stops the flight and forgets its callback.
    virtual void Break() = 0;
};

} // namespace vexmoor
