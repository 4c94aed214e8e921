#pragma once
// An endless ticker: the base text is repeated, each copy followed by a `_textSpacing` gap
// ("<space=…>"), enough times to fill the box plus `_bufferRepetitions`; every frame each
// character moves `_scrollSpeed` units a second and one that leaves the box on one side re-enters
// on the other, a whole repeated text width (`_textWidth`) away. Characters move by vertex edits
// (UITextViewCharacterUpdater); the text is laid out only when configured.
//
//   ticker->SetBaseText("BREAKING: trade window open");   // plays with _enableAutoPlay
//
// Hooks: OnEnable = the base's, then onTextUpdated followed (a real change plays again with
// auto-play) and a one-shot "canvases will render" handler (auto-play); OnDisable = the base's,
// both dropped, every onPlay subscriber dropped, Stop(). Update advances the scroll; the first
// frame after Play moves nothing. Main thread only.
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "framework/ui/text/UITextViewCharacterUpdater.h"

namespace Orvex::UI {

class UITextViewInfiniteScrollText : public UITextViewCharacterUpdater {
 public:
  enum class ScrollDirection : int { LeftToRight = 0, RightToLeft = 1 };
  static constexpr float _minimumRepeatDistance = 0.01f;

  void Play();
  void Stop();
  void TogglePause(bool shouldPause);
  void SetBaseText(std::string text);

  bool isPlaying() const noexcept { return isPlaying_; }
  bool isPaused() const noexcept { return isPaused_; }
  Engine::Event<>& onPlay() { return onPlay_; }
  float repeatDistance() const noexcept { return _repeatDistance; }
  float textWidth() const noexcept { return _textWidth; }
  float leftBound() const noexcept { return _leftBound; }
  float rightBound() const noexcept { return _rightBound; }
  float scrollOffset() const noexcept { return _scrollOffset; }

  bool _enableAutoPlay = false;
  ScrollDirection scrollDirection = ScrollDirection::LeftToRight;
  float _scrollSpeed = 32;
  float _textSpacing = 32;
  float _leftEdgePadding = 0;
  float _rightEdgePadding = 0;
  int _minimumRepetitions = 1;
  int _bufferRepetitions = 1;

  void UpdateCharacters() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft, Engine::Vector3& topRight,
                               Engine::Vector3& bottomRight) override;

 private:
  void Configure();
  void CaptureBaseText();
  void MeasureTextDimensions();
  int CalculateSize() const;
  std::string BuildText(int count) const;
  void UpdateViewportWithText(const std::string& text);
  void UpdateViewportWithoutText();
  void CalculateBounds();
  void UpdateScroll();
  float Sign() const { return scrollDirection == ScrollDirection::LeftToRight ? -1.f : 1.f; }
  void DropRenderHandler();
  void WriteText(const std::string& text);

  float _baseTextWidth = 0;
  float _repeatDistance = 0;
  float _scrollOffset = 0;
  float _previousScrollOffset = 0;
  float _offsetDifferential = 0;
  std::string _baseText;
  int _baseTextLength = 0;
  float _leftBound = 0;
  float _rightBound = 0;
  bool _isFirstUpdate = false;
  bool _isConfiguring = false;
  float _textWidth = 0;
  float _scrollDelta = 0;
  bool isPlaying_ = false;
  bool isPaused_ = false;
  Engine::Event<> onPlay_;
  std::optional<Engine::Event<>::Token> textUpdatedToken_;
  std::optional<Engine::Event<>::Token> willRenderToken_;
};

}  // namespace Orvex::UI
