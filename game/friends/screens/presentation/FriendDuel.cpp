/*
 * Maps friends and their duel records to rows and drives the friend-duel screen. Loading reads the
 * friends, then their statistics, and hands the view one list of rows. Playing buys a ticket with
 * currency or a video, applies it to the opponent, fetches the duel and the new record, asks the
 * router for the overlay queue and loads the list again. The loading screen goes up when a grant
 * arrives, so each later way out has to take it down, and a paused main menu has to be resumed
 * once. The coroutines hold the presenter while they wait, because their callbacks use it.
 */
#include "game/friends/screens/presentation/FriendDuel.h"

#include <functional>
#include <tuple>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/PresenterLog.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/friends/screens/presentation/FriendDuelMatchList.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchMode.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Friends {

using Modes::DuelMatch;
using Orvex::Content::UserEntityReferenceList;

// Starts from the one-argument overload and adds the record. A null record is normal: the
// presenter passes one for a friend without statistics, and it goes to the statistics mapper as it
// is.
FriendDuelViewModelPtr FriendDuelViewModelMapper::MapSingle(const FriendPtr& friend_, const Modes::DuelMatchStatisticsPtr& duelMatchStatistics) {
  auto model = MapSingle(friend_);
  model->duelMatchStatistics = _duelMatchStatisticsViewModelMapper->MapSingle(duelMatchStatistics);
  return model;
}

FriendDuelViewModelList FriendDuelViewModelMapper::MapMany(const std::vector<std::pair<FriendPtr, Modes::DuelMatchStatisticsPtr>>& friends) {
  FriendDuelViewModelList models;
  models.reserve(friends.size());
  for (const auto& [friend_, record] : friends) models.push_back(MapSingle(friend_, record));
  return models;
}

// A model is made even for a null friend, so a row with an empty friend_ differs from the null row
// the presenter may append.
FriendDuelViewModelPtr FriendDuelViewModelMapper::MapSingle(const FriendPtr& friend_) {
  auto model = std::make_shared<FriendDuelViewModel>();
  model->friend_ = _friendViewModelMapper->MapSingle(0, friend_);
  return model;
}

FriendDuelViewModelList FriendDuelViewModelMapper::MapMany(const std::vector<FriendPtr>& friends) {
  FriendDuelViewModelList models;
  models.reserve(friends.size());
  for (const auto& friend_ : friends) models.push_back(MapSingle(friend_));
  return models;
}

namespace {

// What a running overlay queue has done so far; a queue that fails or is cancelled before it ran
// its callbacks must still take the loading screen down and resume the main menu, once.
struct QueueFlow {
  // Set by the callback that takes the loading screen down; FinishQueue then leaves that screen
  // alone.
  bool generated = false;
  bool resumed = false;
};

// The queue's completion callback and FinishQueue may both come here with the same flow. The flag
// is set before publishing, so a call made from within a message handler also finds it set and
// publishes nothing.
void PublishResumed(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, QueueFlow& flow) {
  if (flow.resumed) return;
  flow.resumed = true;
  const Startup::ApplicationMainMenuResumedMessage resumed;
  bus->Publish(resumed);
}

// Waits for the queue and cleans up when it did not end normally. If it fails after generating but
// before completing, generated is true and resumed false, so only the resumed message goes out.
// The arguments are taken by value because the coroutine can outlive the builder call that starts
// it.
Engine::Task<void> FinishQueue(Engine::Task<std::int32_t> running, std::shared_ptr<QueueFlow> flow, std::function<void()> hideLoadingScreen,
                               std::shared_ptr<Orvex::Core::IMessageBus> bus) {
  try {
    (void)co_await running;
    // A normal end relies on the queue's own callbacks for both steps.
    co_return;
  } catch (const Engine::OperationCanceledException&) {
  } catch (...) {
    Orvex::Presentation::LogPresenterException(std::current_exception());
  }
  if (!flow->generated) hideLoadingScreen();
  PublishResumed(bus, *flow);
}

}  // namespace

// Read afresh on each call; 0 stands for no current franchise.
std::int64_t FriendDuelPresenter::FranchiseId() const {
  const auto& current = _franchise ? _franchise->current() : nullptr;
  return current ? current->id : 0;
}

