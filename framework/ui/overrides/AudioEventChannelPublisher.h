#pragma once
// A screen's sound: requests its clip group on its audio channel, with its scene object's identity
// number as the sender (so one publisher's requests address one playing emitter). Play requests
// may be thinned: `Chance` plays when a draw in [0, 1.0001) is at most the chance; `Interval`
// drops n requests and plays the (n + 1)-th, then again every (n + 1)-th. With `_playOnStart` it
// requests once when it starts. Audio overrides read and replace `definition` when they wake.
#include <cstdint>
#include <memory>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/services/audio/AudioDefinitions.h"

namespace Orvex::UI {

using AudioClipGroupDefinition = Services::AudioClipGroupDefinition;

class AudioEventChannelPublisher : public Engine::Component {
 public:
  enum class PlayMode { Always = 0, Chance = 1, Interval = 2 };

  void RaisePlayEvent() {
    if (!_channel || !ShouldPlay()) return;
    _channel->RaisePlayEvent(definition, Sender());
  }
  void RaiseFinishEvent() {
    if (_channel) _channel->RaiseFinishEvent(definition, Sender());
  }
  void RaiseStopEvent() {
    if (_channel) _channel->RaiseStopEvent(definition, Sender());
  }
  void RaiseVolumeChangeEvent(float volume) {
    if (_channel) _channel->RaiseVolumeChangedEvent(volume);
  }

  // Editor data.
  std::shared_ptr<AudioClipGroupDefinition> definition;
  std::shared_ptr<Services::AudioEventChannelListener> _channel;
  bool _playOnStart = false;
  PlayMode _playMode = PlayMode::Always;
  float _playChance = 1;
  int _interval = 0;
  int _currentInterval = 0;

 protected:
  void Start() override {
    if (_playOnStart) RaisePlayEvent();
  }

 private:
  std::int32_t Sender() const {
    auto* object = GetGameObject();
    return object ? object->GetInstanceID() : GetInstanceID();
  }
  bool ShouldPlay() {
    switch (_playMode) {
      case PlayMode::Chance:
        return std::uniform_real_distribution<float>(0.0f, 1.0001f)(_random) <= _playChance;
      case PlayMode::Interval:
        if (_currentInterval < _interval) {
          ++_currentInterval;
          return false;
        }
        _currentInterval = 0;
        return true;
      case PlayMode::Always:
        break;
    }
    return true;
  }

  std::mt19937 _random{std::random_device{}()};
};

}  // namespace Orvex::UI
