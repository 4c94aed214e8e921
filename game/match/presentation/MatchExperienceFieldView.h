#pragma once
// The replay's horizontally scrolling field: yard lines to positions, the line of scrimmage and the
// first-down line, the possession indicators, the end zones and landing zones, and the ball with its
// animations per kind of play. The replay view places these steps on a drive's timeline; the field
// builds the tweens and callbacks and scrolls along with the ball.
//
// Yards are in the frame of the side with the ball (0 its own goal line, 100 the opponent's; values
// above 100 lie in or past the end zone). With W the playing area's width:
//   x(yards, away) = W / 100 × yards, x(yards, home) = W / 100 × (100 − yards)
//   n(s, e) = |s − e| / 50, at most 1 (the normalized gain of a movement)
// So the away side attacks left to right. The ball's z angle is kept here as a number, so a punt
// can turn beyond a full turn; the ball's transform shows it modulo 360.
//
// AnimateDuke(play, timeline, t, D), by the play:
//   fumble, opponent fumble, sack   tumbling (as a kick)
//   kickoff                         also the landing zone the kick flies to fades in at t, out at t + D
//   passes, two-point pass          upright; tilt towards and rise over D/2, carried over D, then
//                                   tilt away and fall
//   run, two-point rush             upright; bouncing (k runs, yoyo) while carried over D
//   kickoff, punt                   lying; rise over D/2, spin, carried over D, then fall
//   field goal, one-point try       the kick to a + 2|a − b| with a fade to 0 over 0.25 s from the
//                                   moment the ball passes yard 100
// Every horizontal move scrolls the field (no scroll animation) to the ball's normalized position.
// Template parts are set in the editor; the five integers have their defaults. Main thread.
#include <cstdint>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/base/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UIView.h"
#include "game/match/presentation/MatchPlayBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Match {

class MatchExperiencePossessionIndicatorView : public Orvex::UI::UIView {
 public:
  Engine::CanvasGroup* _canvasGroup = nullptr;
  MatchPlayBindableView* _matchPlayBindableView = nullptr;
  Account::FranchiseBindableView* _franchiseBindableView = nullptr;
  Account::UserBindableView* _userBindableView = nullptr;

  void Bind(const MatchPlayViewModelPtr& play, const std::shared_ptr<Account::FranchiseViewModel>& franchise,
            const std::shared_ptr<Account::UserViewModel>& user);
  void SetVisible(bool isVisible);
};

class MatchExperienceLandingZoneView : public Orvex::UI::UIView {
 public:
  Account::FranchiseBindableView* _bindableView = nullptr;
  Engine::CanvasGroup* _canvasGroup = nullptr;
  Engine::Ease _toggleTweenEase = Engine::Ease::Linear;
  float _toggleTweenDuration = 0;

  // Stops the running fade (not completed) and fades to `alpha`; the fade is forgotten when it ends.
  Engine::Tween SetAlpha(float alpha);
  Engine::Tween ShowAnimated() { return SetAlpha(1); }
  Engine::Tween HideAnimated() { return SetAlpha(0); }
  void Toggle(bool isEnabled);
  void BindFranchise(const std::shared_ptr<Account::FranchiseViewModel>& franchise);

 private:
  Engine::Tween _tween;
  std::uint64_t _serial = 0;  // which fade `_tween` is
};

class MatchExperienceFieldView : public Orvex::UI::UIView {
 public:
  // ---- Template parts -------------------------------------------------------------------------------
  Orvex::CollectionView::UIScrollView* _scrollView = nullptr;
  Engine::RectTransform* _fieldContainer = nullptr;
  Engine::RectTransform* _lineOfScrimmageContainer = nullptr;
  std::vector<Engine::Graphic*> _lineOfScrimmage;
  Engine::Graphic* _lineOfScrimmageShadow = nullptr;
  Engine::RectTransform* _yardLineContainer = nullptr;
  std::vector<Engine::Graphic*> _yardLine;
  Engine::Graphic* _yardLineShadow = nullptr;
  MatchExperiencePossessionIndicatorView* _awayIndicatorView = nullptr;
  MatchExperiencePossessionIndicatorView* _homeIndicatorView = nullptr;
  Account::FranchiseBindableView* _awayEndzoneView = nullptr;
  Account::FranchiseBindableView* _homeEndzoneView = nullptr;
  Account::UserBindableView* _awayUserEndzoneView = nullptr;
  Account::UserBindableView* _homeUserEndzoneView = nullptr;
  MatchExperienceLandingZoneView* _awayLandingZoneView = nullptr;
  MatchExperienceLandingZoneView* _homeLandingZoneView = nullptr;
  Engine::RectTransform* _duke = nullptr;
  Engine::RectTransform* _dukeContainer = nullptr;
  Engine::CanvasGroup* _dukeContainerCanvasGroup = nullptr;
  Engine::CanvasGroup* _dukeContentCanvasGroup = nullptr;
  Engine::Color _shadowColor = Engine::Color::black();
  Engine::Color _lineOfScrimmageColor = Engine::Color::white();
  Engine::Color _yardLineColor = Engine::Color::white();
  Engine::Color _fourthDownYardLineColor = Engine::Color::white();
  std::int32_t _maxAmountOfOscillationsPerRunningYards = 10;
  std::int32_t _maxAmountOfRotationsPerPunt = 16;
  std::int32_t _runMaxOscillationsYOffset = 10;
  std::int32_t _maxThrowY = 200;
  std::int32_t _maxThrowAngle = 45;

