#pragma once
// The one persistent audio manager: it answers every channel's requests by playing clip groups on
// pooled emitters (one per (group asset, sender) pair: a second start for a pair ends the first at
// once), sets mixer volumes, and owns the master volume — the master mixer's "MasterVolume",
// restored from the preference "com.quorvane.audio.mastervolume" (decibels) when it wakes,
// switched off and on (stored) and muted while an ad plays (not stored).
//
// Normalized volumes v (0..1) are v × 100 − 80 dB: 0 is −80 dB (silence), 1 is +20 dB.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "framework/core/container/Singleton.h"
#include "framework/services/audio/AudioEmitter.h"

namespace Orvex::Services {

// Keys of the playing emitters: the same group asset and the same sender.
struct AudioClipGroupDictionaryDictionaryComparer {
  using Key = std::pair<AudioClipGroupPtr, std::int32_t>;
  bool operator()(const Key& a, const Key& b) const { return a.first == b.first && a.second == b.second; }
  std::size_t operator()(const Key& key) const {
    std::size_t id = key.first ? static_cast<std::size_t>(static_cast<std::uint32_t>(key.first->GetInstanceID())) : 0;
    return id * 31u + static_cast<std::size_t>(static_cast<std::uint32_t>(key.second));
  }
};

class AudioManager : public Core::PersistentSceneSingleton<AudioManager> {
 public:
  static constexpr const char* kMasterVolumeParameter = "MasterVolume";
  static constexpr const char* kVolumeParameter = "Volume";
  static constexpr const char* kMasterVolumeKey = "com.quorvane.audio.mastervolume";
  static constexpr float kMutedVolume = -80;

  void MuteAudio();
  void UnmuteAudio();
  void DisableAudio(bool isMuted);
  static float DeNormalizeVolume(float normalizedValue) { return normalizedValue * 100 - 80; }
  void SetDesiredMasterVolume(float volume);
  float GetDesiredMasterVolume();

  void OnStartRequest(AudioClipGroupPtr definition, AudioMixerGroupPtr audioMixerGroup, std::int32_t sender);
  void OnStopRequest(AudioClipGroupPtr definition, std::int32_t sender);
  void OnFinishRequest(AudioClipGroupPtr definition, std::int32_t sender);
  void OnVolumeChangeRequest(AudioMixerGroupPtr audioMixerGroup, float volume);

  // Editor data, set before the manager wakes.
  std::vector<std::shared_ptr<AudioEventChannelListener>> _eventChannels;
  std::shared_ptr<Engine::AudioMixer> _masterMixer;
  std::shared_ptr<Engine::GameObject> _emitterTemplate;  // an object with an AudioEmitter (and source)

  std::shared_ptr<AudioEmitter> PlayingEmitter(const AudioClipGroupPtr& definition, std::int32_t sender) const;
  std::size_t PlayingCount() const noexcept { return _dequeuedEmitters.size(); }
  int PooledCount() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Key = AudioClipGroupDictionaryDictionaryComparer::Key;
  struct Subscription {
    std::weak_ptr<AudioEventChannelListener> channel;
    Engine::Event<>::Token start, stop, finish, volume;
  };

  std::shared_ptr<AudioEmitter> CreateEmitter();
  void OnAudioFinished(AudioClipGroupPtr definition, std::shared_ptr<AudioEmitter> emitter, std::int32_t sender);
  void ReturnToPool(const std::shared_ptr<AudioEmitter>& emitter);
  void SetMasterVolume(float decibels);
  float MasterVolume() const;

  std::unique_ptr<Engine::ObjectPool<std::shared_ptr<AudioEmitter>>> _emitterPool;
  std::unordered_map<Key, std::shared_ptr<AudioEmitter>, AudioClipGroupDictionaryDictionaryComparer,
                     AudioClipGroupDictionaryDictionaryComparer>
      _dequeuedEmitters;
  std::unordered_map<const AudioEmitter*, Engine::Event<>::Token> _finishTokens;
  std::vector<Subscription> _subscriptions;
  float _initialDenormalizedMasterVolume = 0;
  float _volumeBeforeMute = 0;
};

// The settings screen's switch: both forms switch the stored master volume off (true) or on.
class AudioVolumePublisher : public Engine::Component {
 public:
  void RaiseMuteEvent(bool isMuted) { AudioManager::Instance()->DisableAudio(isMuted); }
  void RaiseDisabledEvent(bool isMuted) { AudioManager::Instance()->DisableAudio(isMuted); }
};

}  // namespace Orvex::Services
