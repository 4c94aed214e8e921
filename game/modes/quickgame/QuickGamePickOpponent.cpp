/*
 * Lets a franchise with several pending quick game fixtures pick its opponent and stores the
 * chosen fixture as the one pending. The view controller starts the presenter's load when the
 * screen appears and passes the entries' taps on to it. The presenter reads the pending opponents,
 * maps them for the view and, on a choice, reads them again before sending the fixture to the
 * server. Screen changes leave as routing messages on the bus. Tap handlers capture raw pointers,
 * so what Awake and AddListeners add has to be taken off again in OnDestroy and RemoveListeners.
 */
#include "game/modes/quickgame/QuickGamePickOpponent.h"

#include <stdexcept>
#include <string>

#include "engine/base/Console.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/presentation/SeasonPresenters.h"

namespace VNT::Modes {

namespace {

constexpr MatchMode kMode = MatchMode::QuickGame;

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it.
const std::vector<MatchMode>& TacticalApproachModes() {
  static const std::vector<MatchMode> modes{MatchMode::QuickGame, MatchMode::League, MatchMode::WeekendLeague, MatchMode::DuelMatch};
  return modes;
}

// The builder runs when the message is handled, so it should own what it needs, as OpenCompare
// does with its shared parameters.
void Publish(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(Orvex::Presentation::IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

}  // namespace

// ---- the choice on the server ---------------------------------------------------------------------

Engine::Task<FixturePtr> QuickGameFixtureChoosePendingAction::GenerateOutputAsync(FixtureChoosePendingInput input) {
  auto choosing = BaseFixtureChoosePendingAction::GenerateOutputAsync(input);
  FixturePtr chosen = co_await choosing;
  // An answer without a fixture would leave the cache holding an empty slot as the only fixture.
  if (!chosen) throw std::runtime_error("The server answered the fixture choice without a fixture");
  auto only = std::make_shared<std::vector<FixturePtr>>(1, chosen);
  // The key is taken from the chosen fixture, not from the input, so the entry follows the home
  // franchise and mode the server answered with.
  _cache->AddOrUpdate(FixtureCachedDataSource::GetCacheKey(chosen->homeFranchiseId, chosen->matchMode), only, SeasonModeCacheLifetimes::kYear);
  co_return chosen;
}

// ---- presenter --------------------------------------------------------------------------------------

std::int64_t QuickGamePickOpponentPresenter::FranchiseId() const { return internal::CurrentFranchiseId(_franchise); }

void QuickGamePickOpponentPresenter::RemoveScreen() {
  Publish(_messageBus, [](Orvex::Presentation::IRouter& router) { router.Remove<IQuickGamePickOpponentView>(true); });
}

// The callbacks capture a raw this; keepAlive holds the presenter until the awaited read and its
// callbacks are done.
Engine::Task<void> QuickGamePickOpponentPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const FixtureGetPendingInput input(FranchiseId(), kMode);
  auto reading = _fixtureGetPendingOpponentAction->ProcessAsync(input);
  const std::function<void(const std::vector<PendingOpponent>&)> onLoaded = [this](const std::vector<PendingOpponent>& opponents) {
    auto view = _view();
    // One opponent or none leaves nothing to choose. This is tested before the view, so the screen
    // is removed even when the view has already gone.
    if (opponents.size() < 2) {
      if (view) view->DidLoadNoData();
      RemoveScreen();
      return;
    }
    if (!view) return;
    std::vector<PickOpponentEntry> entries;
    entries.reserve(opponents.size());
    // The order is kept because the view matches opponents to its slots by index.
    for (const auto& opponent : opponents)
      entries.emplace_back(_userViewModelMapper->MapSingle(opponent.user), _franchiseViewModelMapper->MapSingle(opponent.franchise));
    view->DidLoadData(entries);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

// Turns the tapped franchise id into a fixture id by reading the pending opponents again, then
// sends that fixture to the server. The buttons go busy first, and the failure exits set them idle
// again through DidFailToChooseOpponent.
Engine::Task<void> QuickGamePickOpponentPresenter::ChooseOpponentAsync(std::int64_t opponentFranchiseId) {
  auto keepAlive = Self();
  if (auto view = _view()) view->SetLoading(true);
  const FixtureGetPendingInput input(FranchiseId(), kMode);
  std::vector<PendingOpponent> opponents;
  bool readFailed = false;
  try {
    auto reading = _fixtureGetPendingOpponentAction->ProcessAsync(input);
    opponents = co_await reading;
  } catch (...) {
    // The direct read has no failure step of its own: back to idle, and the error is logged.
    LogException(std::current_exception());
    readFailed = true;
  }
  if (readFailed || opponents.empty()) {
    if (auto view = _view()) view->DidFailToChooseOpponent();
    co_return;
  }
  // Zero stands for "not found". With franchise 5 on fixture 31 and franchise 7 on fixture 42, a
  // tap on 7 gives 42, while a tap on 9 leaves 0 and reloads the list.
  std::int64_t fixtureId = 0;
  for (const auto& opponent : opponents) {
    // An opponent without a franchise cannot match the tapped id and is passed over.
    if (opponent.franchise && opponent.franchise->id == opponentFranchiseId) {
      fixtureId = opponent.fixtureId;
      break;
    }
  }
  if (fixtureId <= 0) {
    co_await LoadDataAsync();
    co_return;
  }
  const FixtureChoosePendingInput choice(FranchiseId(), kMode, fixtureId);
  auto choosing = _quickGameFixtureChoosePendingAction->ProcessAsync(choice);
  // The buttons are released before the screen goes, since the removal is animated and the view
  // may still be showing.
  const std::function<void(const FixturePtr&)> onChosen = [this](const FixturePtr&) {
    if (auto view = _view()) view->SetLoading(false);
    RemoveScreen();
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToChooseOpponent();
  };
  co_await ExecuteAsync(choosing, onChosen, onFailed);
}

void QuickGamePickOpponentPresenter::OpenCompare(std::int64_t opponentFranchiseId) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("franchiseId", Orvex::Core::Value(opponentFranchiseId));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(FranchiseId()));
  parameters->Set("matchType", Orvex::Core::Value(kMode));
  Publish(_messageBus, [parameters](Orvex::Presentation::IRouter& router) { router.Route<Leagues::IFranchiseLeagueCompareView>(parameters); });
}

// ---- entry ------------------------------------------------------------------------------------------

void QuickGamePickOpponentEntryView::Configure(const std::shared_ptr<Account::UserViewModel>& user,
                                               const std::shared_ptr<Account::FranchiseViewModel>& franchise) {
  // Taps report this id, so it has to change together with the bound franchise; without a
  // franchise it falls back to 0.
  _franchiseId = franchise ? franchise->id : 0;
  if (auto* view = _userBindableView.get()) view->Bind(user);
  if (auto* view = _franchiseBindableView.get()) view->Bind(franchise);
  if (auto* approach = _franchiseTacticalApproachView.get()) approach->Configure(_franchiseId, TacticalApproachModes()).Forget();
  if (auto* strength = _userStrengthViewController.get()) strength->SetFranchise(franchise);
  PlayAppear();
}

// The entry animates in on its first configuration; a configuration while it runs starts it over.
void QuickGamePickOpponentEntryView::PlayAppear() {
  if (_didAppear || !_appearAnimation) return;
  if (_appearSequence) _appearSequence.Kill(false);
  _appearSequence = _appearAnimation->GenerateSequence();
  // With no sequence _didAppear stays false, so the next Configure tries the animation again.
  if (!_appearSequence) return;
  // The entry holds the sequence, so a shared pointer in its callback could keep the entry alive
  // through its own animation.
  std::weak_ptr<QuickGamePickOpponentEntryView> weak = SharedAs<QuickGamePickOpponentEntryView>();
  _appearSequence.SetLink(*GetGameObject()).OnComplete([weak] {
    if (auto self = weak.lock()) self->_didAppear = true;
  });
  _appearSequence.Play();
}

// ---- screen view ------------------------------------------------------------------------------------

void QuickGamePickOpponentView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(0.2f);
  // The content stays hidden until DidLoadData enables the group.
  if (auto* group = _contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  for (const auto& ref : entryViews) {
    auto* entry = ref.get();
    if (!entry) continue;
    EntryTaps taps;
    // Entry and buttons are held as shared pointers so that OnDestroy can still reach them to
    // remove the handlers.
    taps.entry = entry->SharedAs<QuickGamePickOpponentEntryView>();
    std::weak_ptr<QuickGamePickOpponentEntryView> weakEntry = taps.entry;
    if (auto* compare = entry->compareButton.get()) {
      taps.compare = compare->SharedAs<Orvex::UI::UIButton>();
      // The franchise id is read at the tap, not here: the slots have no opponent yet in Awake and
      // can be given another one by a reload.
      taps.compareToken = taps.compare->onClick.Add([this, weakEntry] {
        if (auto shown = weakEntry.lock()) onCompareButtonClicked.Raise(shown->GetFranchiseId());
      });
    }
    if (auto* choose = entry->chooseOpponentButton.get()) {
      taps.choose = choose->SharedAs<UI::BaseButton>();
      taps.chooseToken = taps.choose->onClick.Add([this, weakEntry] {
        if (auto shown = weakEntry.lock()) onChooseOpponentClicked.Raise(shown->GetFranchiseId());
      });
    }
    _taps.push_back(std::move(taps));
  }
}

void QuickGamePickOpponentView::OnDestroy() {
  // A slot without one of the buttons left that pointer null and has no handler to remove.
  for (auto& taps : _taps) {
    if (taps.compare) taps.compare->onClick.Remove(taps.compareToken);
    if (taps.choose) taps.choose->onClick.Remove(taps.chooseToken);
  }
  _taps.clear();
  BaseViewControllerView::OnDestroy();
}

void QuickGamePickOpponentView::DidLoadData(const std::vector<PickOpponentEntry>& opponents) {
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(false);
  if (auto* group = _contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true);
  // With three slots and two opponents, slots 0 and 1 are shown and slot 2 is switched off. The
  // test on active also keeps the index inside the list.
  for (std::size_t i = 0; i < entryViews.size(); ++i) {
    auto* entry = entryViews[i].get();
    if (!entry) continue;
    const bool active = i < opponents.size();
    // The object is switched on before Configure, so the appear animation starts on an active
    // entry.
    if (auto* object = entry->GetGameObject()) object->SetActive(active);
    if (active) entry->Configure(opponents[i].first, opponents[i].second);
  }
  // A reload after a choice that was no longer pending arrives here with the buttons still busy;
  // this frees them.
  SetLoading(false);
}

// Both buttons of each entry are locked together, so no second choice or comparison can be tapped
// while one is running. Only the choose button shows the indicator.
void QuickGamePickOpponentView::SetLoading(bool isLoading) {
  for (const auto& ref : entryViews) {
    auto* entry = ref.get();
    if (!entry) continue;
    if (auto* compare = entry->compareButton.get()) compare->SetInteractable(!isLoading);
    if (auto* choose = entry->chooseOpponentButton.get()) {
      choose->SetInteractable(!isLoading);
      choose->ToggleIndicator(isLoading);
    }
  }
}

// ---- view controller --------------------------------------------------------------------------------

void QuickGamePickOpponentViewController::ViewDidAppear(bool animated) {
  ViewController::ViewDidAppear(animated);
  // The load starts once per controller. Without a presenter the flag stays false, so a later
  // appearance can still load.
  if (_loaded || !_presenter) return;
  _loaded = true;
  _presenter->LoadDataAsync().Forget();
}

void QuickGamePickOpponentViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  if (!shown) return;
  // The handlers capture this; the tokens are the only way RemoveListeners can take them off the
  // view's events again.
  _compareToken = shown->onCompareButtonClicked.Add([this](std::int64_t id) {
    if (_presenter) _presenter->OpenCompare(id);
  });
  _chooseToken = shown->onChooseOpponentClicked.Add([this](std::int64_t id) {
    if (_presenter) _presenter->ChooseOpponentAsync(id).Forget();
  });
}

void QuickGamePickOpponentViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (auto* shown = view.get()) {
    shown->onCompareButtonClicked.Remove(_compareToken);
    shown->onChooseOpponentClicked.Remove(_chooseToken);
  }
}

}  // namespace VNT::Modes
