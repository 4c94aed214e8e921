/*
 * Shows the report of one match: a result header, compare buttons and per-quarter scores that
 * follow once the plays have been fetched. The tab controller takes the match from its context,
 * hands it to the view and asks the presenter for the scores, which the view passes on to the
 * header. Tab changes come back from the bar and switch the header between its normal and its
 * per-quarter form. Closing, for a missing match or on the replay button, is put off to the end of
 * the frame. The overlay variant adds a finalize handler that completes the report's context on
 * destruction.
 */
#include "game/leagues/screens/presentation/MatchReport.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"

namespace VNT::Leagues {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// ---- Result header ------------------------------------------------------------------------------

void MatchResultScorePerQuarterView::Configure(std::int64_t awayScore, std::int64_t homeScore) {
  if (auto* object = GetGameObject()) object->SetActive(true);
  if (auto* away = _AwayScoreTextView.get()) away->SetText(std::to_string(awayScore));
  if (auto* home = _HomeScoreTextView.get()) home->SetText(std::to_string(homeScore));
}

void MatchResultView::Bind(const Match::MatchViewModelPtr& model, bool shouldReverse) {
  // This view gets the match as it is, in either order; only the per-side views below swap. It
  // also gets a null match, while the others then keep what they last showed.
  if (auto* view = _matchBindableView.get()) view->Bind(model);
  if (!model) return;
  // Away comes first by default. Franchise, standing and user are swapped together, so a slot
  // never mixes data of two sides.
  const auto& first = shouldReverse ? model->homeFranchise : model->awayFranchise;
  const auto& second = shouldReverse ? model->awayFranchise : model->homeFranchise;
  const auto& firstStanding = shouldReverse ? model->homeStanding : model->awayStanding;
  const auto& secondStanding = shouldReverse ? model->awayStanding : model->homeStanding;
  const auto& firstUser = shouldReverse ? model->homeUser : model->awayUser;
  const auto& secondUser = shouldReverse ? model->awayUser : model->homeUser;
  if (auto* view = _awayFranchiseBindableView.get()) view->Bind(first);
  if (auto* view = _homeFranchiseBindableView.get()) view->Bind(second);
  if (auto* view = _awayStandingBindableView.get()) view->Bind(firstStanding);
  if (auto* view = _homeStandingBindableView.get()) view->Bind(secondStanding);
  if (auto* view = _awayUserBindableView.get()) view->Bind(firstUser);
  if (auto* view = _homeUserBindableView.get()) view->Bind(secondUser);
  if (auto* view = _scorePerQuarterAwayFranchiseBindableView.get()) view->Bind(first);
  if (auto* view = _scorePerQuarterHomeFranchiseBindableView.get()) view->Bind(second);
}

void MatchResultView::Configure(const std::vector<std::int64_t>& awayScores, const std::vector<std::int64_t>& homeScores, bool shouldReverse) {
  const auto& first = shouldReverse ? homeScores : awayScores;
  const auto& second = shouldReverse ? awayScores : homeScores;
  // The shortest of the three sets the number of columns, while the totals add up the full lists.
  // With four columns and scores of 7, 0, 3, 7, 3 on both sides, four columns are filled and the
  // total still reads 20.
  const std::size_t count = std::min({first.size(), second.size(), _matchResultScorePerQuarterViews.size()});
  for (std::size_t i = 0; i < count; ++i)
    if (auto* column = _matchResultScorePerQuarterViews[i].get()) column->Configure(first[i], second[i]);
  if (auto* total = _quarterTotalView.get())
    total->Configure(std::accumulate(first.begin(), first.end(), std::int64_t{0}), std::accumulate(second.begin(), second.end(), std::int64_t{0}));
}

void MatchResultView::SetScoresPerQuarterEnabled(bool enableScorePerQuarter) {
  // One of the two groups is enabled at a time; with _showScorePerQuarter off the request is
  // ignored and the default group stays.
  const bool shown = enableScorePerQuarter && _showScorePerQuarter;
  if (auto* group = _scorePerQuarterCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, shown, false);
  if (auto* group = _defaultViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, !shown, false);
}

// ---- Presenter ----------------------------------------------------------------------------------

Engine::Task<void> MatchReportTabPresenter::LoadScoresPerQuarterAsync(Match::MatchViewModelPtr match) {
  auto keepAlive = Self();
  if (!match) co_return;
  auto playsTask = _matchPlayGetAllAction->ProcessAsync(match->matchId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, match](const Modes::MatchPlayList& plays) {
    // Plays are mapped against the match first, because the per-quarter scores are built from the
    // mapped models. A null list counts as no plays.
    const auto models = _playMapper->MapMany(plays ? *plays : std::vector<Modes::MatchPlayPtr>{}, *match, match->week, match->matchMode);
    const auto scores = Match::MatchPlayViewModelExtensions::GetScorePerQuarter(models);
    if (auto view = _view()) view->DidLoadScoresPerQuarter(scores.first, scores.second);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadScoresPerQuarter();
  };
  co_await ExecuteAsync(playsTask, onLoaded, onFailed);
}

// ---- Report view --------------------------------------------------------------------------------

void MatchReportView::Constructor(std::shared_ptr<Account::IFranchise> franchise) {
  const auto& current = franchise ? franchise->current() : nullptr;
  // 0 means no current franchise. DidLoadData checks this id against both sides to decide which
  // get a compare button.
  _ownFranchiseId = current ? current->id : 0;
}

void MatchReportView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  Orvex::Core::IInjectable::CollectInjectionMethods(methods);
  // Without this entry the injection run in Awake would not call Constructor, and _ownFranchiseId
  // would not be set from the franchise.
  methods.Add(&MatchReportView::Constructor);
}

