/*
 * Creates a bot's scene object from its skin and the three controllers that drive it. For each
 * controller the logic object is made in the arena, its view component is added to the bot's
 * object, and the two are bound before the controller is returned. Callers therefore need the
 * object from `CreateBotView` first.
 */
#include "bots/creation/BotViewsFactory.h"

#include "bots/avatar/BotAvatarController.h"
#include "bots/avatar/BotAvatarControllerView.h"
#include "bots/entity/IBot.h"
#include "characters/avatar/AvatarAnimationController.h"
#include "characters/avatar/AvatarAnimationView.h"
#include "characters/hitting/AvatarHittingController.h"
#include "characters/hitting/HittingControllerView.h"
#include "engine/core/Arena.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/access/IEngineResourceProvider.h"

namespace vexmoor
{

// The skin name is the last part of the asset path, so a template has to exist under exactly that
// name.
GameObject& BotViewsFactory::CreateBotView(std::string_view skinName)
{
    return _engine.Instantiate(
        _resources.Library().Require<ObjectTemplate>(fmt::format("Characters/Bots/{}", skinName)));
}

IBotAvatarController& BotViewsFactory::CreateAvatarController(IBot& bot, GameObject& view)
{
    auto& controller = _arena.Make<BotAvatarController>(bot, _audio);
    BinderExtension::Bind(controller, view.AddComponent<BotAvatarControllerView>());
    return controller;
}

IAvatarHittingController& BotViewsFactory::CreateHittingController(IBot& bot, GameObject& view)
{
    auto& controller = _arena.Make<AvatarHittingController>(bot);
    BinderExtension::Bind(controller, view.AddComponent<HittingControllerView>());
    return controller;
}

IAvatarAnimationController& BotViewsFactory::CreateAvatarAnimController(IBot& bot, GameObject& view)
{
    // Animation needs only the model, not the whole bot.
    auto& controller = _arena.Make<AvatarAnimationController>(bot.Model());
    BinderExtension::Bind(controller, view.AddComponent<AvatarAnimationView>());
    return controller;
}

} // namespace vexmoor