std::int64_t FriendDuelPresenter::UserId() const {
  const auto& current = _user ? _user->current() : nullptr;
  return current ? current->id : 0;
}

// Goes through the view while there is one. A purchase or duel can finish after the view has gone,
// since the running coroutine keeps the presenter alive.
void FriendDuelPresenter::HideLoadingScreen() {
  if (auto view = _view()) {
    view->HideLoadingScreen();
    return;
  }
  // The screen has gone: nothing else takes the loading screen down.
  if (auto screen = UI::UILoadingScreenSingleton::Instance()) screen->Hide(true);
}

Engine::Task<void> FriendDuelPresenter::GetAllDuelStatistics(FriendList friends) {
  auto keepAlive = Self();
  std::vector<std::int64_t> opponents;
  // 0 stands for a missing friend or franchise, so the list keeps one entry per friend.
  if (friends)
    for (const auto& friend_ : *friends) opponents.push_back(friend_ && friend_->franchise ? friend_->franchise->id : 0);
  const Modes::DuelMatchStatisticsGetAllInput input(FranchiseId(), DuelMatch::Type::Friendly, std::move(opponents));
  auto reading = _duelMatchStatisticGetAllAction->ProcessAsync(input);
  // Named, not made in the co_await: gcc 12 destroys a lambda's copied captures twice there.
  auto shown = [this, friends](const Modes::DuelMatchStatisticsList& records) {
    auto view = _view();
    if (!view) return;
    FriendDuelViewModelList rows;
    const std::size_t count = friends ? friends->size() : 0;
    if (count > 0) {
      std::vector<std::pair<FriendPtr, Modes::DuelMatchStatisticsPtr>> pairs;
      pairs.reserve(count);
      for (const auto& friend_ : *friends) {
        const std::int64_t franchiseId = friend_ && friend_->franchise ? friend_->franchise->id : 0;
        Modes::DuelMatchStatisticsPtr found;
        // The first record with the friend's franchise id wins. Without one, found stays null and
        // the friend still gets a row, so the rows follow the friends' order whatever order the
        // records come in.
        if (records)
          for (const auto& record : *records)
            if (record && record->opponentFranchiseId == franchiseId) {
              found = record;
              break;
            }
        pairs.emplace_back(friend_, found);
      }
      rows = _friendDuelViewModelMapper->MapMany(pairs);
      const auto maxFriends = _settingViewModelCollection ? _settingViewModelCollection->GetByIdentifier(kMaxFriendsSetting) : nullptr;
      if (!maxFriends) throw Engine::Exception(std::string("No setting \"") + kMaxFriendsSetting + "\"");
      // With a limit of 50, 49 friends give 50 rows, the last one null, while 50 friends give 50
      // rows and no null one.
      if (static_cast<std::int64_t>(count) < maxFriends->value) rows.push_back(nullptr);
    } else {
      // The limit setting is not read here, so a null or empty friend list is shown even when that
      // setting is missing.
      rows.push_back(nullptr);
    }
    view->DidLoadData(std::move(rows));
  };
  co_await ExecuteAsync(reading, shown, [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  });
}

Engine::Task<void> FriendDuelPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  bool failed = false;
  auto reading = _friendGetAllAction->ProcessAsync(UserId());
  // failed tells an error, which the view has already heard of, from a null list, which still goes
  // on and is shown as a lone null row.
  FriendList friends = co_await ExecuteAsync(reading, {}, [this, &failed](std::exception_ptr) {
    failed = true;
    if (auto view = _view()) view->DidFailToLoadData();
  });
  if (failed) co_return;
  co_await GetAllDuelStatistics(std::move(friends));
}

// Shared by both ways of buying. After a grant the loading screen stays up while the ticket is
// applied and the duel fetched, until the overlays are generated or a step fails.
void FriendDuelPresenter::OnGrantList(const UserEntityReferenceList& granted) {
  if (granted && !granted->empty()) {
    if (auto screen = UI::UILoadingScreenSingleton::Instance())
      screen->Show(UI::UILoadingScreenSingleton::Layer::Foreground, kLoadingStyle, true);
    return;
  }
  // Nothing bought (a video not watched to the end): the list stays and the view is usable again.
  HideLoadingScreen();
}

