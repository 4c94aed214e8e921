/*
 * Decides what the training tile shows and updates its parts. The presenter combines three reads
 * in one callback, which picks a single Show method of the view, while a failure goes to
 * DidFailToLoadData. The view keeps the shown session and its state, and Tick uses both to move
 * from active to claim between loads. The controller starts the first load and the presenter's
 * message handlers repeat it, so any state can follow any other.
 */
#include "game/training/presentation/PlayerTrainingTile.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Training {

namespace Fades = Orvex::UI::CanvasGroupExtensions;

namespace {

// Copies the list and turns a null one into an empty one, so the callback has to test only for
// empty.
template <class T>
std::vector<T> Items(const std::shared_ptr<std::vector<T>>& list) {
  return list ? *list : std::vector<T>{};
}

}  // namespace

// The bus goes to the Presenter base and is not kept here. The parameters follow the order of the
// Dependencies list in the class; change both together.
PlayerTrainingTilePresenter::PlayerTrainingTilePresenter(std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessionGetAll,
                                                         std::shared_ptr<ITimerGetByTypeAction> timerGetByType,
                                                         std::shared_ptr<Account::IFranchise> franchise,
                                                         std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                         std::shared_ptr<IPlayerTrainingSessionViewModelMapper> sessionMapper,
                                                         std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                                                         std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAll)
    : Presenter(std::move(messageBus)),
      _sessionGetAll(std::move(sessionGetAll)),
      _timerGetByType(std::move(timerGetByType)),
      _franchise(std::move(franchise)),
      _sessionMapper(std::move(sessionMapper)),
      _settings(std::move(settings)),
      _userPlayerGetAll(std::move(userPlayerGetAll)) {}

Engine::Task<void> PlayerTrainingTilePresenter::LoadDataAsync() {
  const auto& current = _franchise ? _franchise->current() : nullptr;
  // Without a current franchise the id is 0 and the reads are still made with it.
  const std::int64_t franchiseId = current ? current->id : 0;
  auto sessions = _sessionGetAll->ProcessAsync(franchiseId);
  const TimerGetByTypeInput timerInput{franchiseId, std::vector<Timer::Type>{Timer::Type::Training}};
  auto timers = _timerGetByType->ProcessAsync(timerInput);
  auto players = _userPlayerGetAll->ProcessAsync();
  std::function<void(const PlayerTrainingSessionArray&, const TimerArray&, const Players::UserPlayerList&)> onLoaded =
      [this](const PlayerTrainingSessionArray& read, const TimerArray& readTimers, const Players::UserPlayerList& owned) {
        const auto slots = _settings ? _settings->GetByIdentifier(kSlotAmountSetting) : nullptr;
        // A missing setting counts as 0 slots.
        const std::int64_t maxTrainings = slots ? slots->value : 0;
        const auto sessionList = Items(read);
        const auto timerList = Items(readTimers);
        // Counts the sessions as read, finished ones included, so a session waiting to be claimed
        // still takes up a slot in the status text.
        const auto count = static_cast<std::int32_t>(sessionList.size());
        // The mapper throws when a session lacks its timer or player, so an empty list is handled
        // before it. With 3 slots, 1 session and no timers the tile reads 2 free of 3 instead of
        // failing.
        if (sessionList.empty() || owned.empty() || timerList.empty()) {
          if (auto view = _view()) view->ShowAvailable(maxTrainings, count);
          return;
        }
        // Throws for a session without its one timer or its player: the failure path.
        auto models = _sessionMapper->MapMany(sessionList, timerList, owned);
        std::stable_sort(models.begin(), models.end(), [](const auto& a, const auto& b) {
          // A model without a timer counts as ending at 0 and sorts to the front. Ends of 500, 300
          // and 400 come out as 300, 400, 500.
          const std::int64_t endA = a && a->timer ? a->timer->endTimestamp : 0, endB = b && b->timer ? b->timer->endTimestamp : 0;
          return endA < endB;
        });
        auto view = _view();
        // The view can be null by the time the reads are done, so it is fetched and checked here.
        if (!view || models.empty()) return;
        // The models are already ordered by end, so the first match is the session that finished
        // earliest. With ends of 100, 200 and 900 and the time at 250 the one ending at 100 is
        // shown, or the one ending at 200 if the first has no training.
        const auto claimable = std::find_if(models.begin(), models.end(), [](const auto& model) {
          return model && model->training && model->timer && model->timer->GetTimeRemainingInSeconds() < 1;
        });
        if (claimable != models.end()) view->ShowClaim(*claimable);
        else view->ShowActive(models.front(), maxTrainings, count);
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(sessions, timers, players, onLoaded, onFailed);
}

// ---- View -----------------------------------------------------------------------------------------

void PlayerTrainingTileView::Awake() {
  TileViewControllerView::Awake();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The ticker is optional. Without it an active tile stays active until the next load finds the
  // session finished.
  if (container.IsRegistered(Engine::TypeOf<Orvex::Core::ITimestampTicker>())) _timestampTicker = container.Resolve<Orvex::Core::ITimestampTicker>();
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, SharedAs<PlayerTrainingTileView>());
}

