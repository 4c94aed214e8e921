/*
 * Runs the reveal of the season-end screens: both views hide their canvas group at wake and fade
 * it in when their animation starts. On the champion screen the controller loads the data, plays
 * on the first appearance, and the timeline's completion makes closing possible. On the reward
 * screen, binding the league result starts the sequence. The callbacks hold weak references, so
 * they do not keep a screen alive.
 */
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"

#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/tweening/TimelineDirectorExtensions.h"

namespace VNT::Leagues {

namespace Fade = Orvex::UI::CanvasGroupExtensions;

void LeagueWorldChampionView::Awake() {
  BaseViewControllerView::Awake();
  if (closeButton) closeButton->SetInteractable(false);
  if (_contentCanvasGroup) Fade::DisableCanvasGroup(*_contentCanvasGroup, false);
}

bool LeagueWorldChampionView::IsPlaying() const {
  return _timelineDirector && _timelineDirector->state() == Engine::PlayState::Playing;
}

void LeagueWorldChampionView::Play() {
  if (IsPlaying()) _timelineDirector->Stop();
  if (_contentCanvasGroup) Fade::EnableCanvasGroup(*_contentCanvasGroup, true, 0.2f, Engine::Ease::InOutSine, 0);
  // Awake disabled the button already, but a replay finds it enabled by the previous completion.
  if (closeButton) closeButton->SetInteractable(false);
  if (_timelineDirector) {
    // The play task is forgotten, so its callback can come after the view has gone; hence the weak
    // lock and the IsDestroyed check.
    std::weak_ptr<LeagueWorldChampionView> weak = SharedAs<LeagueWorldChampionView>();
    Orvex::UI::TimelineDirectorExtensions::Play(
        _timelineDirector, _timelineDirector->playableAsset(),
        [weak] {
          if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnTimelineDirectorComplete();
        },
        Orvex::UI::TimelineDirectorExtensions::TimelinePlayMode::ForcePlay)
        .Forget();
  }
  onPlay.Raise();
}

void LeagueWorldChampionView::HandleOnTimelineDirectorComplete() {
  if (closeButton) closeButton->SetInteractable(true);
  // After a replay the previous tap prompt may still be active; it is killed before its handle is
  // overwritten.
  if (_sequence && _sequence.IsActive()) _sequence.Kill(true);
  if (_tapToContinueSequenceController) {
    _sequence = _tapToContinueSequenceController->GenerateSequence();
    _sequence.Play();
  }
  onComplete.Raise();
}

void LeagueWorldChampionView::DidLoadData(std::shared_ptr<Account::UserViewModel> user,
                                          std::shared_ptr<Account::FranchiseViewModel> franchise) {
  if (_userBindableView) _userBindableView->Bind(std::move(user));
  if (_franchiseBindableView) _franchiseBindableView->Bind(std::move(franchise));
}

void LeagueWorldChampionViewController::ViewDidLoad() {
  BaseOverlayViewController::ViewDidLoad();
  if (presenter()) presenter()->LoadData();
}

void LeagueWorldChampionViewController::ViewDidAppear(bool animated) {
  BaseOverlayViewController::ViewDidAppear(animated);
  if (_played || !view) return;  // only the first appearance plays
  // Set before playing, so a later appearance neither restarts the timeline nor adds a second
  // click handler.
  _played = true;
  if (view->closeButton) {
    std::weak_ptr<LeagueWorldChampionViewController> weak = SharedAs<LeagueWorldChampionViewController>();
    view->closeButton->onClick.Add([weak] {
      if (auto self = weak.lock()) self->Dismiss();
    });
  }
  view->Play();
}

void LeagueWorldChampionViewController::Dismiss() {
  auto stack = navigationController.lock();
  if (!stack) return;
  stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

void LeagueRewardClaimView::Awake() {
  BaseUserRewardClaimView::Awake();
  if (_canvasGroup) Fade::DisableCanvasGroup(*_canvasGroup, false);
}

void LeagueRewardClaimView::DidLoadData(LeagueResultViewModelPtr result) {
  if (_leagueResultBindableView) _leagueResultBindableView->Bind(std::move(result));
  StartAnimation();
}

void LeagueRewardClaimView::StartAnimation() {
  if (_sequence && _sequence.IsActive()) _sequence.Kill(true);
  // Without a sequence the content stays hidden, as the fade-in hangs on the sequence's start.
  if (!_appearAllSequenceController) return;
  _sequence = _appearAllSequenceController->GenerateSequence();
  std::weak_ptr<Engine::CanvasGroup> group = _canvasGroup;
  _sequence.OnStart([group] {
    if (auto shown = group.lock()) Fade::EnableCanvasGroup(*shown, true, 0.2f, Engine::Ease::InOutSine, 0);
  });
  _sequence.SetDelay(1.0f);
  _sequence.Play();
}

}  // namespace VNT::Leagues
