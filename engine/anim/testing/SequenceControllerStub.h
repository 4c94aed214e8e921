#pragma once
// An animation-sequence controller for tests whose only interest is the sequences it generates:
// playback does nothing. Override GenerateSequence (or a playback call) to record what a test watches.
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tweening.h"

namespace Engine::Testing {

class SequenceControllerStub : public IAnimationSequenceController {
 public:
  Sequence GenerateSequence() override { return Tweening::Sequence(); }
  void Play(TweenCallback = {}) override {}
  void PlayForward(bool = true, TweenCallback = {}) override {}
  void PlayBackwards(bool = true, TweenCallback = {}) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override {}
  void Kill(bool = false) override {}
  bool IsPlaying() const override { return false; }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Sequence PlayingSequence() const override { return {}; }
};

}  // namespace Engine::Testing
