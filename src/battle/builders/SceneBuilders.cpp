/*
 * Ties the scene's sound and the player's score to the saved profile. One builder sets up the
 * audio and applies the profile's volumes again at each change; the other turns kill events into
 * profile counters. Both subscribe in Build with themselves as the key, and Dispose uses that key
 * to unsubscribe.
 */
#include "battle/builders/SceneBuilders.h"

#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/IPlayer.h"
#include "frame/audio/IAudioController.h"
#include "frame/profile/SharedData.h"

namespace vexmoor
{

namespace
{

constexpr std::string_view BattleSounds = "Sounds/Game";
constexpr std::string_view CommonSounds = "Sounds/Common";
constexpr int Sources2D = 20;
constexpr int Sources3D = 50;
constexpr std::string_view BattleMusic = "GameMusic";
constexpr float BattleMusicVolume = 0.5f;

} // namespace

void AudioControllerBuilder::Build()
{
    auto& audio = Get<IAudioController>();
    audio.Initialize2DAudio(BattleSounds, Sources2D, CommonSounds);
    audio.Initialize3DAudio(BattleSounds, Sources3D, CommonSounds);
    // Set before the music starts, so that it begins at the profile's volume.
    ApplyVolumes();
    audio.PlayMusic(BattleMusic, BattleMusicVolume, true);
    Get<SharedData>().OnChange += {this, &AudioControllerBuilder::ApplyVolumes};
}

void AudioControllerBuilder::ApplyVolumes()
{
    const auto& profile = Get<SharedData>();
    auto& audio = Get<IAudioController>();
    audio.SetMusicVolume(profile.MusicVolume);
    audio.SetSoundsVolume(profile.SoundVolume);
}

void AudioControllerBuilder::Dispose()
{
    Get<SharedData>().OnChange.RemoveAll(this);
}

// The handler keeps a reference to the player, who must therefore live until Dispose removes it.
void PlayerKillsAndDeathsSaver::Build(IPlayer& player)
{
    // Another character killed by the player adds a kill. The player killed by anyone, or by
    // themselves, fails the first test and adds a death through the second.
    Get<ICharacterEvents>().OnKill += {this, [this, &player](ICharacter* killer, ICharacter& killed, auto...) {
                                           auto& profile = Get<SharedData>();
                                           // The zone's victims and those of their own barrel killed themselves.
                                           if (killer == &player && &killed != &player)
                                               ++profile.Kills;
                                           else if (&killed == &player)
                                               ++profile.Deaths;
                                           else
                                               return;
                                           // Reached only when a counter has changed, so deaths
                                           // among other characters cause no save.
                                           profile.Save();
                                       }};
}

void PlayerKillsAndDeathsSaver::Dispose()
{
    Get<ICharacterEvents>().OnKill.RemoveAll(this);
}

} // namespace vexmoor
