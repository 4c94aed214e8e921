#pragma once
// The collection book's page curl and its automatic page flipper.
//
// ScrapbookAnimationView works in the book panel's local space (pivot in the middle: the spine is
// x = 0, the bottom edge y = -h/2). A turn pulls the turning leaf's corner toward a follow point:
// the corner is clamped to the disc of radius w/2 around the spine's bottom, then to the disc of
// radius sqrt((w/2)^2 + h^2) around its top (a page cannot be torn off); the fold line is the
// perpendicular bisector of the corner and the leaf's resting corner, met with the bottom edge at
// T1 (never beyond the spine). A clipping plane of (w + h) x 3h, rotated along the fold and placed
// at T1, masks the leaf's back, drawn at the corner beyond the fold.
//
//   DragRightPageToPoint(p)  a right-hand leaf starts turning left (needs currentPaper <=
//                            EndFlippingPaper; advances currentPaper); onStartFlip(RightToLeft)
//   DragLeftPageToPoint(p)   a left-hand leaf starts turning right (needs currentPaper >
//                            StartFlippingPaper); onStartFlip(LeftToRight)
//   UpdateBookRTLToPoint / UpdateBookLTRToPoint(p)  moves a running turn
//   Flip()                   ends it (a left-to-right turn steps currentPaper back)
// Both starts answer whether the turn started; a refused start changes nothing and raises
// nothing. While a turn runs and `interactable` is set, every frame eases the follow point toward
// the pointer (t = clamp(frame time x 10, 0, 1)). onFlip and onTweenBack are never raised here.
//
// ScrapbookAnimationPageFlipper::FlipPage(duration, mode, completion) pulls the corner along the
// parabola y = -(h/2)/(w/2)^2 * x^2 (through both bottom corners and the panel's middle) with an
// in-out circular ease: from 0.99 of the page width on the leaf's side to the same on the other.
// The time is the duration less the frame time of the frame it was asked in; the first frame whose
// accumulated frame times reach it ends the turn: Flip, then the completion. A turn the view
// refuses (its guard) is not timed: the completion runs at once and nothing turns. Main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIView.h"

namespace VNT::Progression {

enum class FlipMode : std::int32_t { RightToLeft = 0, LeftToRight = 1 };

// One leaf: its two pages with their canvas groups and images.
struct Paper {
  Engine::ComponentRef<Engine::RectTransform> Front;
  Engine::ComponentRef<Engine::RectTransform> Back;
  Engine::ComponentRef<Engine::CanvasGroup> FrontCanvas;
  Engine::ComponentRef<Engine::CanvasGroup> BackCanvas;
  Engine::ComponentRef<Engine::Image> FrontImage;
  Engine::ComponentRef<Engine::Image> BackImage;
};

class ScrapbookAnimationView : public Orvex::UI::UIView {
 public:
  static constexpr float kRadiansToDegrees = 57.29578f;

  Engine::Event<FlipMode> onStartFlip;
  Engine::Event<FlipMode> onFlip;
  Engine::Event<> onTweenBack;

  std::int32_t currentPaper() const noexcept { return _currentPaper; }
  virtual void SetCurrentPaper(std::int32_t paper) { _currentPaper = paper; }

  bool DragRightPageToPoint(Engine::Vector3 point);
  bool DragLeftPageToPoint(Engine::Vector3 point);
  void UpdateBookRTLToPoint(Engine::Vector3 followPoint);
  void UpdateBookLTRToPoint(Engine::Vector3 followPoint);
  void Flip();
  void UpdatePages();
  // The clamped corner for a follow point (also stored as the follow point).
  Engine::Vector3 Calc_C_Position(Engine::Vector3 followPoint);
  // The fold for corner `c` and resting corner `k`: T0 and T1 written out, the fold angle returned.
  float Calc_T0_T1_Angle(Engine::Vector3 c, Engine::Vector3 k, Engine::Vector3& t0, Engine::Vector3& t1) const;
  // The panel's critical points, radii and the clipping plane's size, from its current rectangle.
  void SetupCriticalPoints();

  static void ShowPage(Engine::CanvasGroup* canvas);
  static void HidePage(Engine::GameObject* page, Engine::CanvasGroup* canvas);
  static void CopyTransform(const Engine::RectTransform& from, Engine::RectTransform& to);

  Engine::Vector3 EndBottomLeft() const noexcept { return _edgeBottomLeft; }
  Engine::Vector3 EndBottomRight() const noexcept { return _edgeBottomRight; }
  float Height() const;
  bool pageDragging() const noexcept { return _pageDragging; }
  FlipMode mode() const noexcept { return _mode; }
  Engine::Vector3 followPoint() const noexcept { return _followPoint; }
  Engine::Vector3 cornerPage() const noexcept { return _cornerPage; }
  float radius1() const noexcept { return _radius1; }
  float radius2() const noexcept { return _radius2; }
  Engine::Image* left() const noexcept { return _left; }
  Engine::Image* right() const noexcept { return _right; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::RectTransform> _bookPanel;
  Engine::ComponentRef<Engine::Image> clippingPlane;
  Engine::ComponentRef<Engine::RectTransform> leftPageTransform;
  Engine::ComponentRef<Engine::RectTransform> rightPageTransform;
  bool interactable = true;
  std::vector<Paper> papers;
  std::int32_t StartFlippingPaper = 0;
  std::int32_t EndFlippingPaper = 1;

 protected:
  void Start() override;
  void Update() override;

  std::int32_t _currentPaper = 1;

 private:
  Engine::RectTransform* Panel() const { return _bookPanel.get(); }
  Engine::RectTransform* Plane() const;
  Engine::Vector3 World(Engine::Vector3 local) const;
  void PlaceTurn(Engine::Vector3 point);

  Engine::Canvas* _canvas = nullptr;
  Engine::Image* _left = nullptr;
  Engine::Image* _right = nullptr;
  FlipMode _mode = FlipMode::RightToLeft;
  bool _pageDragging = false;
  [[maybe_unused]] bool _tweening = false;  // kept with the turn state; nothing tweens here
  float _radius1 = 0;
  float _radius2 = 0;
  Engine::Vector3 _spineBottom{};
  Engine::Vector3 _spineTop{};
  Engine::Vector3 _cornerPage{};
  Engine::Vector3 _edgeBottomRight{};
  Engine::Vector3 _edgeBottomLeft{};
  Engine::Vector3 _followPoint{};
};

class ScrapbookAnimationPageFlipper : public Orvex::UI::UIView {
 public:
  virtual void FlipPage(float duration, FlipMode mode, std::function<void()> onComplete);

  bool isFlipping() const noexcept { return _isFlipping; }

  // ---- Editor data ----------------------------------------------------------------------------
  float duration = 0;
  Engine::ComponentRef<ScrapbookAnimationView> book;
  // The flipper that performs the turn; this one when none is set.
  Engine::ComponentRef<ScrapbookAnimationPageFlipper> flipper;

 protected:
  void Update() override;

 private:
  float ParabolaY(float x) const;

  bool _isFlipping = false;
  float _elapsedTime = 0;
  float _xc = 0;
  float _pageWidth = 0;
  float _pageHeight = 0;
  std::function<void()> _finish;
  FlipMode _flipMode = FlipMode::RightToLeft;
};

}  // namespace VNT::Progression
