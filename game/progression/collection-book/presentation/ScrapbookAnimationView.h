#pragma once
// The collection book's page curl and its page flipper, the least the book engine needs of them.
//
// ScrapbookAnimationView announces turns: onStartFlip(mode) when a page starts turning (a flipper
// turn starts as a drag, so it raises it too), onFlip(mode) when the curl completed a turn by
// itself, onTweenBack() when a dragged page falls back. `currentPaper` selects the paper that turns
// (1: the front-buffer paper, 2: the back-buffer paper). The curl's drag handling is not here: only
// the flipper turns pages.
//
// ScrapbookAnimationPageFlipper::FlipPage(duration, mode, onComplete) starts the turn through the
// curl (onStartFlip) and calls onComplete once `duration` seconds have passed. Both are virtual so
// a test can record turns. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Progression {

enum class FlipMode : std::int32_t { RightToLeft = 0, LeftToRight = 1 };

class ScrapbookAnimationView : public Orvex::UI::UIView {
 public:
  Engine::Event<FlipMode> onStartFlip;
  Engine::Event<FlipMode> onFlip;
  Engine::Event<> onTweenBack;

  std::int32_t currentPaper() const noexcept { return _currentPaper; }
  virtual void SetCurrentPaper(std::int32_t paper) { _currentPaper = paper; }

 protected:
  std::int32_t _currentPaper = 1;
};

class ScrapbookAnimationPageFlipper : public Orvex::UI::UIView {
 public:
  virtual void FlipPage(float duration, FlipMode mode, std::function<void()> onComplete);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<ScrapbookAnimationView> _scrapbookAnimationView;
};

}  // namespace VNT::Progression