Engine::Task<UserEntityReferenceList> FriendDuelPresenter::PurchaseProductsAsync(std::int64_t productId, std::int64_t priceId) {
  auto keepAlive = Self();
  Orvex::Economy::ProductVirtualPurchaseInput input;
  input.ownerId = FranchiseId();
  input.productId = productId;
  input.priceId = priceId;
  auto buying = _productVirtualPurchaseAction->ProcessAsync(input);
  co_return co_await ExecuteAsync(
      buying, [this](const UserEntityReferenceList& granted) { OnGrantList(granted); }, [this](std::exception_ptr) { HideLoadingScreen(); });
}

Engine::Task<UserEntityReferenceList> FriendDuelPresenter::WatchAdByProductsAsync(std::int64_t productId, std::int64_t priceId,
                                                                                  std::string placement) {
  auto keepAlive = Self();
  Orvex::Economy::ProductVideoPurchaseInput input;
  input.ownerId = FranchiseId();
  input.productId = productId;
  input.priceId = priceId;
  input.placement = std::move(placement);
  auto buying = _productVideoPurchaseAction->ProcessAsync(input);
  co_return co_await ExecuteAsync(
      buying, [this](const UserEntityReferenceList& granted) { OnGrantList(granted); }, [this](std::exception_ptr) { HideLoadingScreen(); });
}

Engine::Task<std::int64_t> FriendDuelPresenter::ApplyConsumableAsync(std::int64_t subjectId, std::int64_t consumableId) {
  // 0 is also the answer when no duel was played, so the caller has a single value to test.
  if (consumableId == 0) co_return 0;
  auto keepAlive = Self();
  Orvex::Content::UserConsumableApplyByIdInput input;
  input.ownerId = FranchiseId();
  input.userConsumableId = consumableId;
  input.subjectId = subjectId;
  auto applying = _userConsumableApplyByIdAction->ProcessAsync(input);
  co_return co_await ExecuteAsync(
      applying,
      [this](const std::int64_t& duelId) {
        // No duel played: the loading screen is up and nothing later takes it down.
        if (duelId == 0) HideLoadingScreen();
      },
      [this](std::exception_ptr) { HideLoadingScreen(); });
}

Engine::Task<void> FriendDuelPresenter::LoadDuelAsync(std::int64_t duelId, std::int64_t franchiseId, std::int64_t opponentFranchiseId) {
  if (duelId == 0) co_return;
  auto keepAlive = Self();
  const Modes::DuelMatchGetByIdInput duelInput(franchiseId, DuelMatch::Type::Friendly, DuelMatch::Side::Home, duelId);
  const Modes::DuelMatchStatisticsRefreshInput recordInput(franchiseId, DuelMatch::Type::Friendly, opponentFranchiseId);
  auto fetching = _duelMatchGetByIdAction->ProcessAsync(duelInput);
  auto refreshing = _duelMatchStatisticsRefreshAction->ProcessAsync(recordInput);
  bool failed = false;
  // One handler covers both reads. If either fails, the flow stops before the main menu is paused,
  // so no resumed message is owed.
  co_await ExecuteAsync(fetching, refreshing, {}, [this, &failed](std::exception_ptr) {
    failed = true;
    HideLoadingScreen();
  });
  if (failed) co_return;

  if (_cache) _cache->Delete(kUserRewardCacheKey);
  const Startup::ApplicationMainMenuPausedMessage paused;
  // From here on a resumed message is owed; the completion callback or FinishQueue sends it, and
  // the shared flow keeps it to one.
  _messageBus->Publish(paused);

  auto self = std::dynamic_pointer_cast<FriendDuelPresenter>(Self());
  auto flow = std::make_shared<QueueFlow>();
  // The queue's callbacks hold the presenter weakly but the flow and the bus strongly, so the main
  // menu can be resumed even after the presenter has gone.
  std::weak_ptr<FriendDuelPresenter> weak = self;
  const std::function<void()> onGenerated = [weak, flow] {
    flow->generated = true;
    if (auto presenter = weak.lock()) presenter->HideLoadingScreen();
  };
  const std::function<void()> onQueueCompleted = [weak, flow, bus = _messageBus] {
    // Resuming comes before the reload, which reads the statistics again so that the rows show the
    // record after this duel.
    PublishResumed(bus, *flow);
    if (auto presenter = weak.lock()) presenter->LoadDataAsync().Forget();
  };
  const Engine::CancellationToken token = _cancellationToken.Token();
  Orvex::Presentation::RoutingRequestMessage message;
  // The captures are copies because the builder may run after this coroutine has ended; the strong
  // self keeps the presenter until then.
  message.builder = [self, flow, onGenerated, onQueueCompleted, token, bus = _messageBus](Orvex::Presentation::IRouter& router) {
    auto running = router.GenerateAndProcessOverlaysAsync(kOverlayQueue, false, onGenerated, onQueueCompleted, token);
    FinishQueue(std::move(running), flow, [self] { self->HideLoadingScreen(); }, bus).Forget();
  };
  _messageBus->Publish(message);
}

