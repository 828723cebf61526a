/*
 * Both public calls lead to one private Build, told apart by its isLocal flag. The remote call
 * needs nothing beyond that, so it is written inline.
 */
#pragma once

#include "characters/avatar/IAvatarsContainerBuilder.h"
#include "frame/config/IConfigsProvider.h"

namespace vexmoor
{

class IPlayerViewsFactory;

class AvatarsContainerBuilder final : public IAvatarsContainerBuilder
{
public:
    AvatarsContainerBuilder(IPlayerViewsFactory& views, IConfigsProvider<EConfigProperty>& configs)
        : _views(views), _configs(configs)
    {
    }

    void BuildLocalAvatarsContainer(IPlayer& owner, GameObject& playerView) override;
    void BuildRemoteAvatarsContainer(IPlayer& owner, GameObject& playerView) override
    {
        Build(owner, playerView, false);
    }

private:
    void Build(IPlayer& owner, GameObject& playerView, bool isLocal);

    // Held by reference, like the configs, so both must outlive the builder.
    IPlayerViewsFactory& _views;
    IConfigsProvider<EConfigProperty>& _configs;
};

} // namespace vexmoor
