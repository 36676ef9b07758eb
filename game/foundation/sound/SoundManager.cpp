/*
 * Plays music through one shared source and effects through sources remembered by sound name,
 * loading clips by address on demand. PlayMusic and PlaySfx test their switch, hand LoadClip a
 * callback, and test the switch again when the clip arrives. Effect clips stay in _sfxClips until
 * OnDestroy, so a repeated effect needs neither a load nor, once it has a source, a new component.
 */
#include "game/foundation/sound/SoundManager.h"

#include <exception>

#include "engine/assets/AssetManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/util/Constant.h"
#include "game/foundation/platform/PlatformManager.h"

namespace game {

using engine::AudioClip;
using engine::AudioSource;
using engine::Log;

namespace {

// A stored switch is on only when it holds 1; a missing key counts as on.
bool SwitchOn(const std::string& key) { return DataManager::Instance().GetData<int>(key, 1) == 1; }

}  // namespace

SoundManager* SoundManager::Ins() {
    if (auto* m = instance.get()) return m;
    auto* made = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // AddComponent normally runs Awake, which sets instance. When Awake is held back, registering
    // here keeps the next Ins() call from making a second manager.
    if (!instance) instance = made;  // awakening may be held back while a scene is built
    return instance.get();
}

std::string SoundManager::ClipAddress(const std::string& name) { return AUDIO_PATH + "/" + name + ".mp3"; }

void SoundManager::Awake() {
    instance = this;
    IsSfx = SwitchOn(Constant::Local_Sound);
    IsShake = SwitchOn(Constant::Local_Vibrator);
    _isMusic = SwitchOn(Constant::Local_Music);
    engine::DontDestroyOnLoad(gameObject());
}

void SoundManager::OnDestroy() {
    // The map is keyed by sound name, while release goes by address, so the address is built
    // again.
    for (const auto& [name, clip] : _sfxClips) engine::AssetManager::Release(ClipAddress(name));
    _sfxClips.clear();
}

void SoundManager::ReadFields(const engine::FieldReader& f) {
    if (auto* obj = f.Object("MusicSounds")) _musicSounds = obj->GetComponent<AudioSource>();
}

void SoundManager::DumpFields(engine::Json& out) const {
    out["IsMusic"] = _isMusic;
    out["IsSfx"] = IsSfx;
    out["IsShake"] = IsShake;
    out["sfxClips"] = _sfxClips.size();
}

AudioSource* SoundManager::SourceOf(const std::string& name) const {
    auto it = _source.find(name);
    return it == _source.end() ? nullptr : it->second.get();
}

AudioSource* SoundManager::MusicSource() {
    if (!_musicSounds) {
        // The start scene normally gives one; without it music still has somewhere to play.
        auto* made = gameObject()->AddComponent<AudioSource>();
        // Only a source made here is set to loop; one given by the scene or by setMusicSounds
        // keeps its own setting.
        made->setLoop(true);
        _musicSounds = made;
    }
    return _musicSounds.get();
}

// Stopping leaves the clip on the source, so switching on can start it again. PlayMusic returns
// early while music is off, so what then plays is the clip set last.
void SoundManager::setIsMusic(bool on) {
    _isMusic = on;
    AudioSource* music = _musicSounds.get();
    if (!music) return;
    if (!on)
        music->Stop();
    else if (music->clip())
        music->Play();
}

// done gets a clip and an empty error, or null and a reason. It isn't called once the manager is
// gone, which is why the callbacks in PlayMusic and PlaySfx can capture plain this.
void SoundManager::LoadClip(const std::string& name, ClipDone done) {
    auto handle = engine::AssetManager::LoadAsync<AudioClip>(ClipAddress(name));
    handle.OnCompleted([self = engine::Ref<SoundManager>(this), name, done = std::move(done)](
                           const engine::LoadHandle<AudioClip>& h) {
        if (!self) return;
        if (h.status() != engine::LoadStatus::Succeeded) {
            Log::Error(engine::FormatText("加载资源失败: {0}, 类型: {1}, 错误: {2}", {name, "AudioClip", h.error()}));
            done(nullptr, h.error());
            return;
        }
        if (!h.result()) {
            done(nullptr, "no clip");
            return;
        }
        done(h.result(), std::string());
    });
}

void SoundManager::PlayMusic(const std::string& name, float volume) {
    if (!_isMusic) return;
    LoadClip(name, [this, volume](std::shared_ptr<AudioClip> clip, const std::string&) {
        // Switched off while loading: stay silent.
        if (!clip || !_isMusic) return;
        AudioSource* music = MusicSource();
        music->setClip(std::move(clip));
        music->setVolume(volume);
        music->Play();
    });
}

void SoundManager::PlaySfx(const std::string& name, float volume) {
    if (!IsSfx) return;
    try {
        if (AudioSource* existing = SourceOf(name)) {
            existing->setVolume(volume);
            existing->Play();
            return;
        }
        // A name can have a clip but no source when sound was switched off during its load.
        if (auto it = _sfxClips.find(name); it != _sfxClips.end()) {
            PlayLoadedSfx(name, volume, it->second);
            return;
        }
        LoadClip(name, [this, name, volume](std::shared_ptr<AudioClip> clip, const std::string& error) {
            if (!clip) {
                SfxFailed(name, error);
                return;
            }
            _sfxClips.emplace(name, clip);  // another play of the name may have added it meanwhile
            // The clip is stored before this test, so a load that ends with sound off still serves
            // a later play.
            if (!IsSfx) return;
            // The callback runs outside the outer try once the load completes on a later frame, so
            // it catches for itself.
            try {
                PlayLoadedSfx(name, volume, std::move(clip));
            } catch (const std::exception& e) {
                SfxFailed(name, e.what());
            }
        });
    } catch (const std::exception& e) {
        SfxFailed(name, e.what());
    }
}

void SoundManager::SfxFailed(const std::string& name, const std::string& why) {
    Log::Error("播放音效失败: " + name + ", 错误: " + why);
}

void SoundManager::PlayLoadedSfx(const std::string& name, float volume, std::shared_ptr<AudioClip> clip) {
    auto* added = gameObject()->AddComponent<AudioSource>();
    // A name that already has a live source keeps it, so SourceOf and StopSfx go on referring to
    // that one.
    if (!SourceOf(name)) _source[name] = added;
    added->setClip(std::move(clip));
    added->setVolume(volume);
    added->Play();
}

void SoundManager::vibrate(int32_t kind) {
    if (!IsShake) return;
    PlatformManager::Instance()->CurrentPlatform()->vibrate(kind);
}

void SoundManager::StopMusic() {
    // Reads the field instead of calling MusicSource(), so stopping never creates a source.
    if (auto* music = _musicSounds.get()) music->Stop();
}

void SoundManager::StopSfx(const std::string& name) {
    if (auto* s = SourceOf(name)) s->Stop();
}

}  // namespace game

using game::SoundManager;
VANDRA_REGISTER_COMPONENT(SoundManager, "SoundManager")
