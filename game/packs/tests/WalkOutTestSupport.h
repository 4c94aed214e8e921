#pragma once
// The plain walk-out's sequences for tests: each plays until the test ends it (End, as its own end
// would) or the view completes it, and writes what happens to it into a shared log.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tweening.h"

namespace VNT::Packs::Testing {

class ManualSequence final : public Engine::IAnimationSequenceController {
 public:
  ManualSequence(std::shared_ptr<std::vector<std::string>> log, std::string name) : _log(std::move(log)), _name(std::move(name)) {}

  // The sequence reaches its end by itself.
  void End() { Finish("ends"); }

  Engine::Sequence GenerateSequence() override { return Engine::Tweening::Sequence(); }
  void Play(Engine::TweenCallback onComplete = {}) override {
    _playing = true;
    _completion = std::move(onComplete);
    _log->push_back(_name + " plays");
  }
  void PlayForward(bool = true, Engine::TweenCallback onComplete = {}) override { Play(std::move(onComplete)); }
  void PlayBackwards(bool = true, Engine::TweenCallback = {}) override {}
  void Pause() override {}
  void Resume() override {}
  void Complete() override { Finish("completed"); }
  void Kill(bool complete = false) override {
    if (complete) Finish("completed");
    _playing = false;
  }
  bool IsPlaying() const override { return _playing; }
  float GetProgress() const override { return _playing ? 0.5f : 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return {}; }

 private:
  void Finish(const char* how) {
    if (!_playing) return;
    _playing = false;
    _log->push_back(_name + " " + how);
    auto completion = std::move(_completion);
    _completion = nullptr;
    if (completion) completion();
  }

  std::shared_ptr<std::vector<std::string>> _log;
  std::string _name;
  bool _playing = false;
  Engine::TweenCallback _completion;
};

}  // namespace VNT::Packs::Testing
