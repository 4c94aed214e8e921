/*
 * Carries a match overlay from loading to removal. The controller takes the match from its context
 * and passes it to the presenter, which fills the view, waits for the players and then tells the
 * view to play. From there the view runs on two flags, _appearing and _waiting, which decide what
 * a tap does; the ends of its animations raise events. The controller listens to those to run the
 * context's callback and to take the screen off the navigation stack. The versus and result views
 * add their own content and fades on top of the shared steps, calling the base method first.
 */
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"

#include <algorithm>

#include "engine/anim/Tweening.h"
#include "engine/core/Waits.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Leagues {

using Match::MatchViewModelPtr;

// ---- Presenters ----------------------------------------------------------------------------------

template <class TViewInterface>
Engine::Task<void> BaseMatchExperienceOverlayPresenter<TViewInterface>::LoadDataAsync(MatchViewModelPtr match) {
  // The controller forgets the returned task, so this reference keeps the presenter alive during
  // the wait; both callbacks capture a bare this.
  auto keepAlive = this->Self();
  if (!match) co_return;
  // Shown before the request goes out, so both sides' franchises and users are in place while the
  // players are still loading.
  if (auto view = this->_view()) view->SetMatch(match);
  auto playersTask = _userPlayerGetAllInMatchAction->ProcessAsync(match->matchId);
  auto onLoaded = [this, match](const Players::UserPlayerList& players) {
    Players::UserPlayerList away, home;
    // Splits one mixed list by franchise. With away 7 and home 9, a player of 7 goes to the left,
    // one of 9 to the right, and one of any other franchise is left out, as are null entries.
    for (const auto& player : players) {
      if (!player) continue;
      if (player->franchiseId == match->awayFranchiseId) away.push_back(player);
      else if (player->franchiseId == match->homeFranchiseId) home.push_back(player);
    }
    // These setters are virtual: for the versus overlay they land in
    // MatchExperienceVersusPresenter, which adds the highlighted players. Both sides are set
    // before Play.
    SetLeftPlayers(_mapper->MapMany(away, nullptr));
    SetRightPlayers(_mapper->MapMany(home, nullptr));
    if (auto view = this->_view()) view->Play();
  };
  auto onFailed = [this](std::exception_ptr) {
    auto view = this->_view();
    if (!view) return;
    view->DidFailToLoadData();
    // Played with empty sides all the same: the tap leads on and the replay starts.
    SetLeftPlayers({});
    SetRightPlayers({});
    // The view is fetched again in case it was unbound during the calls above.
    if (auto still = this->_view()) still->Play();
  };
  co_await this->ExecuteAsync(playersTask, onLoaded, onFailed);
}

template <class TViewInterface>
void BaseMatchExperienceOverlayPresenter<TViewInterface>::SetLeftPlayers(OverlayPlayers players) {
  if (auto view = this->_view()) view->SetLeftPlayers(std::move(players));
}

template <class TViewInterface>
void BaseMatchExperienceOverlayPresenter<TViewInterface>::SetRightPlayers(OverlayPlayers players) {
  if (auto view = this->_view()) view->SetRightPlayers(std::move(players));
}

// The member templates are defined in this source file, so each view interface in use has to be
// instantiated here; a further one without its own line would fail to link.
template class BaseMatchExperienceOverlayPresenter<Match::IMatchExperienceVersusView>;
template class BaseMatchExperienceOverlayPresenter<Match::IMatchExperienceResultView>;

// Works on a copy, so the caller's order stays as it is. Nulls are dropped first because the
// comparison dereferences both sides. Ratings 80, 91, null, 80, 75 give 91, then the two 80s in
// their original order; 75 is cut. Fewer than three players are returned as they are, sorted.
OverlayPlayers MatchExperienceVersusPresenter::GetHighlightedPlayers(const OverlayPlayers& players) {
  OverlayPlayers ordered;
  for (const auto& player : players)
    if (player) ordered.push_back(player);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->primaryRating() > b->primaryRating(); });
  if (ordered.size() > 3) ordered.resize(3);
  return ordered;
}

void MatchExperienceVersusPresenter::SetLeftPlayers(OverlayPlayers players) {
  // Picked before the full list is moved into the base call on the next line, which leaves the
  // parameter unusable.
  auto highlighted = GetHighlightedPlayers(players);
  BaseMatchExperienceOverlayPresenter::SetLeftPlayers(std::move(players));
  if (auto view = _view()) view->SetLeftHighlightedPlayers(std::move(highlighted));
}

