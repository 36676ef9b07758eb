#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time through the audio system. Play starts the clip from the beginning, even while it
// is playing; disabling or destroying the source stops it. A source without a clip logs a warning and plays
// nothing. A template names the clip by address ("clip"); it is loaded at the first play.
class AudioSource : public Component {
public:
    AudioSource();

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
    // 0..1; anything else is brought into range.
    float volume() const { return volume_; }
    void setVolume(float v);
    // Takes effect at the next Play.
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    // Plays when the source is enabled with a clip.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    bool isPlaying() const;
    uint64_t sourceId() const { return id_; }

    void ReadFields(const FieldReader& f) override;
    void DumpFields(Json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t id_;
    std::shared_ptr<AudioClip> clip_;
    std::string clipAddress_;
    float volume_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
};

}  // namespace engine
