#pragma once
// A marquee for a single-line label wider than its box: waits, scrolls the characters sideways at
// `_scrollCharactersPerSecond` until the end of the text shows, waits, scrolls back in
// `_scrollBackDuration`, and repeats `_loops` times (−1: for ever). Characters move by vertex
// edits (UITextViewCharacterUpdater); a walk waits until the pending shift reaches one refresh
// period's worth (1 / refresh rate, 0 when the screen reports no rate).
//
//   scroller->Play();   // after the text was generated; a text that fits does nothing
//
// Hooks: OnEnable = the base's, then onTextUpdated followed (auto-play restarts on a real text
// change) and a one-shot "canvases will render" handler (auto-play), dropped again on disable or
// destroy; OnDisable = the base's, stop following, Stop(). The cycle is linked to the object.
// Main thread only.
#include <optional>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "framework/ui/text/UITextViewCharacterUpdater.h"

namespace Orvex::UI {

class UITextViewAutoScrollText : public UITextViewCharacterUpdater {
 public:
  enum class ScrollDirection : int { LeftToRight = 0, RightToLeft = 1 };

  void Play();
  // Ends the cycle (also an endless one) and puts every character back.
  void Stop();
  void TogglePause(bool shouldPause);

  const Engine::Sequence& sequence() const noexcept { return sequence_; }
  Engine::Event<>& onPlay() { return onPlay_; }
  float scrollOffset() const noexcept { return _scrollOffset; }
  double updateThreshold() const noexcept { return _updateThreshold; }

  bool _enableAutoPlay = false;
  float _scrollCharactersPerSecond = 5;
  float _initialWait = 1;
  float _finalWait = 1;
  float _scrollBackDuration = 1.5f;
  float _defaultScrollDuration = 2;
  int _loops = -1;
  Engine::Ease _scrollEase = Engine::Ease::InOutQuad;
  Engine::Ease _scrollBackEase = Engine::Ease::InOutExpo;
  ScrollDirection scrollDirection = ScrollDirection::LeftToRight;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft, Engine::Vector3& topRight,
                               Engine::Vector3& bottomRight) override;

 private:
  void UpdateScroll();
  void DropRenderHandler();

  int _cachedVisibleCount = 0;
  float _scrollOffset = 0;
  Engine::Vector3 _offset;
  Engine::Vector3 _offsetDifferential;
  double _updateThreshold = 0;
  Engine::Sequence sequence_;
  Engine::Event<> onPlay_;
  std::optional<Engine::Event<>::Token> textUpdatedToken_;
  std::optional<Engine::Event<>::Token> willRenderToken_;
};

}  // namespace Orvex::UI
