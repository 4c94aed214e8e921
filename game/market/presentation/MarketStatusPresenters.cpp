/*
 * Turns market calls and bus messages into view updates for expired, active and sold listings. A
 * load runs its call through ExecuteAsync with a success and a failure callback, then maps the
 * result into rows for the view; own listings are also filtered and ordered by expiry. The bulk
 * actions on expired listings first read the own listings again, act on that fresh list and end in
 * a reload, unless the read itself fails. Callbacks ask for the view when they run and leave it
 * alone if there is none, while toasts and routes go over the message bus and need no view.
 */
#include "game/market/presentation/MarketStatusPresenters.h"

#include <algorithm>
#include <utility>

#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/market/logic/MarketPlayerCollection.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"

namespace VNT::Market {

namespace {

// The string table in which ShowToast looks up its keys.
constexpr const char* kMarketTable = "Market";

}  // namespace

namespace internal {

void OrderByExpiry(std::vector<MarketStatusViewModelPtr>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const MarketStatusViewModelPtr& a, const MarketStatusViewModelPtr& b) {
    // Both rows are read without a null check, so the list must hold no null row.
    return a->expirationTimestamp < b->expirationTimestamp;
  });
}

std::vector<MarketStatusRowKey> RowKeys(const std::vector<Players::UserPlayerPtr>& players,
                                        const Players::IPlayerViewModelCollection& collection) {
  std::vector<MarketStatusRowKey> keys;
  keys.reserve(players.size());
  for (const auto& player : players) {
    // Null players are skipped, so there can be fewer keys than players.
    if (!player) continue;
    // The content is found by baseId, but the key carries the owned card's id: two owned copies of
    // one card give the same position with different ids, and each row can still be told apart.
    const auto content = collection.GetByIdentifier(player->baseId);
    keys.emplace_back(content ? content->position : Players::Player::Position::Unknown, player->id);
  }
  return keys;
}

void RoutePriceCompare(Orvex::Core::IMessageBus& bus, const MarketStatusViewModelPtr& row) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // A null row still routes; both parameters are then present but hold null.
  parameters->Set("player", Orvex::Core::Value(row ? row->userPlayer : nullptr));
  parameters->Set("marketStatus", Orvex::Core::Value(row));
  Orvex::Presentation::RoutingRequestMessage message;
  // The closure shares ownership of the dictionary, so the parameters stay alive until the builder
  // runs, even after this function has returned.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IMarketPriceCompareView>(parameters); };
  bus.Publish(message);
}

}  // namespace internal

// ---- Expired listings ---------------------------------------------------------------------------

MarketStatusExpiredPresenter::MarketStatusExpiredPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                           std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModels,
                                                           std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                                                           std::shared_ptr<IMarketStatusViewModelMapper> mapper,
                                                           std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                                                           std::shared_ptr<IMarketPlayerRelistAllAction> relist,
                                                           std::shared_ptr<IMarketPlayerDeleteAction> remove)
    : Presenter(std::move(messageBus)),
      _playerViewModels(std::move(playerViewModels)),
      _settings(std::move(settings)),
      _mapper(std::move(mapper)),
      _own(std::move(own)),
      _relist(std::move(relist)),
      _remove(std::move(remove)) {}

std::int32_t MarketStatusExpiredPresenter::MaximumAmount() const {
  // A missing collection reads like a missing setting and gives 0.
  const auto setting = _settings ? _settings->GetByIdentifier(kMaximumSetting) : nullptr;
  return setting ? static_cast<std::int32_t>(setting->value) : 0;
}

void MarketStatusExpiredPresenter::ShowToast(const char* id, const char* key, std::vector<std::int32_t> arguments) {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = id;
  // The arguments move into the closure, but the key is kept as a bare pointer. It must therefore
  // outlive the message, as the string literals passed by the callers do; a temporary string's
  // buffer would not.
  message.builder = [key, arguments = std::move(arguments)](Orvex::Presentation::IToastView& toast) {
    std::vector<Engine::FormatArg> args(arguments.begin(), arguments.end());
    toast.SetText(Engine::LocalizedString(kMarketTable, key), args);
  };
  _messageBus->Publish(message);
}