void MatchReportView::Awake() {
  BaseViewControllerView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  // A side's compare button stays inert unless DidLoadData finds it is another franchise.
  if (auto* button = _compareAwayFranchiseButton.get()) button->SetButtonInteractable(false);
  if (auto* button = _compareHomeFranchiseButton.get()) button->SetButtonInteractable(false);
  if (auto* animation = _compareAwayFranchiseSelectableInteractionAnimation.get()) animation->SetEnabled(false);
  if (auto* animation = _compareHomeFranchiseSelectableInteractionAnimation.get()) animation->SetEnabled(false);
}

void MatchReportView::EnableCompare(Orvex::Presentation::BaseDeeplinkButton* button, Orvex::UI::SelectableInteractionAnimation* animation,
                                    std::int64_t otherFranchiseId, Modes::MatchMode mode) {
  if (animation) animation->SetEnabled(true);
  if (!button) return;
  button->SetButtonInteractable(true);
  // The own franchise is the first side of the comparison and the button's side the other, whether
  // that one played home or away.
  auto data = std::make_shared<Dictionary>();
  data->Set("franchiseId", Value(_ownFranchiseId));
  data->Set("otherFranchiseId", Value(otherFranchiseId));
  data->Set("matchType", Value(mode));
  button->SetData(std::move(data));
}

void MatchReportView::DidLoadData(const Match::MatchViewModelPtr& match, bool isReplay) {
  if (!match) return;
  if (auto* result = _resultView.get()) result->Bind(match, false);
  if (auto* deeplink = _deeplinkButton.get()) {
    auto data = std::make_shared<Dictionary>();
    data->Set("match", Value(match));
    data->Set("replay", Value(isReplay));
    deeplink->SetData(std::move(data));
  }
  // With own id 7, away 7 and home 12, only the home button is enabled, carrying 7 and 12. In a
  // match between two other franchises both are.
  if (_ownFranchiseId != match->awayFranchiseId)
    EnableCompare(_compareAwayFranchiseButton.get(), _compareAwayFranchiseSelectableInteractionAnimation.get(), match->awayFranchiseId,
                  match->matchMode);
  if (_ownFranchiseId != match->homeFranchiseId)
    EnableCompare(_compareHomeFranchiseButton.get(), _compareHomeFranchiseSelectableInteractionAnimation.get(), match->homeFranchiseId,
                  match->matchMode);
}

void MatchReportView::DidLoadScoresPerQuarter(const std::vector<std::int64_t>& awayScores, const std::vector<std::int64_t>& homeScores) {
  // Not reversed, because DidLoadData binds the header unreversed too; the two calls must agree or
  // scores would stand under the wrong side.
  if (auto* result = _resultView.get()) result->Configure(awayScores, homeScores, false);
}

void MatchReportView::HandleOnTabSelected(std::int32_t tab) {
  if (auto* result = _resultView.get()) result->SetScoresPerQuarterEnabled(tab == static_cast<std::int32_t>(MatchReportTabTypes::Events));
}