void MatchExperienceVersusPresenter::SetRightPlayers(OverlayPlayers players) {
  auto highlighted = GetHighlightedPlayers(players);
  BaseMatchExperienceOverlayPresenter::SetRightPlayers(std::move(players));
  if (auto view = _view()) view->SetRightHighlightedPlayers(std::move(highlighted));
}

// ---- The shared view -----------------------------------------------------------------------------

void BaseMatchExperienceOverlayView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = _skipButton.get()) _skipToken = button->onClick.Add([this] { HandleOnSkip(); });
}

void BaseMatchExperienceOverlayView::OnDestroy() {
  // A token of 0 means nothing was subscribed, as when the template has no skip button.
  if (auto* button = _skipButton.get(); button && _skipToken != 0) button->onClick.Remove(_skipToken);
  _skipToken = 0;
  // The pending delay's callback captures this, so it must not outlive the view.
  if (_skipDelay) _skipDelay.Kill();
  BaseViewControllerView::OnDestroy();
}

void BaseMatchExperienceOverlayView::SetMatch(MatchViewModelPtr match) {
  if (!match) return;
  // Generic because franchise and user views are different types; a slot left unset in the
  // template is passed over.
  auto bind = [](auto& view, const auto& model) {
    if (auto* bound = view.get()) bound->Bind(model);
  };
  bind(_leftBackgroundFranchiseBindableView, match->awayFranchise);
  bind(_leftBackgroundUserBindableView, match->awayUser);
  bind(_leftFranchiseBindableView, match->awayFranchise);
  bind(_leftUserBindableView, match->awayUser);
  bind(_rightBackgroundFranchiseBindableView, match->homeFranchise);
  bind(_rightBackgroundUserBindableView, match->homeUser);
  bind(_rightFranchiseBindableView, match->homeFranchise);
  bind(_rightUserBindableView, match->homeUser);
}

void BaseMatchExperienceOverlayView::SetLeftPlayers(OverlayPlayers players) {
  if (auto* group = _leftPlayerStatsGroupView.get()) group->Configure(players);
}

void BaseMatchExperienceOverlayView::SetRightPlayers(OverlayPlayers players) {
  if (auto* group = _rightPlayerStatsGroupView.get()) group->Configure(players);
}

void BaseMatchExperienceOverlayView::Play() { AppearAtEndOfFrame().Forget(); }

Engine::Task<void> BaseMatchExperienceOverlayView::AppearAtEndOfFrame() {
  // Only a weak reference crosses the wait, so a view released in the same frame is not kept alive
  // for its animation. The lock alone is not enough: a destroyed view may still be held by others,
  // hence the IsDestroyed check. Appear is virtual, so the derived fades run too.
  std::weak_ptr<BaseMatchExperienceOverlayView> weak = SharedAs<BaseMatchExperienceOverlayView>();
  co_await Engine::WaitForEndOfFrame();
  if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Appear();
}

void BaseMatchExperienceOverlayView::Appear() {
  // Set before playing: with no appear animation, finished runs inside this call and clears the
  // flag. Set afterwards, it would stay true and state() would keep answering Continue.
  _appearing = true;
  auto finished = [this] { HandleOnAppearFinished(); };
  if (_appearAnimation)
    _appearAnimation->Play(finished);
  else
    finished();
}

void BaseMatchExperienceOverlayView::Disappear() {
  // Cleared first, so a tap during the disappearance reads as Complete and does not call Disappear
  // a second time. Without an animation the end is handled before this method returns.
  _waiting = false;
  auto finished = [this] { HandleOnDisappearFinished(); };
  if (_disappearAnimation)
    _disappearAnimation->Play(finished);
  else
    finished();
}

void BaseMatchExperienceOverlayView::HandleOnAppearFinished() {
  // The flags change before onAppeared is raised, so a listener that asks state() already gets
  // Disappear.
  _appearing = false;
  _waiting = true;
  if (_tapToContinueAnimation) _tapToContinueAnimation->Play();
  onAppeared.Raise();
}

void BaseMatchExperienceOverlayView::HandleOnDisappearFinished() { onDisappeared.Raise(); }

void BaseMatchExperienceOverlayView::HandleOnCompleted() { onCompleted.Raise(); }

// _appearing true gives Continue; otherwise _waiting true gives Disappear; both false gives
// Complete. Both are also false before Appear has first run.
BaseMatchExperienceOverlayView::State BaseMatchExperienceOverlayView::state() const {
  if (_appearing) return State::Continue;
  if (_waiting) return State::Disappear;
  return State::Complete;
}

