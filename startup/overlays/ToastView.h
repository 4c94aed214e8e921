#pragma once
// The toast: a small banner that slides in sideways over the screen, waits, and slides back out.
// The toast listener (ToastOverlayApplicationStateListener) takes it from its pool, calls
// PrepareForReuse, lets the message's builder fill it through IToastView, and animates it; the
// view owns its animations and its dismissal by tap and by sideways drag.
//
// One use, in order:
//   AnimateIn(currentY, onComplete)   placed at (its x, currentY − height × pivot.y); at 0 it raises
//                                     onToastWillAppear and slides x to −(width × pivot.x) over
//                                     _moveInDuration while fading in over _fadeInDuration; then
//                                     onToastDidAppear; then waits _autoDismissAfter (when > 0);
//                                     then onComplete.
//   AnimateOut(onComplete)            kills the entry without completing it, slides x back to where
//                                     the entry began (whole units) over _moveOutDuration and fades
//                                     out over _fadeOutDuration from _fadeOutDelay; then onComplete.
//                                     Only the first exit request of a use starts an exit.
//   AnimateOut()                      the same, ending in AnimateOutComplete(this, messageId).
//
// A tap calls the listener's onComplete (which starts the exit), then AnimateOut() (a no-op by
// then). A drag that starts mostly sideways moves the toast with the finger; released at least half
// its width from where it began it leaves through AnimateOut(), otherwise it slides back in 0.25 s.
// A drag that starts mostly vertically never moves it. Sequences and the highlight are tied to the
// view's object. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "framework/ui/contracts/IToastView.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIRawImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/images/ImageSpriteRandomizerComponent.h"

namespace VNT::Startup {

class ToastView : public Orvex::UI::BaseView,
                  public Orvex::Presentation::IToastView,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
 public:
  // ---- IToastView (builder operations; each returns this view) -------------------------------
  IToastView& SetRawTitle(const std::string& text) override;
  IToastView& SetRawText(const std::string& text) override;
  IToastView& SetTitle(const Engine::LocalizedString& localizedString,
                       const std::vector<Engine::FormatArg>& arguments) override;
  IToastView& SetText(const Engine::LocalizedString& localizedString,
                      const std::vector<Engine::FormatArg>& arguments) override;
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D> texture) override;
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite> sprite) override;
  IToastView& SetAutoDismissAfter(float duration) override;

  // ---- For the listener -------------------------------------------------------------------------
  // A new random background, no icon, empty texts.
  void PrepareForReuse();
  Engine::Sequence AnimateIn(float currentY, std::function<void()> onComplete);
  void AnimateOut(std::function<void()> onComplete);
  void AnimateOut();
  // Completes a running highlight first, then punches the scale.
  void PlayHighlightAnimation();
  // The current entry or exit sequence (its duration tells how long the toast animates).
  Engine::Sequence GetSequence() const { return _sequence; }
  // Half the width of the view's rectangle.
  float _dragToDismissThreshold() const;

  // ---- Drag -------------------------------------------------------------------------------------
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Orvex::UI::ImageSpriteRandomizerComponent> _imageSpriteRandomizerComponent;
  Engine::ComponentRef<Orvex::UI::UITextView> _title;
  Engine::ComponentRef<Orvex::UI::UITextView> _text;
  // An object of the toast's own tree (a rect transform on it stands for it).
  Engine::ComponentRef<Engine::RectTransform> _iconContainer;
  Engine::ComponentRef<Orvex::UI::UIImageView> _icon;
  Engine::ComponentRef<Orvex::UI::UIRawImageView> _rawIcon;
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  float _autoDismissAfter = 5;
  float _moveInDuration = 0.5f;
  Engine::Ease _moveInEase = Engine::Ease::Linear;
  float _fadeInDuration = 0.5f;
  Engine::Ease _fadeInEase = Engine::Ease::Linear;
  float _moveOutDuration = 0.5f;
  Engine::Ease _moveOutEase = Engine::Ease::Linear;
  float _fadeOutDelay = 0.25f;
  float _fadeOutDuration = 0.25f;
  Engine::Ease _fadeOutEase = Engine::Ease::Linear;
  Engine::Event<> onToastWillAppear;
  Engine::Event<> onToastDidAppear;

  // ---- State ------------------------------------------------------------------------------------
  // Raised when an exit the view started itself (a drag past the threshold) has finished.
  Engine::Event<ToastView*, const std::string&> AnimateOutComplete;
  // The id of the toast message shown; set by the listener.
  std::string messageId;

  Engine::Vector2 _startPosition;
  Engine::Sequence _sequence;
  bool _isAnimatingOut = false;
  bool _isDragHorizontal = false;
  bool _isDragging = false;
  Engine::Vector2 _originalAnchoredPosition;
  Engine::Vector2 _initialDragDelta;
  std::function<void()> _onComplete;
  Engine::Tween _scaleUpAnimation;

 protected:
  void Awake() override;

 private:
  void SetIconContainerActive(bool active);
  void HandleTap();
  Engine::Tween _dragBackTween;
};

}  // namespace VNT::Startup
