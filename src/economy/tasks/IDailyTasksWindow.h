#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class Texture;
struct DailyTaskData;
struct DailyTaskProgressData;

BOOST_DEFINE_ENUM_CLASS(EDailyTasksWindowLogicUnit, AttachObject)

/// The panel of the three daily task slots, kept live every frame.
class IDailyTasksWindowController : public ILogic<EDailyTasksWindowLogicUnit>,
                                    public virtual IUpdatable,
                                    public virtual IDisposable
{
public:
    /// The slots' storage must have been initialised.
    virtual void Initialize() = 0;
};

/// Pays a task's reward and locks its slot.
class IDailyTaskAwardBehavior
{
public:
    virtual ~IDailyTaskAwardBehavior() = default;

    virtual void Award(const DailyTaskData& dailyTaskData, DailyTaskProgressData& dailyTaskProgressData) = 0;
};

/// What the dialog that confirms finishing a task early shows.
struct DailyTaskSkipMessageWindowData
{
    std::string Message;
    std::string MessageSkip;
    std::string MessageComplited;
    int PriceSkip = 0;
    int PriceComplited = 0;
    const Texture* SpriteSkipIcon = nullptr;
    const Texture* SpriteComplitedIcon = nullptr;
    bool ButtonApplyEnable = false;
    /// A video has no price to show.
    bool IsShowSkipPrice = false;
};

BOOST_DEFINE_ENUM_CLASS(EDailyTaskSkipMessageLogicUnit, Show, Close, ButtonApplyPress, ButtonCancelPress)

class IDailyTaskSkipMessage : public ILogic<EDailyTaskSkipMessageLogicUnit>, public virtual IDisposable
{
public:
    /// `onClosed` runs once: true when confirmed, false when cancelled.
    virtual void Show(ECurrencyType skipCurrency, int skipPrice, ECurrencyType complitedCurrency, int complitedPrice,
                      Action<bool> onClosed) = 0;
    virtual void Close() = 0;
};

} // namespace vexmoor
