/*
 * Lets an animation sequence drive the audio channels. When the sequence is built, the step wraps
 * each non-null action in a callback; when a callback fires, the action reads its fields and
 * raises the request on its channel, or does nothing without one. A stop or finish reaches a
 * started sound only if it carries the same clip group and sender.
 */
#pragma once
// Sound requests as steps of an animation: each action raises one request on its channel, and the
// audio step runs all its actions together at its delay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceStep.h"
#include "framework/services/audio/AudioDefinitions.h"

namespace Orvex::Services {

class AudioActionBase {
 public:
  virtual ~AudioActionBase() = default;
  virtual void HandleAudioAction() = 0;
  // Half of the key that identifies a playing sound; −1 is the emitter's idle mark, so use another
  // value.
  std::int32_t sender = 0;
};

class AudioPlayActionBase : public AudioActionBase {
 public:
  AudioClipGroupPtr definition;
  std::shared_ptr<AudioEventChannelListener> channel;
};

class AudioStartAction : public AudioPlayActionBase {
 public:
  void HandleAudioAction() override {
    if (channel) channel->RaisePlayEvent(definition, sender);
  }
};

class AudioStopAction : public AudioPlayActionBase {
 public:
  void HandleAudioAction() override {
    if (channel) channel->RaiseStopEvent(definition, sender);
  }
};

class AudioFinishAction : public AudioPlayActionBase {
 public:
  void HandleAudioAction() override {
    if (channel) channel->RaiseFinishEvent(definition, sender);
  }
};

class AudioChannelVolumeAction : public AudioActionBase {
 public:
  void HandleAudioAction() override {
    if (channel) channel->RaiseVolumeChangedEvent(volume);
  }
  float volume = 1;
  std::shared_ptr<AudioEventChannelListener> channel;
};

class AudioAnimationStep : public Engine::AnimationSequenceStep {
 public:
  void AddTweenToSequence(Engine::Sequence& sequence) override {
    std::vector<Engine::TweenCallback> callbacks;
    for (const auto& action : _actions) {
      // The callback holds its own share of the action, so a built sequence keeps it alive even if
      // _actions changes.
      if (action) callbacks.push_back([action] { action->HandleAudioAction(); });
    }
    PlaceCallbacks(sequence, callbacks);
  }
  void ResetToInitialState() override {}
  std::string DisplayName() const override { return "Audio Animation Step"; }

  std::vector<std::shared_ptr<AudioActionBase>> _actions;
};

}  // namespace Orvex::Services