void PlayerTrainingTileView::OnDestroy() {
  TileViewControllerView::OnDestroy();
  if (_timestampTicker) _timestampTicker->RemoveListener(SharedAs<PlayerTrainingTileView>());
}

// The session count widens to 64 bits in the subtraction, and std::max names its type because a
// plain 0 is an int and would not match. With 5 slots and 2 sessions the text gets 3 and 5.
std::string PlayerTrainingTileView::AvailableText(std::int64_t maxTrainings, std::int32_t activeTrainings) const {
  // More sessions than slots (a lowered setting) would read as a negative count.
  const std::int64_t free = std::max<std::int64_t>(0, maxTrainings - activeTrainings);
  return _availableStatusLocalizedString.GetLocalizedString({Engine::FormatArg(free), Engine::FormatArg(maxTrainings)});
}

void PlayerTrainingTileView::SetStatus(const std::string& text) {
  if (auto* status = _statusTextView.get()) status->SetText(text);
}

// Spreads one session over three views: the player and training views get their part, the session
// view the whole. A null session is passed on as null, not skipped.
void PlayerTrainingTileView::BindSession(const PlayerTrainingSessionViewModelPtr& session) {
  if (auto* player = _userPlayerBindableView.get()) player->Bind(session ? session->userPlayer : nullptr);
  if (auto* bound = _playerTrainingSessionBindableView.get()) bound->Bind(session);
  if (auto* training = _playerTrainingBindableView.get()) training->Bind(session ? session->training : nullptr);
}

void PlayerTrainingTileView::ShowAvailable(std::int64_t maxTrainings, std::int32_t activeTrainings) {
  // With no session held, Tick returns at once and cannot turn this state into a claim.
  _playerTrainingSession = nullptr;
  _state = State::Available;
  if (_availableState) _availableState->SetActive(true);
  if (_inProgressState) _inProgressState->SetActive(false);
  if (auto* timer = _timerCanvasGroup.get()) {
    Fades::EnableCanvasGroup(*timer, false);
    if (auto* object = timer->GetGameObject()) object->SetActive(true);
  }
  SetStatus(AvailableText(maxTrainings, activeTrainings));
  SetTileToDefaultState();
  FadeInContent(true);
}

void PlayerTrainingTileView::ShowActive(PlayerTrainingSessionViewModelPtr playerTrainingSession, std::int64_t maxTrainings,
                                        std::int32_t activeTrainings) {
  _playerTrainingSession = std::move(playerTrainingSession);
  _state = State::Active;
  if (_availableState) _availableState->SetActive(false);
  if (_inProgressState) _inProgressState->SetActive(true);
  // ShowClaim switches the timer object off, so it has to be switched on again when a load finds a
  // running session.
  if (auto* timer = _timerCanvasGroup.get())
    if (auto* object = timer->GetGameObject()) object->SetActive(true);
  // Reads the member, because the parameter was moved from above.
  BindSession(_playerTrainingSession);
  // Only equal numbers select the first text: 3 sessions on 3 slots do, while 4 sessions on 3
  // slots read as 0 free of 3.
  SetStatus(maxTrainings == activeTrainings ? _allTrainingsSelectedLocalizedString.GetLocalizedString()
                                            : AvailableText(maxTrainings, activeTrainings));
  SetTileToDefaultState();
  FadeInContent(true);
}

// Called from a load and from Tick. Tick passes the member itself, and taking the pointer by value
// makes a copy, so moving it back into the member keeps the session.
void PlayerTrainingTileView::ShowClaim(PlayerTrainingSessionViewModelPtr playerTrainingSession) {
  _playerTrainingSession = std::move(playerTrainingSession);
  _state = State::Claim;
  if (_availableState) _availableState->SetActive(false);
  if (_inProgressState) _inProgressState->SetActive(true);
  BindSession(_playerTrainingSession);
  if (auto* timer = _timerCanvasGroup.get())
    if (auto* object = timer->GetGameObject()) object->SetActive(false);
  SetStatus(_claimTrainingLocalizedString.GetLocalizedString());
  // The other two Show methods set the tile back to its default state, which ends this one when a
  // later load calls them.
  SetTileToClaimableState();
  FadeInContent(true);
}

void PlayerTrainingTileView::Tick(std::int64_t timestamp) {
  // Leaving early in the claim state makes the switch happen once; otherwise each later tick would
  // bind the session and fade the content in again.
  if (!_playerTrainingSession || !_playerTrainingSession->timer || _state == State::Claim) return;
  // The end itself counts as finished: with an end of 1000, a tick at 999 changes nothing and one
  // at 1000 shows the claim. Nothing is read again for this.
  if (timestamp >= _playerTrainingSession->timer->endTimestamp) ShowClaim(_playerTrainingSession);
}

void PlayerTrainingTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Without a presenter nothing is loaded. Forget lets the load run on after this method returns,
  // and its result reaches the view through the presenter's callbacks.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Training
