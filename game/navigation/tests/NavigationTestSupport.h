#pragma once
// Shared pieces of the shell-furniture tests: an animation-sequence controller whose playback is
// one real tween of a value over a set duration, screens with definitions, and the tier ladder.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::Startup::Testing {

inline std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Playback tweens `*value` to `target` over `duration` seconds; generated sequences are one
// interval of that length.
class ValueSequenceController final : public Engine::IAnimationSequenceController {
 public:
  ValueSequenceController(std::shared_ptr<float> value, float target, float duration)
      : _value(std::move(value)), _target(target), _duration(duration) {}
  // Counts the starts made through Play, including those from PlayForward; Resume and
  // GenerateSequence leave it alone.
  int plays = 0;

  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(_duration);
    // Handed out paused, so the caller decides when it runs. It only takes up time and never
    // touches the value.
    sequence.Pause();
    return sequence;
  }
  void Play(Engine::TweenCallback onComplete = {}) override {
    ++plays;
    // A new start drops the running playback without completing it, so two tweens never write the
    // same value at once.
    _playback.Kill(false);
    // The tween holds the value weakly and does not capture the controller, so it can outlive
    // both: reads then give 0 and writes do nothing.
    std::weak_ptr<float> weak = _value;
    auto tween = Engine::Tweening::To<float>([weak] { auto v = weak.lock(); return v ? *v : 0.0f; },
                                             [weak](float x) { if (auto v = weak.lock()) *v = x; }, _target, _duration);
    tween.SetEase(Engine::Ease::Linear);
    _playback = Engine::Tweening::Sequence();
    _playback.Append(tween);
    if (onComplete) _playback.OnComplete(std::move(onComplete));
    _playback.Play();
  }
  void PlayForward(bool = true, Engine::TweenCallback onComplete = {}) override { Play(std::move(onComplete)); }
  // Does nothing and drops its callback, so a test cannot wait for a backwards run to end.
  void PlayBackwards(bool = true, Engine::TweenCallback = {}) override {}
  void Pause() override { _playback.Pause(); }
  void Resume() override { _playback.Play(); }
  void Complete() override { _playback.Complete(); }
  void Kill(bool complete = false) override { _playback.Kill(complete); }
  bool IsPlaying() const override { return _playback.IsActive() && _playback.IsPlaying(); }
  float GetProgress() const override { return 0; }
  void SetProgress(float) override {}
  Engine::Sequence PlayingSequence() const override { return _playback; }

 private:
  std::shared_ptr<float> _value;
  float _target;
  float _duration;
  Engine::Sequence _playback;
};

// A screen with a standard definition.
class Screen : public Orvex::Presentation::UIViewController {
 public:
  // baseDefinition returns this same object, so flags set on it after the screen is made are seen
  // by whoever asks later.
  std::shared_ptr<Orvex::Presentation::ViewControllerDefinition> definition =
      std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  std::shared_ptr<Orvex::Presentation::UIViewControllerDefinition> baseDefinition() const override { return definition; }
};

template <class TScreen = Screen>
std::shared_ptr<TScreen> MakeScreen(const std::string& name) {
  auto object = Ui(name);
  auto screen = object->AddComponent<TScreen>();
  // Canvas and group sit on the screen's own object and are handed over directly, so rootCanvas is
  // set as soon as this returns.
  screen->Supply(object->AddComponent<Engine::Canvas>(), object->AddComponent<Engine::CanvasGroup>());
  return screen;
}

// Levels 1 (top) to `count`, 100 points each, the top open-ended; the points land in `level`.
inline void Ladder(Orvex::Content::ITier& tier, std::int32_t count, std::int32_t level) {
  Orvex::Content::TierViewModelList tiers;
  for (std::int32_t l = 1; l <= count; ++l) {
    auto model = std::make_shared<Orvex::Content::TierViewModel>();
    model->id = 100 + l;
    model->level = l;
    // With count 14, level 12 spans 200 to 300 points and level 1 starts at 1300.
    model->minPoints = (count - l) * 100;
    model->maxPoints = l == 1 ? 2147483647 : (count - l + 1) * 100;
    tiers.push_back(model);
  }
  // One point above the level's minimum puts the total clearly inside it: level 12 of 14 gives
  // 201.
  tier.SetTiers(tiers, (count - level) * 100 + 1);
}

}  // namespace VNT::Startup::Testing
