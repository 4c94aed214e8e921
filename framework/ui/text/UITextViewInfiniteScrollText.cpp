#include "framework/ui/text/UITextViewInfiniteScrollText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"

namespace Orvex::UI {

void UITextViewInfiniteScrollText::OnEnable() {
  UITextViewCharacterUpdater::OnEnable();
  if (Engine::Application::isBatchMode()) return;
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  if (!textUpdatedToken_)
    textUpdatedToken_ = onTextUpdated.Add([this] {
      if (_enableAutoPlay && Engine::Application::isPlaying()) Play();
    });
  if (!willRenderToken_)
    willRenderToken_ = Engine::Canvas::willRenderCanvases().Add([this, weak] {
      if (!weak.lock()) return;
      DropRenderHandler();
      if (_enableAutoPlay && Engine::Application::isPlaying()) Play();
    });
}

void UITextViewInfiniteScrollText::OnDisable() {
  UITextViewCharacterUpdater::OnDisable();
  if (Engine::Application::isBatchMode()) return;
  if (textUpdatedToken_) onTextUpdated.Remove(*textUpdatedToken_);
  textUpdatedToken_.reset();
  DropRenderHandler();
  onPlay_.Clear();
  if (Engine::Application::isPlaying()) Stop();
}

void UITextViewInfiniteScrollText::OnDestroy() {
  DropRenderHandler();
  UITextViewCharacterUpdater::OnDestroy();
}

void UITextViewInfiniteScrollText::DropRenderHandler() {
  if (willRenderToken_) Engine::Canvas::willRenderCanvases().Remove(*willRenderToken_);
  willRenderToken_.reset();
}

void UITextViewInfiniteScrollText::WriteText(const std::string& text) {
  _cachedText = text;  // the component's own write is no text change
  textView->SetText(text);
  textView->ForceMeshUpdate();
}

void UITextViewInfiniteScrollText::Play() {
  if (textView.get() == nullptr || _isConfiguring) return;
  Stop();
  Configure();
  if (_repeatDistance <= 0) return;
  _scrollOffset = 0;
  _offsetDifferential = 0;
  _isFirstUpdate = true;
  _framesSinceLastMeshUpdate = 0;
  isPlaying_ = true;
  onPlay_.Raise();
}

void UITextViewInfiniteScrollText::Stop() {
  isPlaying_ = false;
  _scrollOffset = 0;
  _offsetDifferential = 0;
  if (!_baseText.empty() && textView.get() != nullptr) WriteText(_baseText);
  if (!Engine::Application::isPlaying()) _baseText.clear();
}

void UITextViewInfiniteScrollText::TogglePause(bool shouldPause) {
  if (isPlaying_) isPaused_ = shouldPause;
}

void UITextViewInfiniteScrollText::SetBaseText(std::string text) {
  if (textView.get() == nullptr) return;
  _baseText = std::move(text);
  textView->SetText(_baseText);
  if (_enableAutoPlay) Play();
}

void UITextViewInfiniteScrollText::Configure() {
  _isConfiguring = true;
  CaptureBaseText();
  MeasureTextDimensions();
  if (_baseTextWidth <= 0) {
    UpdateViewportWithoutText();
  } else {
    UpdateViewportWithText(BuildText(CalculateSize()));
  }
  _isConfiguring = false;
}

void UITextViewInfiniteScrollText::CaptureBaseText() {
  _baseText = textView->text();
  _baseTextLength = static_cast<int>(_baseText.size());
}

void UITextViewInfiniteScrollText::MeasureTextDimensions() {
  WriteText(_baseText);
  _baseTextWidth = textView->renderedWidth();
  _repeatDistance = std::max(_baseTextWidth + _textSpacing, _minimumRepeatDistance);
}

int UITextViewInfiniteScrollText::CalculateSize() const {
  const Engine::Vector4 margin = textView->margin();
  const float available = std::max(0.f, textView->rectTransform().rect().width - (margin.x + margin.z) -
                                            (_leftEdgePadding + _rightEdgePadding));
  const int n = static_cast<int>(std::ceil((available + _repeatDistance * static_cast<float>(_bufferRepetitions)) / _repeatDistance));
  return std::max(n, _minimumRepetitions);
}

std::string UITextViewInfiniteScrollText::BuildText(int count) const {
  // The gap as a plain number in every culture ("12.5", never "12,5").
  const std::string space =
      _textSpacing > 0 ? "<space=" + Engine::FormatNumber(_textSpacing, "G", Engine::Culture::Invariant()) + ">" : std::string();
  std::string text;
  text.reserve(static_cast<size_t>(std::max(count, 0)) * (_baseText.size() + space.size()));
  for (int i = 0; i < count; ++i) text += _baseText, text += space;
  return text;
}

void UITextViewInfiniteScrollText::UpdateViewportWithText(const std::string& text) {
  WriteText(text);
  _textWidth = textView->renderedWidth() + _textSpacing;
  CalculateBounds();
}

void UITextViewInfiniteScrollText::UpdateViewportWithoutText() { CalculateBounds(); }

void UITextViewInfiniteScrollText::CalculateBounds() {
  const Engine::Rect box = textView->rectTransform().rect();
  const Engine::Vector4 margin = textView->margin();
  _leftBound = box.x + margin.x + _leftEdgePadding;
  _rightBound = box.x + box.width - (margin.z + _rightEdgePadding);
}

void UITextViewInfiniteScrollText::Update() {
  if (Engine::Application::isBatchMode() || !isPlaying_ || isPaused_ || _repeatDistance <= 0) return;
  if (!_isFirstUpdate) {
    const float dt = Engine::Application::isPlaying() ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime();
    _scrollOffset += dt * _scrollSpeed;
    if (_scrollOffset >= _repeatDistance) {
      _scrollOffset -= _repeatDistance;
      _previousScrollOffset -= _repeatDistance;
    }
  }
  UpdateScroll();
}

void UITextViewInfiniteScrollText::UpdateScroll() {
  _offsetDifferential = _scrollOffset - _previousScrollOffset;
  UpdateCharacters();
  _isFirstUpdate = false;
  _previousScrollOffset = _scrollOffset;
}

void UITextViewInfiniteScrollText::UpdateCharacters() {
  if (!_isFirstUpdate) _scrollDelta = _offsetDifferential * Sign();
  UITextViewCharacterUpdater::UpdateCharacters();
}

void UITextViewInfiniteScrollText::UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft,
                                                           Engine::Vector3& topRight, Engine::Vector3& bottomRight) {
  if (_repeatDistance <= 0 || _baseTextLength <= 0) return;
  Engine::Vector3* corners[] = {&bottomLeft, &topLeft, &topRight, &bottomRight};
  const float shift = _offsetDifferential * Sign();
  for (auto* c : corners) c->x += shift;
  float jump = 0;
  if (scrollDirection == ScrollDirection::RightToLeft && topLeft.x > _rightBound) jump = -_textWidth;
  else if (scrollDirection == ScrollDirection::LeftToRight && topRight.x < _leftBound) jump = _textWidth;
  if (jump != 0)
    for (auto* c : corners) c->x += jump;
}

}  // namespace Orvex::UI
