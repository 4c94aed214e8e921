/*
 * Scrolls a label's characters sideways when the text is wider than its box, in a repeating cycle
 * of wait, scroll, wait and scroll back. Play() measures the text and builds the cycle, whose
 * tweens change only _scrollOffset; the cycle's update callback then shifts the vertices by what
 * has changed since the last shift. Stop() ends the cycle, zeroes the offsets and regenerates the
 * text, and Play() runs it first so that it starts from unshifted characters. With auto-play on, a
 * text change or the first canvas render after enabling starts it.
 */
#include "framework/ui/text/UITextViewAutoScrollText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Orvex::UI {

void UITextViewAutoScrollText::OnEnable() {
  UITextViewCharacterUpdater::OnEnable();
  if (Engine::Application::isBatchMode()) return;
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  if (!textUpdatedToken_)
    textUpdatedToken_ = onTextUpdated.Add([this] {
      if (_enableAutoPlay) Play();
    });
  // The handler removes itself on its first call; the token check keeps repeated enabling from
  // adding a second one.
  if (!willRenderToken_)
    willRenderToken_ = Engine::Canvas::willRenderCanvases().Add([this, weak] {
      if (!weak.lock()) return;
      DropRenderHandler();
      if (_enableAutoPlay) Play();
    });
}

void UITextViewAutoScrollText::OnDisable() {
  UITextViewCharacterUpdater::OnDisable();
  if (Engine::Application::isBatchMode()) return;
  if (textUpdatedToken_) onTextUpdated.Remove(*textUpdatedToken_);
  textUpdatedToken_.reset();
  // A one-shot handler left behind would play a disabled (or destroyed) component.
  DropRenderHandler();
  Stop();
}

void UITextViewAutoScrollText::OnDestroy() {
  DropRenderHandler();
  UITextViewCharacterUpdater::OnDestroy();
}

void UITextViewAutoScrollText::DropRenderHandler() {
  if (willRenderToken_) Engine::Canvas::willRenderCanvases().Remove(*willRenderToken_);
  willRenderToken_.reset();
}

void UITextViewAutoScrollText::Play() {
  auto* text = textView.get();
  if (text == nullptr) return;
  Stop();
  // Stop regenerates the text; with auto-play a changed text has just played from inside it.
  if (sequence_) return;
  _cachedText = text->text();
  _cachedVisibleCount = GetVisibleCharacterCount();
  // A screen that reports no rate would make this a division by zero: walk on every shift.
  const double hertz = Engine::Screen::refreshRate().value();
  // At 60 Hz this is about 0.0167, the smallest change in offset that UpdateScroll() acts on.
  _updateThreshold = hertz > 0 ? 1.0 / hertz : 0.0;

  const Engine::Vector4 margin = text->margin();
  float distance = text->renderedWidth() - (text->rectTransform().rect().width + margin.x + margin.z);
  // Text that fits is left still: no cycle exists and onPlay_ is not raised.
  if (distance <= 0) return;

  const auto& info = text->textInfo();
  const int count = std::min(info.characterCount, static_cast<int>(info.characterInfo.size()));
  float duration = _defaultScrollDuration;
  if (count > 0) {
    // The average advance per visible character turns characters per second into a duration. An
    // advance of 380 over 20 characters is 19 each, so a distance of 190 at 5 characters per
    // second takes 2 seconds. Both the average and the speed are held at 1 or more, which also
    // rules out a zero divisor.
    const float w = count == 1 ? info.characterInfo[0].xAdvance
                               : info.characterInfo[static_cast<size_t>(count - 1)].xAdvance - info.characterInfo[0].xAdvance;
    float perCharacter = _cachedVisibleCount > 0 ? w / static_cast<float>(_cachedVisibleCount) : 1;
    if (perCharacter < 1) perCharacter = 1;
    duration = distance / (perCharacter * std::max(_scrollCharactersPerSecond, 1.f));
  }
  switch (scrollDirection) {
    case ScrollDirection::LeftToRight: break;
    // The vertex override subtracts the offset, so a positive distance moves the characters left
    // and a negative one moves them right.
    case ScrollDirection::RightToLeft: distance = -distance; break;
    default: throw Engine::ArgumentOutOfRangeException("scrollDirection");
  }

  auto forward = Engine::Tweening::To<float>([this] { return _scrollOffset; }, [this](float v) { _scrollOffset = v; },
                                             distance, duration);
  forward.SetEase(_scrollEase);
  auto back = Engine::Tweening::To<float>([this] { return _scrollOffset; }, [this](float v) { _scrollOffset = v; }, 0.f,
                                          _scrollBackDuration);
  back.SetEase(_scrollBackEase);
  auto cycle = Engine::Tweening::Sequence();
  cycle.AppendInterval(_initialWait).Append(forward).AppendInterval(_finalWait).Append(back);
  cycle.SetLoops(_loops);
  if (auto owner = GameObjectPtr()) cycle.SetLink(*owner);
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  cycle.OnUpdate([this, weak] {
    if (weak.lock()) UpdateScroll();
  });
  sequence_ = cycle;
  onPlay_.Raise();
}

void UITextViewAutoScrollText::UpdateScroll() {
  // _offset.x is the shift already in the vertices, so only the difference is applied: from 12 to
  // 15 moves them by 3.
  _offsetDifferential.x = _scrollOffset - _offset.x;
  // A skipped change is not lost: _offset.x stays as it was, so small steps add up until they
  // reach the threshold.
  if (std::fabs(_offsetDifferential.x) < _updateThreshold) return;
  UpdateCharacters();
  _offset.x = _scrollOffset;
}

void UITextViewAutoScrollText::UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft,
                                                       Engine::Vector3& topRight, Engine::Vector3& bottomRight) {
  bottomLeft.x -= _offsetDifferential.x;
  topLeft.x -= _offsetDifferential.x;
  topRight.x -= _offsetDifferential.x;
  bottomRight.x -= _offsetDifferential.x;
}

void UITextViewAutoScrollText::Stop() {
  if (sequence_ && sequence_.IsActive()) {
    // Completing an endless cycle would only end its current loop; the kill ends it for good.
    auto running = sequence_;
    // Emptied before the kill, so that a Stop() reached from within it finds no cycle to kill
    // again.
    sequence_ = Engine::Sequence();
    running.Kill(true);
    if (running.IsActive()) running.Kill();
  }
  sequence_ = Engine::Sequence();
  // Zeroed after the kill, because completing the tweens can still write _scrollOffset.
  _scrollOffset = 0;
  _offset = {};
  // Regenerating comes last, since it can start a new Play() from the text-updated handler, and
  // resetting the state afterwards would wipe out that new cycle.
  if (auto* text = textView.get()) text->ForceMeshUpdate();
}

void UITextViewAutoScrollText::TogglePause(bool shouldPause) {
  // Without an active cycle there is nothing to pause or resume, and the request is not remembered
  // for a later Play().
  if (!sequence_ || !sequence_.IsActive()) return;
  if (shouldPause) sequence_.Pause();
  else sequence_.Play();
}

}  // namespace Orvex::UI
