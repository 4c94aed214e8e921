/*
 * Turns channel requests into playing emitters and mixer levels. A start request takes an emitter
 * from the pool, listens for its end, plays it and files it under its group and sender; stop and
 * finish requests look it up there, and the emitter's finished event brings it back to the pool.
 * _finishTokens tracks emitters on loan, while _dequeuedEmitters holds those that can be found by
 * key. Awake must have built the pool before a start request arrives.
 */
#include "framework/services/audio/AudioManager.h"

#include <algorithm>

#include "engine/async/WeakGuard.h"
#include "engine/content/PlayerPrefs.h"

namespace Orvex::Services {

void AudioManager::Awake() {
  Core::PersistentSceneSingleton<AudioManager>::Awake();
  // With _isDestroyed set, this instance gets no pool and no subscriptions, so it answers no
  // requests and leaves the mixer and the stored volume alone.
  if (_isDestroyed) return;

  _emitterPool = std::make_unique<Engine::ObjectPool<std::shared_ptr<AudioEmitter>>>(
      Engine::ObjectPool<std::shared_ptr<AudioEmitter>>::Options{
          .create = [this] { return CreateEmitter(); },
          .onGet = [](std::shared_ptr<AudioEmitter>& emitter) { emitter->ResetEmitter(); },
          .onRelease = [](std::shared_ptr<AudioEmitter>& emitter) { emitter->ResetEmitter(); },
          .onDestroy = [](std::shared_ptr<AudioEmitter>& emitter) {
            if (auto* object = emitter->GetGameObject()) Engine::Destroy(object);
          },
          .collectionCheck = true,
          .defaultCapacity = 10,
          .maxSize = 10000});

  // The handlers hold the manager weakly, so a channel that outlives it neither keeps it alive nor
  // calls into a dead object.
  Engine::WeakGuard guard(this);
  for (const auto& channel : _eventChannels) {
    if (!channel) continue;
    Subscription subscription{channel, 0, 0, 0, 0};
    subscription.start = channel->onAudioStartRequest.Add([guard](AudioClipGroupPtr d, AudioMixerGroupPtr g, std::int32_t s) {
      if (auto self = guard.Lock()) self->OnStartRequest(std::move(d), std::move(g), s);
    });
    subscription.stop = channel->onAudioStopRequest.Add([guard](AudioClipGroupPtr d, std::int32_t s) {
      if (auto self = guard.Lock()) self->OnStopRequest(std::move(d), s);
    });
    subscription.finish = channel->onAudioFinishRequest.Add([guard](AudioClipGroupPtr d, std::int32_t s) {
      if (auto self = guard.Lock()) self->OnFinishRequest(std::move(d), s);
    });
    subscription.volume = channel->onVolumeChangeRequest.Add([guard](AudioMixerGroupPtr g, float v) {
      if (auto self = guard.Lock()) self->OnVolumeChangeRequest(std::move(g), v);
    });
    _subscriptions.push_back(subscription);
  }

  // Read before the stored level is applied, because DisableAudio(false) returns to it. With the
  // mixer at 0 dB and −80 stored, this keeps 0 and the mixer then goes to −80; read later, it
  // would keep −80 and switching on would stay silent.
  _initialDenormalizedMasterVolume = MasterVolume();
  if (!Engine::PlayerPrefs::TryGetFloat(kMasterVolumeKey)) SetDesiredMasterVolume(_initialDenormalizedMasterVolume);
  SetMasterVolume(GetDesiredMasterVolume());
}

void AudioManager::OnDestroy() {
  Core::PersistentSceneSingleton<AudioManager>::OnDestroy();
  for (const auto& subscription : _subscriptions) {
    auto channel = subscription.channel.lock();
    if (!channel) continue;
    channel->onAudioStartRequest.Remove(subscription.start);
    channel->onAudioStopRequest.Remove(subscription.stop);
    channel->onAudioFinishRequest.Remove(subscription.finish);
    channel->onVolumeChangeRequest.Remove(subscription.volume);
  }
  _subscriptions.clear();
  // Null if Awake returned early.
  if (_emitterPool) _emitterPool->Clear();
}

// Emitters live under the manager's own object. A template may lack the emitter or the source;
// whichever is missing is added.
std::shared_ptr<AudioEmitter> AudioManager::CreateEmitter() {
  std::shared_ptr<Engine::GameObject> object;
  if (_emitterTemplate) {
    object = Engine::Instantiate(*_emitterTemplate, GetGameObject());
  } else {
    object = Engine::GameObject::Create("AudioEmitter", GetGameObject());
  }
  auto emitter = object->GetComponent<AudioEmitter>();
  if (!emitter) emitter = object->AddComponent<AudioEmitter>();
  if (!object->GetComponent<Engine::AudioSource>()) object->AddComponent<Engine::AudioSource>();
  return emitter;
}

void AudioManager::OnStartRequest(AudioClipGroupPtr definition, AudioMixerGroupPtr audioMixerGroup, std::int32_t sender) {
  Key key{definition, sender};
  if (auto playing = _dequeuedEmitters.find(key); playing != _dequeuedEmitters.end()) {
    auto emitter = playing->second;
    // Erased before the stop, because StopPlaying raises the finished event at once and
    // OnAudioFinished would erase the same entry, leaving this iterator invalid.
    _dequeuedEmitters.erase(playing);
    emitter->StopPlaying();  // its finished report returns it to the pool
  }
  auto emitter = _emitterPool->Get();
  Engine::WeakGuard guard(this);
  // Added before Play, so the end of the sound cannot be missed and ReturnToPool recognises the
  // emitter if Play throws.
  _finishTokens[emitter.get()] = emitter->onAudioFinished.Add(
      [guard](AudioClipGroupPtr d, std::shared_ptr<AudioEmitter> e, std::int32_t s) {
        if (auto self = guard.Lock()) self->OnAudioFinished(std::move(d), std::move(e), s);
      });
  try {
    emitter->Play(definition, std::move(audioMixerGroup), sender);
  } catch (...) {
    ReturnToPool(emitter);  // a group that cannot play loses no emitter
    throw;
  }
  // Filed only once Play has succeeded, so a failed start leaves no entry for stop or finish to
  // find.
  _dequeuedEmitters[key] = emitter;
}

void AudioManager::OnStopRequest(AudioClipGroupPtr definition, std::int32_t sender) {
  if (auto playing = _dequeuedEmitters.find({definition, sender}); playing != _dequeuedEmitters.end()) {
    // A copy, since the stop erases the map entry while the emitter is still running its own
    // method.
    auto emitter = playing->second;
    emitter->StopPlaying();
  }
}

void AudioManager::OnFinishRequest(AudioClipGroupPtr definition, std::int32_t sender) {
  if (auto playing = _dequeuedEmitters.find({definition, sender}); playing != _dequeuedEmitters.end()) {
    // The entry stays until the clip ends by itself, so a stop can still cut it short.
    playing->second->FinishPlaying();
  }
}

void AudioManager::OnAudioFinished(AudioClipGroupPtr definition, std::shared_ptr<AudioEmitter> emitter, std::int32_t sender) {
  ReturnToPool(emitter);
  auto playing = _dequeuedEmitters.find({definition, sender});
  // Erases only the entry that holds this very emitter; another one filed under the same pair
  // stays.
  if (playing != _dequeuedEmitters.end() && playing->second == emitter) _dequeuedEmitters.erase(playing);
}

void AudioManager::ReturnToPool(const std::shared_ptr<AudioEmitter>& emitter) {
  auto token = _finishTokens.find(emitter.get());
  if (token == _finishTokens.end()) return;  // not lent out: never returned twice
  emitter->onAudioFinished.Remove(token->second);
  _finishTokens.erase(token);
  auto returned = emitter;
  _emitterPool->Release(returned);
}

void AudioManager::OnVolumeChangeRequest(AudioMixerGroupPtr audioMixerGroup, float volume) {
  if (!audioMixerGroup) return;
  auto mixer = audioMixerGroup->audioMixer();
  if (!mixer) return;
  // Below 0 mutes and above 1 is capped: 0.5 gives −30 dB, 0.8 gives 0 dB, 1.5 gives +20 dB. The
  // parameter is set on the mixer, so groups of one mixer share it.
  mixer->SetFloat(kVolumeParameter, volume < 0 ? kMutedVolume : DeNormalizeVolume(std::min(volume, 1.0f)));
}

std::shared_ptr<AudioEmitter> AudioManager::PlayingEmitter(const AudioClipGroupPtr& definition, std::int32_t sender) const {
  auto found = _dequeuedEmitters.find({definition, sender});
  return found == _dequeuedEmitters.end() ? nullptr : found->second;
}

int AudioManager::PooledCount() const { return _emitterPool ? _emitterPool->countInactive() : 0; }

float AudioManager::MasterVolume() const {
  // Stays 0 dB without a master mixer.
  float value = 0;
  if (_masterMixer) _masterMixer->GetFloat(kMasterVolumeParameter, value);
  return value;
}

void AudioManager::SetMasterVolume(float decibels) {
  if (_masterMixer) _masterMixer->SetFloat(kMasterVolumeParameter, decibels);
}

void AudioManager::SetDesiredMasterVolume(float volume) { Engine::PlayerPrefs::SetFloat(kMasterVolumeKey, volume); }

float AudioManager::GetDesiredMasterVolume() { return Engine::PlayerPrefs::GetFloat(kMasterVolumeKey, 0); }

// Switching on returns to the level found at wake-up, not to the one in force before switching
// off. Both levels are stored, so the next Awake applies them.
void AudioManager::DisableAudio(bool isMuted) {
  float volume = isMuted ? kMutedVolume : _initialDenormalizedMasterVolume;
  SetMasterVolume(volume);
  SetDesiredMasterVolume(volume);
}

// Pair each call with UnmuteAudio: the level recorded here is the one restored, so a second call
// in a row would record −80.
void AudioManager::MuteAudio() {
  _volumeBeforeMute = MasterVolume();
  SetMasterVolume(kMutedVolume);
}

void AudioManager::UnmuteAudio() { SetMasterVolume(_volumeBeforeMute); }

}  // namespace Orvex::Services