Engine::Task<void> MarketStatusExpiredPresenter::LoadDataAsync() {
  auto own = _own->ProcessAsync();
  auto onLoaded = [this](const MarketPlayerList& listings) {
    auto view = _view();
    if (!view) return;
    // A null list counts as no listings and takes the same no-data path as an empty one.
    const auto expired = listings ? MarketPlayerCollection::GetExpired(*listings) : std::vector<MarketPlayerPtr>{};
    if (expired.empty()) {
      view->DidLoadNoData();
      return;
    }
    // Mapping comes first because the ordering reads the timestamp of the mapped rows.
    auto rows = _mapper->MapMany(expired);
    internal::OrderByExpiry(rows);
    view->DidLoadData(std::move(rows));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(own, onLoaded, onFailed);
}

Engine::Task<void> MarketStatusExpiredPresenter::RelistAllAsync() {
  auto own = _own->ProcessAsync();
  // The relisting goes on by itself: the tap's task ends with the read.
  auto onLoaded = [this](const MarketPlayerList& listings) { RelistAsync(listings).Forget(); };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(own, onLoaded, onFailed);
}

// The list is taken by value because this coroutine can still be running after the callback that
// started it has returned; a reference could dangle once the coroutine suspends.
Engine::Task<void> MarketStatusExpiredPresenter::RelistAsync(MarketPlayerList listings) {
  const std::vector<MarketPlayerPtr> all = listings ? *listings : std::vector<MarketPlayerPtr>{};
  const std::int32_t maximum = MaximumAmount();
  const auto active = static_cast<std::int64_t>(MarketPlayerCollection::GetActive(all).size());
  const auto expired = MarketPlayerCollection::GetExpired(all);
  // Room left under the maximum, never negative. With a maximum of 10, 7 active and 5 expired
  // listings, room is 3 and the first 3 expired ids are sent. With 12 active the difference is -2,
  // room becomes 0 and no id is collected.
  const std::int64_t room = std::max<std::int64_t>(0, static_cast<std::int64_t>(maximum) - active);
  std::vector<std::int64_t> ids;
  for (const auto& listing : expired) {
    if (static_cast<std::int64_t>(ids.size()) >= room) break;
    ids.push_back(listing->id);
  }
  // Also reached when expired listings exist but the active ones leave no room for them.
  if (ids.empty()) {
    ShowToast(kNoExpiredToRelistToastId, "Market_RelistAll_Message_NoExpired");
    auto reload = LoadDataAsync();
    co_await reload;
    co_return;
  }
  // Counts active and expired listings together. With a maximum of 10, 7 active and 5 expired make
  // 12, so the toast reports how many were relisted; 7 active and 2 expired make 9, and the plain
  // success text is shown.
  const bool overMaximum = static_cast<std::int64_t>(all.size()) > static_cast<std::int64_t>(maximum);
  auto relisting = _relist->ProcessAsync(ids);
  // The number in the toast comes from the answer, not from the ids sent, so it stays right if
  // fewer listings come back.
  auto onRelisted = [this, overMaximum](const MarketPlayerList& relisted) {
    if (!relisted || relisted->empty()) return;
    if (overMaximum)
      ShowToast(kRelistToastId, "Market_RelistAll_Message_Maximum_Exceeded", {static_cast<std::int32_t>(relisted->size())});
    else
      ShowToast(kRelistToastId, "Market_RelistAll_Message_Successful");
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToRelistPlayersOnMarket();
  };
  co_await ExecuteAsync(relisting, onRelisted, onFailed);
  // The reload starts only after the relisting has ended; started earlier, it could read the
  // listings as they were before.
  auto reload = LoadDataAsync();
  co_await reload;
}

Engine::Task<void> MarketStatusExpiredPresenter::RemoveAllExpiredAsync() {
  // Tells a failed read from a successful one that returned a null list, since both leave the list
  // null.
  bool loaded = false;
  MarketPlayerList listings;
  auto own = _own->ProcessAsync();
  // Capturing locals by reference works here because this coroutine's frame stays alive while it
  // awaits the read below.
  auto onLoaded = [&loaded, &listings](const MarketPlayerList& result) {
    loaded = true;
    listings = result;
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(own, onLoaded, onFailed);
  // The failure callback has already told the view; going on would also show the toast for no
  // expired listings.
  if (!loaded) co_return;
  const auto expired = listings ? MarketPlayerCollection::GetExpired(*listings) : std::vector<MarketPlayerPtr>{};
  if (expired.empty()) {
    ShowToast(kNoExpiredToRemoveToastId, "Market_RemoveAll_Message_NoExpired");
    auto reload = LoadDataAsync();
    co_await reload;
    co_return;
  }
  // One request per listing, all started before any is awaited.
  std::vector<Engine::Task<bool>> removals;
  removals.reserve(expired.size());
  for (const auto& listing : expired) removals.push_back(RemoveAsync(listing));
  // The results are dropped because RemoveAsync reports its own failure to the view. Waiting for
  // each one in turn holds the reload back until the last request has ended.
  for (auto& removal : removals) (void)co_await removal;
  auto reload = LoadDataAsync();
  co_await reload;
}

// Holds its own pointer to the listing, which keeps it alive while the request is in flight.
Engine::Task<bool> MarketStatusExpiredPresenter::RemoveAsync(MarketPlayerPtr listing) {
  // A listing without a player is sent with player id 0.
  MarketPlayerDeleteInput input{{listing->id, listing->player ? listing->player->id : 0}};
  auto removing = _remove->ProcessAsync(input);
  // Nothing to do per listing: RemoveAllExpiredAsync reloads once for the whole batch.
  auto onRemoved = [](const MarketPlayerList&) {};
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  const MarketPlayerList removed = co_await ExecuteAsync(removing, onRemoved, onFailed);
  // A null answer means not removed; an empty list still counts as success.
  co_return removed != nullptr;
}

void MarketStatusExpiredPresenter::HandleOnPlayerSelected(MarketStatusViewModelPtr marketStatusViewModel) {
  internal::RoutePriceCompare(*_messageBus, marketStatusViewModel);
}

void MarketStatusExpiredPresenter::OnMessage(const MarketPlayerDeletedMessage& message) {
  auto view = _view();
  if (!view) return;
  // The player collection is dereferenced unchecked, so it must be supplied, unlike the settings,
  // which may be null.
  view->RemovePlayers(internal::RowKeys(message.players, *_playerViewModels));
}

// ---- Active listings ----------------------------------------------------------------------------

MarketStatusActivePresenter::MarketStatusActivePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                         std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                                                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                                         std::shared_ptr<IMarketStatusViewModelMapper> mapper,
                                                         std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                                                         std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModels)
    : TimestampTickPresenter(std::move(messageBus), std::move(ticker), std::move(serverDateTime)),
      _mapper(std::move(mapper)),
      _own(std::move(own)),
      _playerViewModels(std::move(playerViewModels)) {}

// Follows the same path as the expired load, but keeps the active listings.
Engine::Task<void> MarketStatusActivePresenter::LoadDataAsync() {
  auto own = _own->ProcessAsync();
  auto onLoaded = [this](const MarketPlayerList& listings) {
    auto view = _view();
    if (!view) return;
    const auto active = listings ? MarketPlayerCollection::GetActive(*listings) : std::vector<MarketPlayerPtr>{};
    if (active.empty()) {
      view->DidLoadNoData();
      return;
    }
    auto rows = _mapper->MapMany(active);
    internal::OrderByExpiry(rows);
    view->DidLoadData(std::move(rows));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(own, onLoaded, onFailed);
}

// Works without a bound view, since it only publishes on the bus.
void MarketStatusActivePresenter::HandleOnPlayerSelected(MarketStatusViewModelPtr marketStatusViewModel) {
  internal::RoutePriceCompare(*_messageBus, marketStatusViewModel);
}

void MarketStatusActivePresenter::OnMessage(const MarketPlayerDeletedMessage& message) {
  auto view = _view();
  if (!view) return;
  view->RemovePlayerFromMarket(internal::RowKeys(message.players, *_playerViewModels));
}

void MarketStatusActivePresenter::OnMessage(const MarketPlayerCreatedMessage& message) {
  auto view = _view();
  // A message without a listing is ignored, so the mapper is not given null here.
  if (!view || !message.marketPlayer) return;
  view->AddPlayersToMarket({_mapper->MapSingle(message.marketPlayer)});
}

void MarketStatusActivePresenter::OnMessage(const MarketPlayersRelistedMessage& message) {
  auto view = _view();
  if (!view || !message.marketPlayers) return;
  // The rows go out in the message's order, without the expiry ordering that LoadDataAsync
  // applies, so the view receives them unsorted. An empty list still reaches the view.
  view->AddPlayersToMarket(_mapper->MapMany(*message.marketPlayers));
}

// ---- Sold results -------------------------------------------------------------------------------

MarketStatusSoldPresenter::MarketStatusSoldPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                     std::shared_ptr<IMarketStatusViewModelMapper> mapper,
                                                     std::shared_ptr<IMarketPlayerResultGetAllAction> results,
                                                     std::shared_ptr<IMarketPlayerResultDismissAllAction> dismissAll)
    : Presenter(std::move(messageBus)), _mapper(std::move(mapper)), _results(std::move(results)), _dismissAll(std::move(dismissAll)) {}

Engine::Task<void> MarketStatusSoldPresenter::LoadDataAsync() {
  auto results = _results->ProcessAsync();
  auto onLoaded = [this](const MarketPlayerResultList& loaded) {
    auto view = _view();
    if (!view) return;
    // Null and empty results are treated alike.
    if (!loaded || loaded->empty()) {
      view->DidLoadNoData();
      return;
    }
    view->DidLoadData(_mapper->MapMany(*loaded));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(results, onLoaded, onFailed);
}

Engine::Task<void> MarketStatusSoldPresenter::DismissAllAsync() {
  auto dismissing = _dismissAll->ProcessAsync();
  // The rows are cleared only once the dismissal has succeeded, and the answer's content is not
  // read. No reload follows either outcome.
  auto onDismissed = [this](const MarketPlayerResultList&) {
    if (auto view = _view()) view->DidLoadNoData();
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(dismissing, onDismissed, onFailed);
}

}  // namespace VNT::Market
