#pragma once

#include "battle/airplane/AirplaneController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

/// On the root of the airplane's template, whose collider tells when it crosses the border of a jump area.
/// Fields: "cameraPosition", the anchor that the camera orbits; "jumpPosition", where characters leave it.
class AirplaneControllerView final : public View<EAirplaneControllerLogicUnit>
{
public:
    static constexpr std::string_view AirdropTriggerTag = "AirdropArea";

    void ReadFields(FieldReader& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void BinderInitialize() override;
    void SetAudioSource(AudioSource& source);
    void ReturnAudioSource();
    void DestroyAirplane();

    Handle<GameObject> _cameraPosition;
    Handle<GameObject> _jumpPosition;
    Handle<AudioSource> _audioSource;
};

} // namespace vexmoor
