/*
 * Each view controller starts its presenter's load once its own view has loaded. The presenter
 * reads the current franchise's weekend-league season, maps it to a view model and hands that to
 * the bound view, which passes it on to its bindable components. Empty settings and a failed read
 * reach the view as separate calls. The earn presenter also keeps the view model, because its tick
 * handler needs it between loads.
 */
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"

#include <functional>
#include <utility>

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/modes/presentation/SeasonPresenters.h"

namespace VNT::Modes {

// ---- earn ----------------------------------------------------------------------------------------------

std::shared_ptr<Orvex::Core::ITimestampTickListener> WeekendLeagueEarnExplanationPresenter::AsListener() {
  // The result shares ownership with self but points at the listener base, so whoever holds it
  // holds a reference to the whole presenter.
  auto self = Self();
  if (!self) return nullptr;
  return std::shared_ptr<Orvex::Core::ITimestampTickListener>(self, static_cast<Orvex::Core::ITimestampTickListener*>(this));
}

void WeekendLeagueEarnExplanationPresenter::Bind(std::shared_ptr<IWeekendLeagueEarnExplanationView> view) {
  Presenter::Bind(std::move(view));
  if (auto listener = AsListener(); listener && _timestampTicker)
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, listener);
}

void WeekendLeagueEarnExplanationPresenter::Unbind() {
  // AsListener builds a new pointer here, yet it has the same address and owner as the one added
  // in Bind, so the two compare equal.
  if (auto listener = AsListener(); listener && _timestampTicker) _timestampTicker->RemoveListener(listener);
  Presenter::Unbind();
}

Engine::Task<void> WeekendLeagueEarnExplanationPresenter::LoadDataAsync() {
  // Lives in the coroutine frame and holds the presenter across the await, since both callbacks
  // capture a bare this.
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), MatchMode::WeekendLeague);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    auto view = _view();
    // Returning before the assignment leaves an earlier view model in place, and Tick goes on
    // using it.
    if (IsDataEmpty(loaded.settings)) {
      if (view) view->DidLoadNoData();
      return;
    }
    // Stored even if the view has gone by now; only the notification depends on the view.
    _seasonViewModel = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    if (view) view->DidLoadData(_seasonViewModel);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

void WeekendLeagueEarnExplanationPresenter::Tick(std::int64_t timestamp) {
  if (!_seasonViewModel || !_seasonViewModel->settingViewModel) return;
  // With 1 left the screen stays; with 0 or a negative value the removal request is published.
  if (_seasonViewModel->settingViewModel->GetTimeUntilNextSeasonStart(timestamp) >= 1) return;
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IWeekendLeagueEarnExplanationView>(false); };
  _messageBus->Publish(message);
}

// ---- play ----------------------------------------------------------------------------------------------

Engine::Task<void> WeekendLeaguePlayExplanationPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), MatchMode::WeekendLeague);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    auto view = _view();
    // Nothing is kept here, so without a view the mapping can be skipped, unlike in the earn
    // presenter.
    if (!view) return;
    if (IsDataEmpty(loaded.settings)) {
      view->DidLoadNoData();
      return;
    }
    view->DidLoadData(_seasonViewModelMapper->MapSingle(loaded.settings, loaded.season));
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

// ---- views ---------------------------------------------------------------------------------------------

void WeekendLeagueExplanationViewBase::Show(const SeasonViewModelPtr& seasonViewModel) {
  // Either component may be unset and is then skipped; the product is bound whatever the season
  // holds.
  if (auto* view = _seasonBindableView.get()) view->Bind(seasonViewModel);
  if (auto* view = _productBindableView.get()) view->Bind(_productIdentifier.GetData());
}

void WeekendLeagueEarnExplanationViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // Nobody awaits the task, so its outcome is seen only through the calls made on the view.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void WeekendLeaguePlayExplanationViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Modes