void BaseMatchExperienceOverlayView::HandleOnSkip() {
  // A second tap within 0.1 s is ignored.
  if (_skipBlocked) return;
  if (auto* button = _skipButton.get()) button->SetInteractable(false);
  // Blocked before the switch, because Disappear can raise its closing events at once when no
  // animation is set. The flag also stops direct calls to HandleOnSkip, which the button's
  // interactable state does not cover.
  _skipBlocked = true;
  ReEnableSkipButtonWithDelay();
  switch (state()) {
    case State::Complete:
      if (_disappearAnimation) _disappearAnimation->Complete();
      break;
    case State::Continue:
      if (_appearAnimation) _appearAnimation->Complete();
      break;
    case State::Disappear:
      if (_tapToContinueAnimation) _tapToContinueAnimation->Kill(true);
      Disappear();
      break;
    case State::Appear:
      break;
  }
}

void BaseMatchExperienceOverlayView::ReEnableSkipButtonWithDelay() {
  // One delay at a time: a leftover one would lift the new block too early.
  if (_skipDelay) _skipDelay.Kill();
  _skipDelay = Engine::Tweening::Sequence();
  _skipDelay.AppendInterval(0.1f);
  _skipDelay.OnComplete([this] {
    _skipBlocked = false;
    if (auto* button = _skipButton.get()) button->SetInteractable(true);
  });
  if (auto* object = GetGameObject()) _skipDelay.SetLink(*object);
}

// The alpha serves only as a switch: anything above 0 enables the group, 0 or less disables it, so
// 0.5 does the same as 1. A missing group is ignored.
void BaseMatchExperienceOverlayView::Fade(Engine::CanvasGroup* group, float alpha, bool animated) {
  if (!group) return;
  using namespace Orvex::UI::CanvasGroupExtensions;
  if (alpha > 0)
    EnableCanvasGroup(*group, animated, 0.2f, Engine::Ease::InOutSine);
  else
    DisableCanvasGroup(*group, animated, 0.2f, Engine::Ease::InOutSine);
}

// ---- Versus --------------------------------------------------------------------------------------

void MatchExperienceVersusView::Awake() {
  BaseMatchExperienceOverlayView::Awake();
  // Stays on from waking until Appear turns it off, which covers the time spent waiting for the
  // players.
  Fade(_overlayCanvasGroup.get(), 1, false);
}

void MatchExperienceVersusView::Appear() {
  // When there is no appear animation, the base call already raises onAppeared, so listeners run
  // before the two fades below.
  BaseMatchExperienceOverlayView::Appear();
  Fade(_canvasGroup.get(), 1, true);
  Fade(_overlayCanvasGroup.get(), 0, false);
}

void MatchExperienceVersusView::Disappear() {
  BaseMatchExperienceOverlayView::Disappear();
  Fade(_canvasGroup.get(), 1, true);
  Fade(_overlayCanvasGroup.get(), 0, false);
}

void MatchExperienceVersusView::SetMatch(MatchViewModelPtr match) {
  BaseMatchExperienceOverlayView::SetMatch(match);
  if (!match) return;
  if (auto* badge = _gameRoundView.get()) badge->Configure(*match);
  if (auto* view = _matchBindableView.get()) view->Bind(match);
  // The opponent is the side that is not ours: in a home match that is the away side, otherwise
  // the home side.
  if (auto* view = _opponentStandingBindableView.get()) view->Bind(match->isHomeMatch ? match->awayStanding : match->homeStanding);
}

// The number of views drives the loop: with three views and two players the third view is bound to
// null, and players beyond the last view are ignored.
void MatchExperienceVersusView::BindHighlighted(const std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>>& views,
                                                const OverlayPlayers& players) {
  // Fewer players than views leave the rest empty.
  for (std::size_t i = 0; i < views.size(); ++i)
    if (auto* view = views[i].get()) view->Bind(i < players.size() ? players[i] : nullptr);
}

void MatchExperienceVersusView::SetLeftHighlightedPlayers(OverlayPlayers players) { BindHighlighted(_leftPlayerBindableViews, players); }
void MatchExperienceVersusView::SetRightHighlightedPlayers(OverlayPlayers players) { BindHighlighted(_rightPlayerBindableViews, players); }

void MatchExperienceVersusView::HandleOnDisappearFinished() {
  // The order matters: the controller answers onDisappeared with the context's callback and
  // onCompleted by removing the screen, so the callback runs while the screen is still on the
  // stack.
  onDisappeared.Raise();
  HandleOnCompleted();
}

// ---- The versus overlay's background ------------------------------------------------------------

