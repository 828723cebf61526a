/*
 * Names the messages exchanged over the hitting binder; some report contacts from the view, others
 * carry requests and settings to it.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EHittingLogicUnit, Hit, SetBulletAction, OnEnterDropItemArea, OnLeaveDropItemArea,
                        OnLeaveDeathArea, OnEnterDeathArea, GetFreePlaceAround, SetFreePlaceFromView,
                        OnTouchGroundFromView, SetHitColliderState, SetId)

} // namespace vexmoor
