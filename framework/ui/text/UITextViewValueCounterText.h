#pragma once
// Makes the number a text view shows count from a start value to its target: the number the text
// itself holds (whatever a binding last wrote) or an explicit end value. While counting the text
// shows the running value in `_outputFormat` (culture-independent); when the count ends, is
// stopped or cannot run, the text shows the exact target text again.
//
//   auto counter = object->AddComponent<UITextViewValueCounterText>();
//   counter->_playOnValueChanged = true;     // every write by someone else counts to the new value
//   text->SetText("1,250");
//
// Hooks: Awake fetches the text view, caches its text as target and plays when `_playOnAwake`.
// While enabled it follows the global text-changed notification (after each regeneration; its own
// writes are recognised and never restart it) and, once per enable, the first "canvases will
// render" (plays when `_playOnEnable` and not `_playOnAwake`). The count is linked to the object.
// Main thread only.
#include <optional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tweener.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/text/NumberStyles.h"

namespace Orvex::UI {

class UITextViewValueCounterText : public Engine::Component {
 public:
  void Play();
  // Kills the count without completing it, shows the target text, raises onStop.
  void Stop();
  void TogglePause(bool shouldPause);
  void SetStartValue(double value) { _startValue = value; }
  void SetEndValue(std::optional<double> value);
  void SetMinimumValue(std::optional<double> value);
  void SetMaximumValue(std::optional<double> value);
  void SetClampRange(std::optional<double> min, std::optional<double> max);
  // A prepared, unstarted (paused) count for a timeline to drive, or an empty handle.
  Engine::Tween CreateTweenForTimeline(float duration);
  void RestoreCachedTargetDisplay();

  UITextView* textView() const { return textView_.get(); }
  void SetTextView(UITextView* view) { textView_ = view; }
  const Engine::Tween& tween() const noexcept { return tween_; }
  Engine::Event<>& onPlay() { return onPlay_; }
  Engine::Event<>& onStop() { return onStop_; }
  Engine::Event<float>& onPause() { return onPause_; }
  Engine::Event<float>& onResume() { return onResume_; }

  // Editor data.
  double _startValue = 0;
  bool _useExplicitEndValue = false;
  double _endValue = 0;
  bool _playOnAwake = false;
  bool _playOnEnable = false;
  bool _playOnValueChanged = false;
  bool _stopOnDisable = false;
  NumberStyles _numberStyles = static_cast<NumberStyles>(103);
  std::string _outputFormat = "0";
  float _duration = 1;
  Engine::AnimationCurve _curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool _clampLowerDuringAnimation = true;
  bool _useExplicitMinimumValue = false;
  double _minimumValue = 0;
  bool _clampUpperDuringAnimation = true;
  bool _useExplicitMaximumValue = false;
  double _maximumValue = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Target {
    std::string text;
    double value = 0;
  };
  bool Alive() const { return textView_.get() != nullptr; }
  void EnsureTextViewReference();
  void CacheCurrentTargetText();
  void StartTextTracking();
  void StopTextTracking();
  void HandleOnTextChanged(Engine::TextGraphic* text);
  void HandleOnWillRenderCanvases();
  std::optional<std::string> TryGetTargetText() const;
  std::optional<std::string> TryFormatValue(double value) const;
  void WriteFormattedDisplayValue(double value);
  void UpdateDisplayedValue(double value);
  double ClampBetweenTargets(double value, double start, double target) const;
  void SetDisplayedText(const std::string& text);
  void RefreshRenderedText();
  std::optional<Target> TryPreparePlay();
  std::optional<Target> TryResolveTargetState(bool useExplicitEndValue, double explicitEndValue) const;
  void CacheTargetState(const Target& target);
  Engine::Tweener<double> CreateTween(float duration);
  void KillTween();

  Engine::ComponentRef<UITextView> textView_;
  double _cachedTargetValue = 0;
  double _cachedStartValue = 0;
  std::string _cachedTargetText;
  std::string _lastDisplayedText;
  std::string _targetText;
  bool _hasCachedTargetValue = false;
  bool _isWritingTextInternally = false;
  double runningValue_ = 0;
  Engine::Tween tween_;
  Engine::Event<> onPlay_, onStop_;
  Engine::Event<float> onPause_, onResume_;
  std::optional<Engine::Event<Engine::TextGraphic*>::Token> textChangedToken_;
  std::optional<Engine::Event<>::Token> willRenderToken_;
};

}  // namespace Orvex::UI