namespace {
// A uniform draw in [minimum, maximum] (in steps of a ten-thousandth of the span).
float Between(float minimum, float maximum) {
  // Written as a negation so that equal or reversed bounds, and NaN, all yield the minimum.
  if (!(maximum > minimum)) return minimum;
  // The upper bound is exclusive, so the step runs from 0 to 10000 and the maximum can be drawn.
  // From 0.1 to 1.0, step 5000 gives 0.1 + 0.9 * 0.5 = 0.55.
  const auto step = Orvex::Core::Extensions::SharedRandom::Range(0, 10001);
  return minimum + (maximum - minimum) * static_cast<float>(step) / 10000.0f;
}
}  // namespace

void MatchExperienceVersusIntroEffectElementView::StartAnimation(bool isOnCompleteCallback) {
  if (auto* image = _targetImage.get()) {
    auto& rect = Engine::RectTransform::GetOrAdd(*image->GetGameObject());
    rect.SetAnchoredPosition({0, Between(_targetYPosRange.minimum, _targetYPosRange.maximum)});
    const float scale = Between(_targetSizeRange.minimum, _targetSizeRange.maximum);
    rect.SetLocalScale({scale, scale, scale});
  }
  // Raised before the kill below, which completes the old sequence and may run its callback. That
  // callback holds the previous number, say 4 against 5 now, and so does not start another run
  // from inside this one.
  const std::uint64_t serial = ++_serial;
  if (_sequence && _sequence.IsActive()) _sequence.Kill(true);
  if (!_animation) return;
  _sequence = _animation->GenerateSequence();
  // Read before the pause is prepended, which would otherwise count towards the length.
  const float length = _sequence.Duration();
  // With the default pauses and a 2 s animation, the first start waits 0.1 to 3.0 s and a restart
  // 0.1 to 1.0 s. The wider first range spreads the elements out, so they do not all start close
  // together.
  const float delay = isOnCompleteCallback ? Between(_respawnDelaySeconds.minimum, _respawnDelaySeconds.maximum)
                                           : Between(_respawnDelaySeconds.minimum, length + _respawnDelaySeconds.maximum);
  _sequence.PrependInterval(delay);
  _sequence.OnComplete([this, serial] {
    if (serial == _serial) StartAnimation(true);
  });
  if (auto* object = GetGameObject()) _sequence.SetLink(*object);
  _sequence.Play();
}

void MatchExperienceVersusIntroEffectElementView::StopAnimation() {
  // Advancing the serial makes a completion that still arrives a no-op, so the loop ends here.
  ++_serial;
  if (_sequence && _sequence.IsActive()) _sequence.Kill(false);
}

void MatchExperienceVersusIntroEffectElementView::OnDestroy() {
  StopAnimation();
  UIView::OnDestroy();
}

void MatchExperienceVersusIntroEffectView::Awake() {
  UIView::Awake();
  // False selects the wide first pause for each element.
  for (const auto& element : _elements)
    if (auto* view = element.get()) view->StartAnimation(false);
}

void MatchExperienceVersusIntroEffectView::OnDestroy() {
  // Elements also stop themselves when destroyed. Whichever comes second merely advances the
  // serial, since the kill requires an active sequence.
  for (const auto& element : _elements)
    if (auto* view = element.get()) view->StopAnimation();
  UIView::OnDestroy();
}

// ---- Result --------------------------------------------------------------------------------------

void MatchExperienceResultView::Awake() {
  BaseMatchExperienceOverlayView::Awake();
  Fade(_contentCanvasGroup.get(), 0, false);
  Fade(_overlayCanvasGroup.get(), 0, false);
  if (auto* button = _continueButton.get()) _continueToken = button->onClick.Add([this] { HandleOnContinue(); });
}

void MatchExperienceResultView::OnDestroy() {
  if (auto* button = _continueButton.get(); button && _continueToken != 0) button->onClick.Remove(_continueToken);
  _continueToken = 0;
  BaseMatchExperienceOverlayView::OnDestroy();
}

void MatchExperienceResultView::SetMatch(MatchViewModelPtr match) {
  BaseMatchExperienceOverlayView::SetMatch(match);
  if (!match) return;
  if (auto* button = _matchReportDeeplinkButton.get()) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("match", Orvex::Core::Value(match));
    data->Set("replay", Orvex::Core::Value(false));
    button->SetData(std::move(data));
  }
  // The away side sits on the left, so home 14 against away 21 is LeftWinner. It has to be set
  // before the appear animation reaches HandleOnWinnerAppear, which reads it.
  _winner = match->homeScore < match->awayScore ? Winner::LeftWinner : match->homeScore == match->awayScore ? Winner::Draw : Winner::RightWinner;
  if (auto* view = _scoreBoardMatchBindableView.get()) view->Bind(match);
  if (auto* feedback = _matchFeedbackView.get()) feedback->SetMatch(match);
}

