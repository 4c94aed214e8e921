/*
 * Runs the play-off progression overlay, a chain of tweened sequences around the own upcoming
 * match. The presenter loads that match once and the view binds it, waits out a start delay and
 * plays the main sequence, provided the controller has also asked for Play.
 * TransitionFromStagesToOpponent then plays the sequence of the match's stage and, when it
 * completes, the opponent's; AnimationFinished starts the tap-to-continue prompt. The skip button
 * acts on whichever of these is running, which is worked out from the sequences themselves and not
 * from a stored state.
 */
#include "game/leagues/screens/presentation/PlayOffProgression.h"

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Leagues {

using Match::MatchViewModelPtr;

MatchPlayOffProgressionPresenter::MatchPlayOffProgressionPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                                   std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                                                                   std::shared_ptr<ILeague> league,
                                                                   std::shared_ptr<Account::IFranchise> franchise,
                                                                   std::shared_ptr<IMatchInteractor> interactor)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _interactor(std::move(interactor)) {}

Engine::Task<void> MatchPlayOffProgressionPresenter::LoadDataAsync() {
  // Keeps the presenter alive across the wait, as the closures below use a raw this.
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  const auto& ownModel = _franchise ? _franchise->current() : nullptr;
  // 0 stands for no own franchise; the request is still made.
  const std::int64_t own = ownModel ? ownModel->id : 0;
  Engine::Task<LeagueMatchParticipants> upcoming = _interactor->GetUpcomingMatchAsync(league->id, own, league->week);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice. A record
  // without a match cannot be mapped: the mapper raises and the load fails.
  auto onLoaded = [this, league, own](const LeagueMatchParticipants& record) {
    MatchViewModelPtr match = _mapper->MapSingle(record, league->week, own);
    if (auto view = _view()) view->DidLoadData(std::move(match));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(upcoming), onLoaded, onFailed);
}

// ---- View ---------------------------------------------------------------------------------------

void MatchPlayOffProgressionView::Awake() {
  BaseViewControllerView::Awake();
  // Starts at once, without waiting for the match. Only the main sequence is held back for it.
  if (_initialSequence) _initialSequence->Play();
  if (auto* button = _skipButton.get()) _skipToken = button->onClick.Add([this] { HandleOnSkip(); });
}

// The click handler and both delay callbacks capture a raw this, so they are removed here before
// the view goes. A _skipToken of 0 means nothing was registered.
void MatchPlayOffProgressionView::OnDestroy() {
  if (auto* button = _skipButton.get(); button && _skipToken != 0) button->onClick.Remove(_skipToken);
  _skipToken = 0;
  if (_startDelay) _startDelay.Kill();
  if (_skipDelay) _skipDelay.Kill();
  BaseViewControllerView::OnDestroy();
}

// Play and the end of the start delay can come in either order. Each sets its own flag and checks
// the other's, so the later of the two starts the main sequence.
void MatchPlayOffProgressionView::Play() {
  _markedForPlay = true;
  if (_canPlay) PlayAll();
}

void MatchPlayOffProgressionView::DidLoadData(MatchViewModelPtr match) {
  // Without a match no start delay is set up, so _canPlay is not raised here and a Play request
  // goes on waiting.
  if (!match) return;
  _weekNr = match->week;
  if (auto* result = _matchResult.get()) result->Bind(match, false);
  if (auto* bindable = _matchBindableView.get()) bindable->Bind(match);
  // A second load replaces the running delay, so two timers cannot both start the main sequence.
  if (_startDelay) _startDelay.Kill();
  _startDelay = Engine::Tweening::Sequence();
  _startDelay.AppendInterval(_startTimeDelay);
  _startDelay.OnComplete([this] {
    _canPlay = true;
    if (_markedForPlay) PlayAll();
  });
  if (auto* object = GetGameObject()) _startDelay.SetLink(*object);
}

void MatchPlayOffProgressionView::PlayAll() {
  if (_playAllSequence) _playAllSequence->Play();
}

// Week 19 has no case of its own: it shares the default with every week outside 20 to 22, so an
// unexpected week shows the wild-card stage.
std::pair<MatchPlayOffProgressionStageView*, MatchPlayOffProgressionView::SequencePtr> MatchPlayOffProgressionView::GetProgressionStageData(
    std::int32_t weekNr) const {
  switch (weekNr) {
    case 20: return {_divisionalStageView.get(), _divisionalSequence};
    case 21: return {_championshipStageView.get(), _championshipSequence};
    case 22: return {_worldChampionStageView.get(), _worldChampionSequence};
    default: return {_wildcardStageView.get(), _wildcardSequence};
  }
}

