#pragma once
// Designers' sounds: clip definitions, clip groups (random or sequential pick, one-shot or
// looping), and the channels through which screens request them. A channel raises its requests to
// whoever subscribed (the audio manager); with no subscriber a request is lost without error.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace Orvex::Services {

struct AudioClipDefinition {
  std::shared_ptr<Engine::AudioClip> audioClip;
  float volume = 1;      // 0..1
  float startDelay = 0;  // seconds
  bool shouldFade = false;
  float fadeInDuration = 0;
  float fadeOutDuration = 0;
  Engine::Ease fadeEasing = Engine::Ease::Linear;
};

enum class AudioClipDecideMode { Random = 0, Sequential = 1 };

class AudioClipGroupDefinition : public Engine::Object {
 public:
  AudioClipGroupDefinition() = default;
  explicit AudioClipGroupDefinition(std::string name) : Engine::Object(std::move(name)) {}

  std::vector<AudioClipDefinition> clips;
  AudioClipDecideMode decideMode = AudioClipDecideMode::Random;
  bool isOneShot = false;
  bool loops = false;
};

using AudioClipGroupPtr = std::shared_ptr<AudioClipGroupDefinition>;
using AudioMixerGroupPtr = std::shared_ptr<Engine::AudioMixerGroup>;

class AudioEventChannelListener : public Engine::Object {
 public:
  void RaisePlayEvent(const AudioClipGroupPtr& definition, std::int32_t sender) {
    onAudioStartRequest.Raise(definition, audioMixerGroup, sender);
  }
  void RaiseStopEvent(const AudioClipGroupPtr& definition, std::int32_t sender) { onAudioStopRequest.Raise(definition, sender); }
  void RaiseFinishEvent(const AudioClipGroupPtr& definition, std::int32_t sender) {
    onAudioFinishRequest.Raise(definition, sender);
  }
  void RaiseVolumeChangedEvent(float volume) { onVolumeChangeRequest.Raise(audioMixerGroup, volume); }

  AudioMixerGroupPtr audioMixerGroup;
  Engine::Event<AudioClipGroupPtr, AudioMixerGroupPtr, std::int32_t> onAudioStartRequest;
  Engine::Event<AudioClipGroupPtr, std::int32_t> onAudioStopRequest;
  Engine::Event<AudioClipGroupPtr, std::int32_t> onAudioFinishRequest;
  Engine::Event<AudioMixerGroupPtr, float> onVolumeChangeRequest;
};

}  // namespace Orvex::Services