  // ---- Set-up and lines ------------------------------------------------------------------------------
  void Bind(const MatchViewModel& match);
  void SetLineOfScrimmage(std::int32_t yards, bool isAway);
  Engine::Tween MoveLineOfScrimmage(std::int32_t yards, bool isAway, float duration);
  Engine::Tween MovePossessionIndicator(std::int32_t yards, bool isAway, float duration);
  void SetFirstDownLine(std::int32_t yards, bool isAway);
  void SetFirstDownLineVisible(bool isLastAttempt, bool isVisible);
  void SetLineOfScrimmageVisible(bool isVisible);

  // ---- Possession indicators -----------------------------------------------------------------------
  void HidePossessionIndicatorsVisible();
  void SetPossessionIndicatorsVisible(const MatchPlayViewModel& play, bool showLines);
  void ConfigurePossessionIndicator(const MatchPlayViewModelPtr& play);

  // ---- Landing zones ---------------------------------------------------------------------------------
  void SetLandingZonesVisible(bool isVisible);
  Engine::Tween AnimateShowLandingZone(bool isAwayPlay);
  Engine::Tween AnimateHideLandingZone(bool isAwayPlay);

  // ---- Ball ---------------------------------------------------------------------------------------------
  void SetDukeVisible(bool isVisible);
  void SetDukePosition(std::int32_t yards, bool isAway);
  void SetDukeRotation(bool isPunting);
  float GetNormalizedBallPosition() const;
  float GetFieldPositionBasedOnYards(float yards, bool isAway) const;
  static float CalculateNormalizedYardsGained(float start, float end);
  float CalculateThrowAngle(float start, float end) const;
  void AnimateDuke(const MatchPlayViewModel& play, Engine::Sequence& timeline, float t, float duration);

  Engine::Tween MoveDukeHorizontal(float from, float to, bool isAway, float duration, std::function<void(float)> onUpdate);
  Engine::Tween MoveDukeVerticalOscillating(float start, float end, float duration);
  Engine::Tween MoveDukeUp(float start, float end, float duration);
  Engine::Tween MoveDukeDown(float duration);
  Engine::Tween RotateDukePunt(float start, float end, float duration);
  Engine::Tween RotateDukeTowards(float start, float end, bool isAway, float duration);
  Engine::Tween RotateDukeAwayFrom(float start, float end, bool isAway, float duration);
  Engine::Tween FadeDuke(float alpha, float duration);

  // The ball's z angle in degrees (beyond a full turn while a punt spins) and its height above its
  // carrier's origin.
  float dukeRotation() const noexcept { return _dukeRotation; }
  float DukeHeight() const;
  // Half the ball's height, or half its width while it lies: where it rests on the ground.
  float GroundLevel() const;

 protected:
  void Awake() override;

 private:
  float Width() const;
  void SetDukeHeight(float height);
  void ApplyDukeRotation(float degrees);
  void ScrollTo(float normalized);
  void PlaceIndicator(MatchExperiencePossessionIndicatorView* indicator, float lineX, bool isAway);
  float IndicatorX(MatchExperiencePossessionIndicatorView* indicator, float lineX, bool isAway) const;
  void Kick(Engine::Sequence& timeline, float a, float b, bool isAway, float t, float duration);

  bool _dukeLying = false;
  float _dukeRotation = 0;
};

}  // namespace VNT::Match