// Lays a copy of the stage's background and icon exactly over the stage, so the copy can take over
// when the stage's sequence ends. Only x values are computed; the y values stay as laid out. The
// parent width is derived from the anchors, so the stage must have no width beyond them. With
// anchors 0.25 to 0.5 and a width of 250, s is 250 / 0.25 = 1000.
void MatchPlayOffProgressionView::TransitionFromStagesToOpponent() {
  auto [stage, sequence] = GetProgressionStageData(_weekNr);
  // Stored even when null, so state() does not go on looking at the sequence of an earlier stage.
  _currentPlayoffSequence = sequence;
  if (stage) {
    const Engine::RectTransform& stageRect = stage->rectTransform();
    const float anchorMin = stageRect.anchorMin().x;
    const float anchorWidth = stageRect.anchorMax().x - anchorMin;
    const float w = stageRect.rect().width;
    // The stage's parent width, from the stage's share of it.
    const float s = anchorWidth != 0 ? w / anchorWidth : 0;
    if (auto* background = _transitionBackgroundImageView.get()) {
      Engine::RectTransform& rect = background->rectTransform();
      // With those numbers the left offset is 250 and the right one -(1000 - 250 - 250) = -500, so
      // a background stretched across the parent covers 250 to 500, just like the stage.
      rect.SetOffsetMin({s * anchorMin, rect.offsetMin().y});
      rect.SetOffsetMax({-(s - s * anchorMin - w), rect.offsetMax().y});
      if (auto* stageBackground = stage->backgroundImageView.get()) background->SetColor(stageBackground->color());
    }
    if (auto* stageIcon = stage->iconImageView.get()) {
      const Engine::Vector2 size = stageIcon->rectTransform().sizeDelta();
      if (auto* icon = _transitionIconImageView.get()) {
        icon->SetSprite(stageIcon->sprite());
        Engine::RectTransform& rect = icon->rectTransform();
        rect.SetSizeDelta(size);
        // The position is measured from the parent's centre: 125 + 250 - 500 = -125, the middle of
        // a stage that spans 250 to 500.
        rect.SetAnchoredPosition({w * 0.5f + s * anchorMin - s * 0.5f, rect.anchoredPosition().y});
      }
      if (auto* target = _transitionIconTargetRectTransform.get()) target->SetSizeDelta(size);
    }
  }
  if (!sequence) return;
  // The sequence can complete after the view is gone, so the callback holds it weakly and does
  // nothing then.
  std::weak_ptr<MatchPlayOffProgressionView> weak = SharedAs<MatchPlayOffProgressionView>();
  Engine::ComponentRef<MatchPlayOffProgressionStageView> shown = stage;
  sequence->Play([weak, shown] {
    auto self = weak.lock();
    if (!self) return;
    // The copy appears and the stage disappears in the same callback, so there is no moment with
    // neither on screen.
    if (auto* marker = self->_transitionCanvasGroup.get()) marker->SetAlpha(1);
    if (auto* stageView = shown.get())
      if (auto* group = stageView->canvasGroup.get()) group->SetAlpha(0);
    if (self->_opponentSequence) self->_opponentSequence->Play();
  });
}

void MatchPlayOffProgressionView::AnimationFinished() {
  if (_tapToContinueSequence) _tapToContinueSequence->Play();
}

// The checks follow the order of the show, and the first running sequence wins. Every result but
// Complete proves its sequence is not null, which is why HandleOnSkip uses it unchecked. Complete
// means only that none of the four is playing, so it also covers the time before the start and the
// disappearance itself.
MatchPlayOffProgressionView::State MatchPlayOffProgressionView::state() const {
  const auto playing = [](const SequencePtr& sequence) { return sequence && sequence->IsPlaying(); };
  if (playing(_playAllSequence)) return State::Appear;
  if (playing(_currentPlayoffSequence)) return State::ShowPlayoff;
  if (playing(_opponentSequence)) return State::ShowOpponent;
  if (playing(_tapToContinueSequence)) return State::TapToContinue;
  return State::Complete;
}

void MatchPlayOffProgressionView::HandleOnSkip() {
  // The button is off for a moment; a tap raised meanwhile is the same tap again.
  if (_skipBlocked) return;
  // The block is set before any sequence is completed, so it is already in place when completion
  // callbacks run.
  ReEnableSkipButtonWithDelay();
  switch (state()) {
    case State::Appear: _playAllSequence->Complete(); break;
    case State::ShowPlayoff: _currentPlayoffSequence->Complete(); break;
    case State::ShowOpponent: _opponentSequence->Complete(); break;
    case State::TapToContinue:
      // The disappearance plays at its normal pace here. A further tap finds the prompt no longer
      // playing, lands in Complete and finishes it.
      _tapToContinueSequence->Kill(true);
      if (_disappearSequence) _disappearSequence->Play();
      break;
    case State::Complete:
      // Completing a sequence that never played does nothing, and after a failed load or a prompt
      // that ran out untapped the disappearance has not played yet: it is started first, so the
      // skip still ends the overlay.
      if (_disappearSequence) {
        if (!_disappearSequence->IsPlaying()) _disappearSequence->Play();
        _disappearSequence->Complete();
      }
      break;
  }
}

// The flag stops taps already on their way, the disabled button stops new ones; both are lifted
// together after an interval of 0.1.
void MatchPlayOffProgressionView::ReEnableSkipButtonWithDelay() {
  _skipBlocked = true;
  if (auto* button = _skipButton.get()) button->SetInteractable(false);
  if (_skipDelay) _skipDelay.Kill();
  _skipDelay = Engine::Tweening::Sequence();
  _skipDelay.AppendInterval(0.1f);
  _skipDelay.OnComplete([this] {
    _skipBlocked = false;
    if (auto* button = _skipButton.get()) button->SetInteractable(true);
  });
  if (auto* object = GetGameObject()) _skipDelay.SetLink(*object);
}

// ---- Controller ---------------------------------------------------------------------------------

void MatchPlayOffProgressionViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// Only the first appearance asks for the show, so coming back to this screen does not replay it.
// The load may still be running then; the view waits for it.
void MatchPlayOffProgressionViewController::ViewWillAppear(bool animated) {
  Base::ViewWillAppear(animated);
  if (!hasAppearedBefore() && view) view->Play();
}

void MatchPlayOffProgressionViewController::Dismiss() {
  // The local pointer keeps the controller alive while the stack lets go of it. Without a
  // navigation controller nothing is removed.
  std::shared_ptr<Orvex::Presentation::UIViewController> self = SharedAs<Orvex::Presentation::UIViewController>();
  if (auto stack = navigationController.lock()) stack->Remove(self, true);
}

}  // namespace VNT::Leagues