void MatchExperienceResultView::Appear() {
  BaseMatchExperienceOverlayView::Appear();
  Fade(_canvasGroup.get(), 1, true);
  Fade(_contentCanvasGroup.get(), 0, false);
  Fade(_overlayCanvasGroup.get(), 0, false);
}

void MatchExperienceResultView::Disappear() {
  BaseMatchExperienceOverlayView::Disappear();
  Fade(_canvasGroup.get(), 1, true);
  Fade(_contentCanvasGroup.get(), 1, false);
  Fade(_overlayCanvasGroup.get(), 1, false);
}

// A draw plays nothing, and neither does an overlay that never received a match, because _winner
// starts as Draw. Otherwise the winning side gets its own and its icon animation, the other side
// its loser icon.
void MatchExperienceResultView::HandleOnWinnerAppear() {
  auto play = [](const std::shared_ptr<Engine::IAnimationSequenceController>& animation) {
    if (animation) animation->Play();
  };
  if (_winner == Winner::RightWinner) {
    play(_rightWinnerAnimation);
    play(_rightWinnerIconAnimation);
    play(_leftLoserIconAnimation);
  } else if (_winner == Winner::LeftWinner) {
    play(_leftWinnerAnimation);
    play(_leftWinnerIconAnimation);
    play(_rightLoserIconAnimation);
  }
}

void MatchExperienceResultView::HandleOnContinue() {
  // Switched off first, so a second press cannot start Disappear again while the first is running.
  if (auto* group = _buttonContainerCanvasGroup.get()) group->SetInteractable(false);
  Disappear();
}

void MatchExperienceResultView::HandleOnDisappearFinished() {
  onDisappeared.Raise();
  HandleOnCompleted();
}

// ---- Screen controllers --------------------------------------------------------------------------

template <class TView, class TViewInterface, class TPresenter>
void BaseMatchExperienceOverlayViewController<TView, TViewInterface, TPresenter>::ViewDidLoad() {
  Base::ViewDidLoad();
  if (auto& view = this->view) {
    // Both subscriptions are made before the load starts, so no event the load leads to is missed.
    _disappearedToken = view->onDisappeared.Add([this] { HandleOnDisappeared(); });
    _completedToken = view->onCompleted.Add([this] { HandleOnCompleted(); });
  }
  // A context without a match yields null, and the presenter then returns without touching the
  // view.
  auto match = Orvex::Core::ValueOr<MatchViewModelPtr>(this->context(), "match", nullptr);
  if (const auto& presenter = this->presenter()) presenter->LoadDataAsync(std::move(match)).Forget();
}

template <class TView, class TViewInterface, class TPresenter>
void BaseMatchExperienceOverlayViewController<TView, TViewInterface, TPresenter>::OnDestroy() {
  if (auto& view = this->view) {
    if (_disappearedToken != 0) view->onDisappeared.Remove(_disappearedToken);
    if (_completedToken != 0) view->onCompleted.Remove(_completedToken);
  }
  _disappearedToken = _completedToken = 0;
  Base::OnDestroy();
}

template <class TView, class TViewInterface, class TPresenter>
void BaseMatchExperienceOverlayViewController<TView, TViewInterface, TPresenter>::HandleOnDisappeared() {
  // Two checks: the key may be missing, which gives a null pointer, or the stored function may be
  // empty, and calling an empty one would throw.
  auto action = Orvex::Core::ValueOr<std::shared_ptr<Match::MatchExperienceVersusDisappeared>>(this->context(), "onDisappeared", nullptr);
  if (action && *action) (*action)();
}

template <class TView, class TViewInterface, class TPresenter>
void BaseMatchExperienceOverlayViewController<TView, TViewInterface, TPresenter>::HandleOnCompleted() {
  // The strong reference keeps this controller alive while the stack lets go of it. The stack
  // itself is held weakly; if it is gone, nothing is removed.
  std::shared_ptr<Orvex::Presentation::UIViewController> self = this->template SharedAs<Orvex::Presentation::UIViewController>();
  if (auto stack = this->navigationController.lock()) stack->Remove(self, true);
}

// Needed for the same reason as the presenters' instantiations: the bodies above are visible only
// here, so a new overlay screen needs its own line.
template class BaseMatchExperienceOverlayViewController<MatchExperienceVersusView, Match::IMatchExperienceVersusView, IMatchExperienceVersusPresenter>;
template class BaseMatchExperienceOverlayViewController<MatchExperienceResultView, Match::IMatchExperienceResultView, IMatchExperienceResultPresenter>;

}  // namespace VNT::Leagues
