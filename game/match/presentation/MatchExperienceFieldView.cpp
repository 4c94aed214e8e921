/*
 * Turns yards into horizontal positions on a scrolling football field, places the lines, side
 * indicators and ball there, and builds the tweens that carry the ball through a play. AnimateDuke
 * picks the movement from the play's event and strategy and inserts tweens and callbacks into the
 * sequence it is given; Kick is shared by kicks, fumbles and sacks. While the ball moves sideways,
 * its position is fed back into the scroll view. Height and angle work on shared state, _dukeLying
 * and _dukeRotation, which SetDukeRotation sets when a play's movement begins. Template parts may
 * be null, so several builders return an empty tween that callers test before inserting.
 */
#include "game/match/presentation/MatchExperienceFieldView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweening.h"

namespace VNT::Match {

namespace {
constexpr float kTotalPlayableYardage = 100;
// Used as the length of a full gain: a movement of 50 yards or more gets the largest throw height,
// tilt, spin and number of bounces.
constexpr float kMidfield = 50;

void SetGraphicsColor(const std::vector<Engine::Graphic*>& graphics, Engine::Color color) {
  for (auto* graphic : graphics)
    if (graphic) graphic->SetColor(color);
}
// Writes x only and keeps the current y, so a part's vertical placement from the template
// survives.
void SetAnchoredX(Engine::RectTransform* rect, float x) {
  if (!rect) return;
  auto position = rect->anchoredPosition();
  position.x = x;
  rect->SetAnchoredPosition(position);
}
float AnchoredX(const Engine::RectTransform* rect) { return rect ? rect->anchoredPosition().x : 0; }
// A missing component or one without a rect transform counts as width 0, which puts an indicator's
// edge exactly on the line.
float RectWidth(const Engine::Component* component) {
  if (!component) return 0;
  auto* rect = Engine::RectTransform::Of(component->GetGameObject());
  return rect ? rect->rect().width : 0;
}
bool IsAwayPlay(const MatchPlayViewModel& play) { return play.isAwayPlay; }
// The group is captured as a raw pointer and used without a test on each step, so callers check it
// for null first.
Engine::Tweener<float> FadeGroup(Engine::CanvasGroup* group, float alpha, float duration) {
  return Engine::Tweening::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}
}  // namespace

// ---- possession indicator and landing zone ---------------------------------------------------------

void MatchExperiencePossessionIndicatorView::Bind(const MatchPlayViewModelPtr& play,
                                                  const std::shared_ptr<Account::FranchiseViewModel>& franchise,
                                                  const std::shared_ptr<Account::UserViewModel>& user) {
  if (_matchPlayBindableView) _matchPlayBindableView->Bind(play);
  if (_franchiseBindableView) _franchiseBindableView->Bind(franchise);
  if (_userBindableView) _userBindableView->Bind(user);
}

// Hides through alpha alone, so a hidden indicator can still be bound and placed before it is
// shown.
void MatchExperiencePossessionIndicatorView::SetVisible(bool isVisible) {
  if (_canvasGroup) _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

Engine::Tween MatchExperienceLandingZoneView::SetAlpha(float alpha) {
  // The old fade is stopped before the new one is built; otherwise two tweens would write the same
  // alpha on each frame.
  if (_tween) _tween.Kill(false);
  if (!_canvasGroup) return {};
  Engine::Tween fade = FadeGroup(_canvasGroup, alpha, _toggleTweenDuration);
  fade.SetEase(_toggleTweenEase).SetLink(*GetGameObject());
  _tween = fade;
  // The completion callback remembers which fade it belongs to. If a later SetAlpha has raised the
  // serial meanwhile, the old callback leaves _tween alone instead of dropping the handle of the
  // newer fade.
  const std::uint64_t serial = ++_serial;
  fade.OnComplete([this, serial] {
    if (_serial == serial) _tween = {};
  });
  return fade;
}

void MatchExperienceLandingZoneView::Toggle(bool isEnabled) {
  // A fade still running would overwrite the alpha set on the next line, so it is stopped first.
  if (_tween) _tween.Kill(false);
  if (_canvasGroup) _canvasGroup->SetAlpha(isEnabled ? 1.0f : 0.0f);
}

void MatchExperienceLandingZoneView::BindFranchise(const std::shared_ptr<Account::FranchiseViewModel>& franchise) {
  if (_bindableView) _bindableView->Bind(franchise);
}

// ---- field ----------------------------------------------------------------------------------------------

void MatchExperienceFieldView::Awake() {
  UIView::Awake();
  // Both lines start out transparent whatever colours the template gives them, until a caller
  // shows them.
  SetFirstDownLineVisible(false, false);
  SetLineOfScrimmageVisible(false);
}

// Read anew on each call, so positions follow the current layout, while a tween keeps the target
// computed when it was built. Without a container the width is 0 and yards map to 0.
float MatchExperienceFieldView::Width() const { return _fieldContainer ? _fieldContainer->rect().width : 0; }

void MatchExperienceFieldView::Bind(const MatchViewModel& match) {
  if (_awayEndzoneView) _awayEndzoneView->Bind(match.awayFranchise);
  if (_awayLandingZoneView) _awayLandingZoneView->BindFranchise(match.awayFranchise);
  if (_awayUserEndzoneView) _awayUserEndzoneView->Bind(match.awayUser);
  if (_homeEndzoneView) _homeEndzoneView->Bind(match.homeFranchise);
  if (_homeLandingZoneView) _homeLandingZoneView->BindFranchise(match.homeFranchise);
  if (_homeUserEndzoneView) _homeUserEndzoneView->Bind(match.homeUser);
}

// The two sides mirror each other. With a width of 1000, yard 30 is x = 300 for the away side and
// 700 for the home side. Yards above 100 are not clamped: 110 gives 1100 for away and -100 for
// home, which lets kicks fly off the playing area.
float MatchExperienceFieldView::GetFieldPositionBasedOnYards(float yards, bool isAway) const {
  const float perYard = Width() / kTotalPlayableYardage;
  return isAway ? perYard * yards : perYard * (kTotalPlayableYardage - yards);
}

float MatchExperienceFieldView::IndicatorX(MatchExperiencePossessionIndicatorView* indicator, float lineX, bool isAway) const {
  // With a width of 1000 and an indicator 40 wide, an away line at 300 gives 300 - 40 = 260. A
  // home line at 700 gives -(1000 - 740) = -260, the mirror image measured from the right edge.
  const float width = RectWidth(indicator);
  // Behind the line: the away indicator ends at the line; the home one, placed from the right edge, starts there.
  return isAway ? lineX - width : -(Width() - (lineX + width));
}

void MatchExperienceFieldView::PlaceIndicator(MatchExperiencePossessionIndicatorView* indicator, float lineX, bool isAway) {
  if (!indicator) return;
  SetAnchoredX(Engine::RectTransform::Of(indicator->GetGameObject()), IndicatorX(indicator, lineX, isAway));
}

// Jumps without animation. Only the indicator of the given side moves with the line; the other one
// keeps its place, and visibility is not touched.
void MatchExperienceFieldView::SetLineOfScrimmage(std::int32_t yards, bool isAway) {
  const float x = GetFieldPositionBasedOnYards(static_cast<float>(yards), isAway);
  SetAnchoredX(_lineOfScrimmageContainer, x);
  PlaceIndicator(isAway ? _awayIndicatorView : _homeIndicatorView, x, isAway);
}

// Moves the line alone. The indicator has its own tween from MovePossessionIndicator, and giving
// both the same yards, side and duration keeps them together.
Engine::Tween MatchExperienceFieldView::MoveLineOfScrimmage(std::int32_t yards, bool isAway, float duration) {
  if (!_lineOfScrimmageContainer) return {};
  Engine::RectTransform* line = _lineOfScrimmageContainer;
  auto tween = Engine::Tweening::To<float>([line] { return AnchoredX(line); }, [line](float x) { SetAnchoredX(line, x); },
                                           GetFieldPositionBasedOnYards(static_cast<float>(yards), isAway), duration);
  tween.SetOptions(true);
  tween.SetLink(*GetGameObject());
  return tween;
}

Engine::Tween MatchExperienceFieldView::MovePossessionIndicator(std::int32_t yards, bool isAway, float duration) {
  MatchExperiencePossessionIndicatorView* indicator = isAway ? _awayIndicatorView : _homeIndicatorView;
  if (!indicator) return {};
  Engine::RectTransform* rect = Engine::RectTransform::Of(indicator->GetGameObject());
  // The target is the resting place PlaceIndicator would give for the same yards, so a jump and an
  // animated move end at the same x.
  const float target = IndicatorX(indicator, GetFieldPositionBasedOnYards(static_cast<float>(yards), isAway), isAway);
  auto tween = Engine::Tweening::To<float>([rect] { return AnchoredX(rect); }, [rect](float x) { SetAnchoredX(rect, x); }, target, duration);
  tween.SetOptions(true);
  tween.SetLink(*GetGameObject());
  return tween;
}

void MatchExperienceFieldView::SetFirstDownLine(std::int32_t yards, bool isAway) {
  SetAnchoredX(_yardLineContainer, GetFieldPositionBasedOnYards(static_cast<float>(yards), isAway));
}

// Hiding means painting the parts in the clear colour, not deactivating them. isLastAttempt picks
// the line colour only when the line is visible; the shadow colour does not depend on it.
void MatchExperienceFieldView::SetFirstDownLineVisible(bool isLastAttempt, bool isVisible) {
  if (_yardLineShadow) _yardLineShadow->SetColor(isVisible ? _shadowColor : Engine::Color::clear());
  SetGraphicsColor(_yardLine, isVisible ? (isLastAttempt ? _fourthDownYardLineColor : _yardLineColor) : Engine::Color::clear());
}

void MatchExperienceFieldView::SetLineOfScrimmageVisible(bool isVisible) {
  if (_lineOfScrimmageShadow) _lineOfScrimmageShadow->SetColor(isVisible ? _shadowColor : Engine::Color::clear());
  SetGraphicsColor(_lineOfScrimmage, isVisible ? _lineOfScrimmageColor : Engine::Color::clear());
}

void MatchExperienceFieldView::HidePossessionIndicatorsVisible() {
  if (_awayIndicatorView) _awayIndicatorView->SetVisible(false);
  if (_homeIndicatorView) _homeIndicatorView->SetVisible(false);
}

// At most one indicator shows: the one of the side with the ball. With showLines false both are
// hidden.
void MatchExperienceFieldView::SetPossessionIndicatorsVisible(const MatchPlayViewModel& play, bool showLines) {
  if (_awayIndicatorView) _awayIndicatorView->SetVisible(showLines && IsAwayPlay(play));
  if (_homeIndicatorView) _homeIndicatorView->SetVisible(showLines && !IsAwayPlay(play));
}

// Binds only the indicator of the side with the ball; the other keeps what it was last bound to. A
// null play changes nothing.
void MatchExperienceFieldView::ConfigurePossessionIndicator(const MatchPlayViewModelPtr& play) {
  if (!play) return;
  if (play->isAwayPlay) {
    if (_awayIndicatorView) _awayIndicatorView->Bind(play, play->awayFranchise, play->awayUser);
  } else if (_homeIndicatorView) {
    _homeIndicatorView->Bind(play, play->homeFranchise, play->homeUser);
  }
}

void MatchExperienceFieldView::SetLandingZonesVisible(bool isVisible) {
  if (_awayLandingZoneView) _awayLandingZoneView->Toggle(isVisible);
  if (_homeLandingZoneView) _homeLandingZoneView->Toggle(isVisible);
}

// The zone at the end the kicking side kicks towards.
Engine::Tween MatchExperienceFieldView::AnimateShowLandingZone(bool isAwayPlay) {
  MatchExperienceLandingZoneView* zone = isAwayPlay ? _homeLandingZoneView : _awayLandingZoneView;
  return zone ? zone->ShowAnimated() : Engine::Tween{};
}

Engine::Tween MatchExperienceFieldView::AnimateHideLandingZone(bool isAwayPlay) {
  // Must pick the same zone as AnimateShowLandingZone for the same flag, or the zone that was
  // shown would stay visible.
  MatchExperienceLandingZoneView* zone = isAwayPlay ? _homeLandingZoneView : _awayLandingZoneView;
  return zone ? zone->HideAnimated() : Engine::Tween{};
}

// ---- ball ------------------------------------------------------------------------------------------------

void MatchExperienceFieldView::SetDukeVisible(bool isVisible) {
  if (_dukeContainerCanvasGroup) _dukeContainerCanvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

void MatchExperienceFieldView::SetDukePosition(std::int32_t yards, bool isAway) {
  SetAnchoredX(_dukeContainer, GetFieldPositionBasedOnYards(static_cast<float>(yards), isAway));
}

float MatchExperienceFieldView::GroundLevel() const {
  if (!_duke) return 0;
  const auto rect = _duke->rect();
  // The ball's rect is measured in its own unrotated frame, so a ball turned by 90 degrees stands
  // as tall as its width. A ball 60 wide and 40 high gives 30 when lying and 20 when upright.
  return (_dukeLying ? rect.width : rect.height) / 2;
}

float MatchExperienceFieldView::DukeHeight() const { return _duke ? _duke->anchoredPosition().y : 0; }

void MatchExperienceFieldView::SetDukeHeight(float height) {
  if (!_duke) return;
  auto position = _duke->anchoredPosition();
  position.y = height;
  _duke->SetAnchoredPosition(position);
}

void MatchExperienceFieldView::ApplyDukeRotation(float degrees) {
  // Stored before the null test and read by the rotation tweens instead of the transform's angle,
  // so values beyond 360 degrees are not lost between steps.
  _dukeRotation = degrees;
  if (!_duke) return;
  auto angles = _duke->localEulerAngles();
  angles.z = degrees;
  _duke->SetLocalEulerAngles(angles);
}

void MatchExperienceFieldView::SetDukeRotation(bool isPunting) {
  // The flag has to be set before GroundLevel is called below, since that method chooses between
  // width and height by it.
  _dukeLying = isPunting;
  ApplyDukeRotation(isPunting ? 90.0f : 0.0f);
  SetDukeHeight(GroundLevel());
}

float MatchExperienceFieldView::GetNormalizedBallPosition() const {
  const float width = Width();
  // Guards the division before the layout has given the field a width.
  if (width <= 0) return 0;
  // The clamp matters for kicks that leave the field: at a width of 1000, x = 1100 gives 1 and x =
  // -300 gives 0, so the scroll view stays at its end.
  return std::clamp(AnchoredX(_dukeContainer) / width, 0.0f, 1.0f);
}

// Direction does not matter, only distance: 20 to 45 gives 25 / 50 = 0.5, and 10 to 80 would be
// 1.4 but is held at 1.
float MatchExperienceFieldView::CalculateNormalizedYardsGained(float start, float end) {
  return std::min(1.0f, std::fabs(start - end) / kMidfield);
}

// With the default maximum of 45 degrees, a 25-yard throw tilts by 22.5. The result has no sign;
// the callers add it by side.
float MatchExperienceFieldView::CalculateThrowAngle(float start, float end) const {
  return CalculateNormalizedYardsGained(start, end) * static_cast<float>(_maxThrowAngle);
}

void MatchExperienceFieldView::ScrollTo(float normalized) {
  if (_scrollView) _scrollView->ScrollToHorizontalNormalizedPosition(normalized, false);
}

Engine::Tween MatchExperienceFieldView::MoveDukeHorizontal(float from, float to, bool isAway, float duration,
                                                           std::function<void(float)> onUpdate) {
  Engine::RectTransform* carrier = _dukeContainer;
  if (!carrier) return {};
  auto tween = Engine::Tweening::To<float>([carrier] { return AnchoredX(carrier); }, [carrier](float x) { SetAnchoredX(carrier, x); },
                                           GetFieldPositionBasedOnYards(to, isAway), duration);
  tween.From(GetFieldPositionBasedOnYards(from, isAway), false);  // from the play's start when it starts, not now
  tween.SetOptions(true);
  tween.SetEase(Engine::Ease::Linear).SetLink(*GetGameObject());
  // The callback gets the ball's place on the field from 0 to 1, not the tweened x, so it can go
  // straight to the scroll view.
  if (onUpdate) tween.OnUpdate([this, onUpdate] { onUpdate(GetNormalizedBallPosition()); });
  return tween;
}

Engine::Tween MatchExperienceFieldView::MoveDukeVerticalOscillating(float start, float end, float duration) {
  // With the default of 10, a 12-yard run gives 12 / 50 * 10 = 2.4, so k = 3 passes of a third of
  // the duration each: up, down, up. A 3-yard run gives 0.6, so k = 1 and top equals ground: the
  // ball stays flat.
  const float runs = CalculateNormalizedYardsGained(start, end) * static_cast<float>(_maxAmountOfOscillationsPerRunningYards);
  const int k = std::max(1, static_cast<int>(std::ceil(runs)));
  const float ground = GroundLevel();
  const float top = runs >= 1 ? ground + static_cast<float>(_runMaxOscillationsYOffset) : ground;
  auto tween = Engine::Tweening::To<float>([this] { return DukeHeight(); }, [this](float y) { SetDukeHeight(y); }, top,
                                           duration > 0 ? duration / static_cast<float>(k) : 0.0f);
  tween.SetEase(Engine::Ease::InOutCirc).SetLoops(k, Engine::LoopType::Yoyo).SetLink(*GetGameObject());
  // An odd number of yoyo passes ends at the top, so the ball is set down explicitly when the
  // tween completes.
  tween.OnComplete([this] { SetDukeHeight(GroundLevel()); });
  return tween;
}

Engine::Tween MatchExperienceFieldView::MoveDukeUp(float start, float end, float duration) {
  // The peak grows with distance: with the default of 200, a 25-yard throw rises 100 above ground
  // level, and from 50 yards on the rise is the full 200.
  const float top = GroundLevel() + CalculateNormalizedYardsGained(start, end) * static_cast<float>(_maxThrowY);
  auto tween = Engine::Tweening::To<float>([this] { return DukeHeight(); }, [this](float y) { SetDukeHeight(y); }, top, duration);
  tween.SetEase(Engine::Ease::OutQuart).SetLink(*GetGameObject());
  return tween;
}

Engine::Tween MatchExperienceFieldView::MoveDukeDown(float duration) {
  auto tween = Engine::Tweening::To<float>([this] { return DukeHeight(); }, [this](float y) { SetDukeHeight(y); }, GroundLevel(), duration);
  tween.SetEase(Engine::Ease::InQuart).SetLink(*GetGameObject());
  return tween;
}

Engine::Tween MatchExperienceFieldView::RotateDukePunt(float start, float end, float duration) {
  // With the default of 16, a 40-yard kick gives 0.8 * 0.5 * 16 = 6.4 turns, or 2304 degrees.
  // Short kicks, below 6.25 yards, still get one full turn.
  const float turns =
      std::max(1.0f, CalculateNormalizedYardsGained(start, end) * 0.5f * static_cast<float>(_maxAmountOfRotationsPerPunt));
  auto tween = Engine::Tweening::To<float>([this] { return _dukeRotation; }, [this](float z) { ApplyDukeRotation(z); }, turns * 360.0f,
                                           duration);
  tween.SetEase(Engine::Ease::Linear).SetLink(*GetGameObject());
  // Brings the stored angle back to 0; otherwise the total of all turns would remain as the
  // starting value for later rotations.
  tween.OnComplete([this] { ApplyDukeRotation(0); });
  return tween;
}

namespace {
// The shortest way from `from` to `to` in degrees.
float ShortestTarget(float from, float to) {
  // fmod keeps the sign, so delta lies between -360 and 360 and one correction is enough. From 350
  // to 10, delta is -340, becomes 20, and the target is 370: a turn of 20 degrees forward instead
  // of 340 back.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return from + delta;
}
}  // namespace

Engine::Tween MatchExperienceFieldView::RotateDukeTowards(float start, float end, bool isAway, float duration) {
  // The sign mirrors the tilt, because the home side moves right to left. A 25-yard throw with
  // default settings gives 22.5 for away and -22.5 for home.
  const float angle = (isAway ? 1.0f : -1.0f) * CalculateThrowAngle(start, end);
  auto tween = Engine::Tweening::To<float>([this] { return _dukeRotation; }, [this](float z) { ApplyDukeRotation(z); },
                                           ShortestTarget(_dukeRotation, angle), duration);
  tween.SetEase(Engine::Ease::OutQuart).SetLink(*GetGameObject());
  return tween;
}

Engine::Tween MatchExperienceFieldView::RotateDukeAwayFrom(float start, float end, bool isAway, float duration) {
  // Opposite sign to RotateDukeTowards with the same size, so over the second half of a throw the
  // ball swings through level, for example from 22.5 to -22.5.
  const float angle = (isAway ? -1.0f : 1.0f) * CalculateThrowAngle(start, end);
  auto tween = Engine::Tweening::To<float>([this] { return _dukeRotation; }, [this](float z) { ApplyDukeRotation(z); }, angle, duration);
  tween.SetEase(Engine::Ease::InQuart).SetLink(*GetGameObject());
  return tween;
}

Engine::Tween MatchExperienceFieldView::FadeDuke(float alpha, float duration) {
  if (!_dukeContainerCanvasGroup) return {};
  // Works on the same canvas group as SetDukeVisible, so a ball faded to 0 stays invisible until
  // its alpha is raised again.
  Engine::Tween tween = FadeGroup(_dukeContainerCanvasGroup, alpha, duration);
  tween.SetEase(Engine::Ease::OutCirc).SetLink(*GetGameObject());
  return tween;
}

// The rise fills the first half and the fall starts at t + duration / 2, so the two height tweens
// meet without overlapping. Spin and sideways movement run for the full duration.
void MatchExperienceFieldView::Kick(Engine::Sequence& timeline, float a, float b, bool isAway, float t, float duration) {
  timeline.InsertCallback(t, [this] { SetDukeRotation(true); });
  if (auto up = MoveDukeUp(a, b, duration / 2)) timeline.Insert(t, up);
  if (auto spin = RotateDukePunt(a, b, duration)) timeline.Insert(t, spin);
  if (auto move = MoveDukeHorizontal(a, b, isAway, duration, [this](float p) { ScrollTo(p); })) timeline.Insert(t, move);
  if (auto down = MoveDukeDown(duration / 2)) timeline.Insert(t + duration / 2, down);
}

void MatchExperienceFieldView::AnimateDuke(const MatchPlayViewModel& play, Engine::Sequence& timeline, float t, float duration) {
  const float a = static_cast<float>(play.yardSpan.first);
  const float b = static_cast<float>(play.yardSpan.second);
  const bool away = play.isAwayPlay;
  // Tested before the strategy and returning early: a pass that ends in a sack tumbles instead of
  // flying as a throw, and a fumbled kickoff shows no landing zone.
  if (play.eventType == EventType::Fumble || play.eventType == EventType::OpponentFumble || play.eventType == EventType::Sack) {
    Kick(timeline, a, b, away, t, duration);
    return;
  }
  if (play.playStrategyType == StrategyType::Kickoff) {
    // The fades are started from callbacks rather than built here, because SetAlpha stops the
    // zone's running fade as soon as it is called: building both now would let the hide cancel the
    // show. The side is captured by value, so the callbacks do not depend on the play reference.
    timeline.InsertCallback(t, [this, away] { AnimateShowLandingZone(away); });
    timeline.InsertCallback(t + duration, [this, away] { AnimateHideLandingZone(away); });
  }
  switch (play.playStrategyType) {
    case StrategyType::ShortPass:
    case StrategyType::MediumPass:
    case StrategyType::LongPass:
    case StrategyType::TwoPointConversionPass:
      // Sets the ball upright at the play's start time, clearing a lying pose or angle left by an
      // earlier play.
      timeline.InsertCallback(t, [this] { SetDukeRotation(false); });
      if (auto tilt = RotateDukeTowards(a, b, away, duration / 2)) timeline.Insert(t, tilt);
      if (auto up = MoveDukeUp(a, b, duration / 2)) timeline.Insert(t, up);
      if (auto move = MoveDukeHorizontal(a, b, away, duration, [this](float p) { ScrollTo(p); })) timeline.Insert(t, move);
      if (auto tilt = RotateDukeAwayFrom(a, b, away, duration / 2)) timeline.Insert(t + duration / 2, tilt);
      if (auto down = MoveDukeDown(duration / 2)) timeline.Insert(t + duration / 2, down);
      break;
    case StrategyType::Run:
    case StrategyType::TwoPointConversionRush:
      timeline.InsertCallback(t, [this] { SetDukeRotation(false); });
      if (auto bounce = MoveDukeVerticalOscillating(a, b, duration)) timeline.Insert(t, bounce);
      if (auto move = MoveDukeHorizontal(a, b, away, duration, [this](float p) { ScrollTo(p); })) timeline.Insert(t, move);
      break;
    case StrategyType::Kickoff:
    case StrategyType::Punt:
      Kick(timeline, a, b, away, t, duration);
      break;
    case StrategyType::FieldGoal:
    case StrategyType::OnePointConversion: {
      // Twice the speed: the ball flies on past the posts and fades from the moment it crosses yard 100.
      const float past = a + 2 * std::fabs(a - b);
      Kick(timeline, a, past, away, t, duration);
      // Without distance there is no flight to fade, and the division below would be by zero.
      if (past != a)
        if (auto fade = FadeDuke(0, 0.25f)) timeline.Insert(t + (kTotalPlayableYardage - a) * duration / (past - a), fade);
      break;
    }
    // Other strategies add nothing to the timeline and leave the ball as it is.
    default:
      break;
  }
}

}  // namespace VNT::Match
