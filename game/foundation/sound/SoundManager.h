#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Music of each scene, the short sounds of play, and the player's music, sound and vibration switches
// (read from the local store when the manager comes to life; the settings panel stores them and sets the
// flags here). Clips are "Assets/Sounds/{name}.mp3". Sits on a persistent object of the start scene.
//
// Plays return at once; the clip loads and plays on a later frame, unless its switch was turned off
// meanwhile.
class SoundManager : public engine::Component {
  public:
    static inline const std::string AUDIO_PATH = "Assets/Sounds";

    // The registered manager; made on a new kept object "SoundManager" when there is none.
    static SoundManager* Ins();

    bool IsMusic() const { return _isMusic; }
    // On replays the music source's clip; off stops it.
    void setIsMusic(bool on);
    bool IsSfx = true;
    bool IsShake = true;

    void PlayMusic(const std::string& name, float volume);
    void PlaySfx(const std::string& name, float volume);
    // 1 short, 2 long; only while vibration is on.
    void vibrate(int32_t kind);
    void StopMusic();
    void StopSfx(const std::string& name);

    // "Assets/Sounds/" + name + ".mp3".
    static std::string ClipAddress(const std::string& name);

    engine::AudioSource* MusicSounds() const { return _musicSounds.get(); }
    void setMusicSounds(engine::AudioSource* source) { _musicSounds = source; }
    const std::map<std::string, std::shared_ptr<engine::AudioClip>>& sfxClips() const { return _sfxClips; }
    // The source of a sound name, or null before its first play.
    engine::AudioSource* SourceOf(const std::string& name) const;

    void ReadFields(const engine::FieldReader& fields) override;
    void DumpFields(engine::Json& out) const override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    using ClipDone = std::function<void(std::shared_ptr<engine::AudioClip>, const std::string& error)>;
    void LoadClip(const std::string& name, ClipDone done);
    void PlayLoadedSfx(const std::string& name, float volume, std::shared_ptr<engine::AudioClip> clip);
    static void SfxFailed(const std::string& name, const std::string& why);
    engine::AudioSource* MusicSource();

    static inline engine::Ref<SoundManager> instance;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _sfxClips;
    std::map<std::string, engine::Ref<engine::AudioSource>> _source;
    engine::Ref<engine::AudioSource> _musicSounds;
    bool _isMusic = true;
};

}  // namespace game