// Only the first granted reference is used. With a first id of 7 and opponent 12, consumable 7 is
// applied to subject 12; if that answers duel 31, duel 31 is loaded for the own franchise against
// 12. An answer of 0 makes LoadDuelAsync return at once.
Engine::Task<void> FriendDuelPresenter::PlayGrantedAsync(UserEntityReferenceList granted, std::int64_t opponentFranchiseId) {
  // OnGrantList has already taken the loading screen down for an empty grant, so nothing is left
  // to undo.
  if (!granted || granted->empty()) co_return;
  auto keepAlive = Self();
  const auto& first = granted->front();
  const std::int64_t ticketId = first ? first->id : 0;
  if (ticketId == 0) {
    // A grant without an id cannot be applied; the loading screen is already up.
    HideLoadingScreen();
    co_return;
  }
  const std::int64_t duelId = co_await ApplyConsumableAsync(opponentFranchiseId, ticketId);
  co_await LoadDuelAsync(duelId, FranchiseId(), opponentFranchiseId);
}

Engine::Task<void> FriendDuelPresenter::PlayMatchAsync(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId) {
  auto keepAlive = Self();
  auto granted = co_await PurchaseProductsAsync(productId, priceId);
  co_await PlayGrantedAsync(std::move(granted), opponentFranchiseId);
}

Engine::Task<void> FriendDuelPresenter::PlayMatchByVideoAsync(std::int64_t productId, std::int64_t priceId, std::int64_t opponentFranchiseId,
                                                              std::string placement) {
  auto keepAlive = Self();
  auto granted = co_await WatchAdByProductsAsync(productId, priceId, std::move(placement));
  co_await PlayGrantedAsync(std::move(granted), opponentFranchiseId);
}

// The player's own franchise goes under "franchiseId" and the argument under "otherFranchiseId";
// swapping them would turn the comparison round.
void FriendDuelPresenter::OpenFranchiseCompare(std::int64_t franchiseId) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("franchiseId", Orvex::Core::Value(FranchiseId()));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(franchiseId));
  parameters->Set("matchType", Orvex::Core::Value(Modes::MatchMode::DuelMatch));
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<Leagues::IFranchiseCompareView>(parameters); };
  _messageBus->Publish(message);
}

void FriendDuelPresenter::OpenFriendList() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("initialtabindex", Orvex::Core::Value(static_cast<std::int32_t>(1)));
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IFriendTabView>(parameters); };
  _messageBus->Publish(message);
}

void FriendDuelPresenter::OpenDuelMatchList() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Route<IFriendDuelMatchListView>(); };
  _messageBus->Publish(message);
}

// Both messages reload the whole list instead of patching a row, so the closing null row is worked
// out again against the friend limit.
void FriendDuelPresenter::OnMessage(const FriendCreatedMessage&) { LoadDataAsync().Forget(); }
void FriendDuelPresenter::OnMessage(const FriendDeletedMessage&) { LoadDataAsync().Forget(); }

}  // namespace VNT::Friends
