#include "framework/ui/text/UITextViewValueCounterText.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "framework/core/text/FloatExtensions.h"

namespace Orvex::UI {
namespace {
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
std::string General(double value) { return Engine::FormatNumber(value, "R", Engine::Culture::Invariant()); }
}  // namespace

void UITextViewValueCounterText::Awake() {
  EnsureTextViewReference();
  CacheCurrentTargetText();
  if (_playOnAwake && Engine::Application::isPlaying()) Play();
}

void UITextViewValueCounterText::OnEnable() { StartTextTracking(); }

void UITextViewValueCounterText::OnDisable() { StopTextTracking(); }

void UITextViewValueCounterText::OnDestroy() {
  if (textChangedToken_) Engine::TextGraphic::textChanged().Remove(*textChangedToken_);
  if (willRenderToken_) Engine::Canvas::willRenderCanvases().Remove(*willRenderToken_);
  textChangedToken_.reset();
  willRenderToken_.reset();
}

void UITextViewValueCounterText::EnsureTextViewReference() {
  if (textView_.get() != nullptr) return;
  if (auto* object = GetGameObject()) textView_ = object->GetComponent<UITextView>().get();
}

void UITextViewValueCounterText::CacheCurrentTargetText() {
  const std::string current = textView_ ? textView_->text() : std::string();
  if (!_hasCachedTargetValue || current != _lastDisplayedText) _targetText = current;
}

void UITextViewValueCounterText::StartTextTracking() {
  if (Engine::Application::isBatchMode()) return;
  CacheCurrentTargetText();
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  if (!textChangedToken_)
    textChangedToken_ = Engine::TextGraphic::textChanged().Add([this, weak](Engine::TextGraphic* text) {
      if (weak.lock()) HandleOnTextChanged(text);
    });
  if (!willRenderToken_)
    willRenderToken_ = Engine::Canvas::willRenderCanvases().Add([this, weak] {
      if (weak.lock()) HandleOnWillRenderCanvases();
    });
}

void UITextViewValueCounterText::StopTextTracking() {
  if (!Engine::Application::isBatchMode()) {
    if (textChangedToken_) Engine::TextGraphic::textChanged().Remove(*textChangedToken_);
    if (willRenderToken_) Engine::Canvas::willRenderCanvases().Remove(*willRenderToken_);
    textChangedToken_.reset();
    willRenderToken_.reset();
  }
  if (_stopOnDisable) Stop();
}

void UITextViewValueCounterText::HandleOnTextChanged(Engine::TextGraphic* text) {
  if (text == nullptr || text != static_cast<Engine::TextGraphic*>(textView_.get())) return;
  if (_isWritingTextInternally) return;
  if (text->text() == _lastDisplayedText) return;
  _targetText = text->text();
  if (_playOnValueChanged && !_useExplicitEndValue && Engine::Application::isPlaying()) Play();
}

void UITextViewValueCounterText::HandleOnWillRenderCanvases() {
  if (willRenderToken_) Engine::Canvas::willRenderCanvases().Remove(*willRenderToken_);
  willRenderToken_.reset();
  if (_playOnEnable && !_playOnAwake && Engine::Application::isPlaying()) Play();
}

std::optional<std::string> UITextViewValueCounterText::TryGetTargetText() const {
  std::string text = !IsBlank(_targetText) ? _targetText : (textView_ ? textView_->text() : std::string());
  if (IsBlank(text)) return std::nullopt;
  return text;
}

std::optional<std::string> UITextViewValueCounterText::TryFormatValue(double value) const {
  if (_outputFormat.empty()) return General(value);
  try {
    return Engine::FormatNumber(value, _outputFormat, Engine::Culture::Invariant());
  } catch (const Engine::FormatException&) {
    // A malformed pattern is designer data: the caller falls back to the general form.
    return std::nullopt;
  }
}

void UITextViewValueCounterText::WriteFormattedDisplayValue(double value) {
  auto text = TryFormatValue(value);
  SetDisplayedText(text ? *text : General(value));
}

void UITextViewValueCounterText::UpdateDisplayedValue(double value) {
  if (!Alive()) return;
  if (_hasCachedTargetValue) value = ClampBetweenTargets(value, _cachedStartValue, _cachedTargetValue);
  WriteFormattedDisplayValue(value);
}

double UITextViewValueCounterText::ClampBetweenTargets(double v, double start, double target) const {
  if (!_clampLowerDuringAnimation && !_clampUpperDuringAnimation) return v;
  const double lower = _useExplicitMinimumValue ? _minimumValue : std::min(start, target);
  const double upper = _useExplicitMaximumValue ? _maximumValue : std::max(start, target);
  if (_clampLowerDuringAnimation) v = std::max(v, std::min(lower, upper));
  if (_clampUpperDuringAnimation) v = std::min(v, std::max(lower, upper));
  return v;
}

void UITextViewValueCounterText::SetDisplayedText(const std::string& text) {
  if (!Alive()) return;
  struct Flag {
    bool& flag;
    ~Flag() { flag = false; }
  } guard{_isWritingTextInternally};
  _isWritingTextInternally = true;
  textView_->SetText(text);
  _lastDisplayedText = text;
}

void UITextViewValueCounterText::RestoreCachedTargetDisplay() {
  if (!_hasCachedTargetValue || !Alive()) return;
  SetDisplayedText(_cachedTargetText);
  RefreshRenderedText();
}

void UITextViewValueCounterText::RefreshRenderedText() {
  EnsureTextViewReference();
  if (!Alive()) return;
  {
    struct Flag {
      bool& flag;
      ~Flag() { flag = false; }
    } guard{_isWritingTextInternally};
    _isWritingTextInternally = true;
    textView_->ForceMeshUpdate();
  }
  Engine::Canvas::ForceUpdateCanvases();
}

std::optional<UITextViewValueCounterText::Target> UITextViewValueCounterText::TryResolveTargetState(
    bool useExplicitEndValue, double explicitEndValue) const {
  if (!Alive()) return std::nullopt;
  if (useExplicitEndValue) {
    auto text = TryFormatValue(explicitEndValue);
    if (!text) return std::nullopt;
    return Target{.text = *text, .value = explicitEndValue};
  }
  auto text = TryGetTargetText();
  if (!text) return std::nullopt;
  auto value = TryParseNumber(*text, _numberStyles);
  if (!value || !TryFormatValue(*value)) return std::nullopt;
  return Target{.text = *text, .value = *value};
}

std::optional<UITextViewValueCounterText::Target> UITextViewValueCounterText::TryPreparePlay() {
  EnsureTextViewReference();
  if (!Alive()) return std::nullopt;
  auto target = TryResolveTargetState(_useExplicitEndValue, _endValue);
  if (target) CacheTargetState(*target);
  return target;
}

void UITextViewValueCounterText::CacheTargetState(const Target& target) {
  _cachedTargetText = target.text;
  _cachedTargetValue = target.value;
  _cachedStartValue = _startValue;
  _hasCachedTargetValue = true;
}

Engine::Tweener<double> UITextViewValueCounterText::CreateTween(float duration) {
  runningValue_ = _startValue;
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  auto tween = Engine::Tweening::To<double>(
      [this] { return runningValue_; },
      [this, weak](double v) {
        if (!weak.lock()) return;
        runningValue_ = v;
        UpdateDisplayedValue(v);
      },
      _cachedTargetValue, duration);
  tween.SetEase(_curve);
  if (auto object = GameObjectPtr()) tween.SetLink(*object);
  return tween;
}

void UITextViewValueCounterText::KillTween() {
  if (!tween_) return;
  auto running = tween_;
  tween_ = Engine::Tween();
  running.Kill();
}

void UITextViewValueCounterText::Play() {
  KillTween();
  if (!TryPreparePlay()) return;
  UpdateDisplayedValue(_startValue);
  if (_duration <= 0 || Core::Extensions::DoubleExtensions::Approximately(_startValue, _cachedTargetValue)) {
    RestoreCachedTargetDisplay();
    return;
  }
  auto tween = CreateTween(_duration);
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  Engine::Tween handle = tween;
  tween.OnComplete([this, weak, handle] {
    if (!weak.lock()) return;
    if (Alive()) RestoreCachedTargetDisplay();
    if (tween_ == handle) tween_ = Engine::Tween();
  });
  tween.OnKill([this, weak, handle] {
    if (weak.lock() && tween_ == handle) tween_ = Engine::Tween();
  });
  tween_ = handle;
  onPlay_.Raise();
}

void UITextViewValueCounterText::Stop() {
  KillTween();
  RestoreCachedTargetDisplay();
  onStop_.Raise();
}

void UITextViewValueCounterText::TogglePause(bool shouldPause) {
  if (!tween_ || !tween_.IsActive()) return;
  if (shouldPause) {
    tween_.Pause();
    onPause_.Raise(tween_.Elapsed());
  } else {
    tween_.Play();
    onResume_.Raise(tween_.Elapsed());
  }
}

void UITextViewValueCounterText::SetEndValue(std::optional<double> value) {
  if (value) _endValue = *value;
  _useExplicitEndValue = value.has_value();
}
void UITextViewValueCounterText::SetMinimumValue(std::optional<double> value) {
  if (value) _minimumValue = *value;
  _useExplicitMinimumValue = value.has_value();
}
void UITextViewValueCounterText::SetMaximumValue(std::optional<double> value) {
  if (value) _maximumValue = *value;
  _useExplicitMaximumValue = value.has_value();
}
void UITextViewValueCounterText::SetClampRange(std::optional<double> min, std::optional<double> max) {
  SetMinimumValue(min);
  SetMaximumValue(max);
}

Engine::Tween UITextViewValueCounterText::CreateTweenForTimeline(float duration) {
  if (!TryPreparePlay()) return {};
  UpdateDisplayedValue(_startValue);
  if (duration <= 0 || Core::Extensions::DoubleExtensions::Approximately(_startValue, _cachedTargetValue)) {
    RestoreCachedTargetDisplay();
    return {};
  }
  auto tween = CreateTween(duration);
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  tween.OnComplete([this, weak] {
    if (weak.lock() && Alive()) RestoreCachedTargetDisplay();
  });
  tween.Pause();
  return tween;
}

}  // namespace Orvex::UI