// ---- Controller ---------------------------------------------------------------------------------

void MatchReportTabViewController::ViewDidLoad() {
  auto match = Orvex::Core::ValueOr<Match::MatchViewModelPtr>(context(), "match", nullptr);
  const bool replay = Orvex::Core::ValueOr<bool>(context(), "replay", true);
  if (!match) {
    // Nothing to show: callers always pass the match, so this is a fault of the opener.
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::General, "match report opened without \"match\"; closing it", this);
    // It can leave its stack only once it stands on it.
    if (hasAppearedBefore()) CloseAtEndOfFrame();
    else _closeOnAppear = true;
    // Leaving here skips the score load and Base::ViewDidLoad, so the screen stays unfilled until
    // it is closed.
    return;
  }
  if (auto* button = _watchReplayButton.get())
    if (auto* object = button->GetGameObject()) object->SetActive(replay);
  if (view) view->DidLoadData(match, replay);
  if (_presenter) _presenter->LoadScoresPerQuarterAsync(match).Forget();
  Base::ViewDidLoad();
}

void MatchReportTabViewController::ViewDidAppear(bool animated) {
  Base::ViewDidAppear(animated);
  if (_closeOnAppear) CloseAtEndOfFrame();
}

void MatchReportTabViewController::AddListeners() {
  Base::AddListeners();
  // The bar has one callback slot, so the new handler wraps the previous one and calls it first.
  // The attached check prevents wrapping twice while listening.
  if (auto* bar = _tabBar.get(); bar && view && !_tabSelectedAttached) {
    auto attached = std::make_shared<bool>(true);
    std::weak_ptr<MatchReportView> weakView = view;
    bar->onTabSelected = [previous = bar->onTabSelected, attached, weakView](int index) {
      if (previous) previous(index);
      // The wrapper is not taken out of the slot again; RemoveListeners turns it off through this
      // shared flag, and the previous callback keeps working.
      if (!*attached) return;
      if (auto shown = weakView.lock()) shown->HandleOnTabSelected(index);
    };
    _tabSelectedAttached = std::move(attached);
  }
  if (auto* button = _watchReplayButton.get(); button && _watchReplayToken == 0) {
    // Remembered so that the handler is later removed from this button, even if the field names
    // another by then.
    _listenedWatchReplayButton = button;
    _watchReplayToken = button->onClick.Add([this] { HandleOnWatchReplay(); });
  }
}

void MatchReportTabViewController::RemoveListeners() {
  Base::RemoveListeners();
  // The flag is cleared before the pointer is dropped: the wrapper holds its own share of it and
  // reads false from now on.
  if (_tabSelectedAttached) *_tabSelectedAttached = false;
  _tabSelectedAttached.reset();
  if (auto* button = _listenedWatchReplayButton.get(); button && _watchReplayToken != 0) button->onClick.Remove(_watchReplayToken);
  _watchReplayToken = 0;
}

// Only closes the report; this handler opens no screen itself.
void MatchReportTabViewController::HandleOnWatchReplay() { CloseAtEndOfFrame(); }

void MatchReportTabViewController::CloseAtEndOfFrame() {
  // The controller may be destroyed before the frame ends, and its stack may be gone too; in
  // either case nothing is removed.
  std::weak_ptr<MatchReportTabViewController> weak = SharedAs<MatchReportTabViewController>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto stack = self->navigationController.lock()) stack->Remove(self, true);
  }));
}

void MatchReportOverlayViewController::ViewDidLoad() {
  // Runs first, and returns normally when the match is missing too, so the handler below is added
  // in that case as well.
  MatchReportTabViewController::ViewDidLoad();
  // After the queue's own handler: the queue's step completes with the report's context.
  std::weak_ptr<UIViewController> weak = SharedAs<UIViewController>();
  _onFinalize.Add(Orvex::Presentation::MakeFinalizeHandler([weak] {
    if (auto self = weak.lock()) Orvex::Presentation::OverlayFinalizer::CompleteContext(self->context(), self.get());
  }));
}

void MatchReportOverlayViewController::HandleDestroy() {
  // Raised before the base class does its own destruction work, while the context the handler
  // needs can still be read from this controller.
  if (_onFinalize.HasHandlers()) _onFinalize.Raise(this);
  MatchReportTabViewController::HandleDestroy();
}

}  // namespace VNT::Leagues
