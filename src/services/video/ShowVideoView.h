#pragma once

#include "frame/binder/View.h"
#include "services/video/IShowVideo.h"

namespace vexmoor
{

class IVideoPlayer;

namespace ui
{
class Button;
class Image;
} // namespace ui

/// Its object is active only while the video shows; the buttons appear when the clip has ended.
class ShowVideoView final : public View<EShowVideoLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    IVideoPlayer& Player() const;
    void Show();
    void OnClipEnded();
    void Close(bool download);

    Handle<ui::Image> _picture;
    Handle<GameObject> _buttons;
    Handle<ui::Button> _close;
    Handle<ui::Button> _download;
    Handle<ui::Image> _downloadBox;
};

struct ShowVideoBuilder
{
    /// Puts the view under the host and binds it to the logic.
    static void Build(IShowVideo& logic, GameObject& host);
};

} // namespace vexmoor
