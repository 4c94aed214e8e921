/*
 * Loads the figures of two market tiles. Each LoadDataAsync creates its requests, then awaits
 * ExecuteAsync with one callback for the results and one for a failure. The callbacks look up the
 * view when they run, so a tile unbound during the wait gets nothing. The message handlers go
 * through the same loads, so a refresh delivers whole figures, not differences.
 */
#include "game/market/presentation/MarketTilePresenters.h"

#include <algorithm>
#include <utility>

#include "game/market/logic/MarketPlayerCollection.h"

namespace VNT::Market {

// ---- Market status tile -------------------------------------------------------------------------

MarketStatusTilePresenter::MarketStatusTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                     std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                                                     std::shared_ptr<IMarketPlayerResultGetAllAction> results,
                                                     std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
                                                     std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> byLocation)
    : Presenter(std::move(messageBus)),
      _settings(std::move(settings)),
      _results(std::move(results)),
      _own(std::move(own)),
      _byLocation(std::move(byLocation)) {}

// A missing collection and a missing setting both end as 0, which the view receives like a
// configured maximum.
std::int32_t MarketStatusTilePresenter::MaximumAmount() const {
  const auto setting = _settings ? _settings->GetByIdentifier(kMaximumSetting) : nullptr;
  return setting ? static_cast<std::int32_t>(setting->value) : 0;
}

Engine::Task<void> MarketStatusTilePresenter::LoadDataAsync() {
  // The three requests are created before the single co_await, so none of them can depend on
  // another's result.
  auto results = _results->ProcessAsync();
  auto own = _own->ProcessAsync();
  auto collection = _byLocation->ProcessAsync(Players::UserPlayer::Location::Collection);
  auto onLoaded = [this](const MarketPlayerResultList& sold, const MarketPlayerList& listings, const Players::UserPlayerList& kept) {
    auto view = _view();
    if (!view) return;
    const std::int32_t maximum = MaximumAmount();
    // Null entries are skipped: behaviour ids 0, 1 and 2 plus a null entry count as 2. The test
    // matches the behaviour check in MarketStatusSellPresenter::IsPlayerAllowed; the location half
    // is covered by the request for Collection.
    const auto sellable = static_cast<std::int32_t>(
        std::count_if(kept.begin(), kept.end(), [](const Players::UserPlayerPtr& player) { return player && player->behaviourId != 1; }));
    std::int32_t market = 0, expired = 0;
    // Active and expired are two selections from the same list, so a null list leaves both counts
    // at their initial 0.
    if (listings) {
      market = static_cast<std::int32_t>(MarketPlayerCollection::GetActive(*listings).size());
      expired = static_cast<std::int32_t>(MarketPlayerCollection::GetExpired(*listings).size());
    }
    const std::int32_t soldCount = sold ? static_cast<std::int32_t>(sold->size()) : 0;
    // All five arguments are 32-bit integers, so a swapped pair would compile unnoticed; keep the
    // order of the view's declaration.
    view->DidLoadData(sellable, market, expired, soldCount, maximum);
  };
  auto onFailed = [this](std::exception_ptr) {
    // Zeros travel through the same call as real figures, replacing what an earlier load
    // delivered.
    if (auto view = _view()) view->DidLoadData(0, 0, 0, 0, 0);
  };
  // The order of the tasks here has to match the parameter order of onLoaded.
  co_await ExecuteAsync(results, own, collection, onLoaded, onFailed);
}

// ---- Market tile --------------------------------------------------------------------------------

MarketListTilePresenter::MarketListTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                 std::shared_ptr<IMarketPlayerCountGetAction> count,
                                                 std::shared_ptr<IMarketStatisticsViewModelMapper> mapper,
                                                 std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModels)
    : Presenter(std::move(messageBus)), _count(std::move(count)), _mapper(std::move(mapper)), _playerViewModels(std::move(playerViewModels)) {}

Engine::Task<void> MarketListTilePresenter::LoadDataAsync() {
  auto count = _count->ProcessAsync();
  auto onLoaded = [this](const MarketStatisticsPtr& statistics) {
    auto view = _view();
    if (!view) return;
    // This check must come before the mapping, because the statistics mapper throws on null. The
    // fresh model carries its default count of 0, and returning here also skips the cards.
    if (!statistics) {
      view->DidLoadData(std::make_shared<MarketStatisticsViewModel>());
      return;
    }
    view->DidLoadData(_mapper->MapSingle(statistics));
    std::vector<Players::PlayerViewModelPtr> cards;
    cards.reserve(VNTMarketConstants::TileDisplayedPlayerIds.size());
    for (const std::int64_t id : VNTMarketConstants::TileDisplayedPlayerIds) {
      auto card = _playerViewModels ? _playerViewModels->GetByIdentifier(id) : nullptr;
      // The count has already reached the view, so leaving here gives up the cards only. If the
      // third id is unknown, the two cards collected so far are discarded with the local vector.
      if (!card) return;
      cards.push_back(std::move(card));
    }
    view->DidLoadPlayers(std::move(cards));
  };
  auto onFailed = [this](std::exception_ptr) {
    // Unlike the status tile, this one reports a failure as such and sends no zero count.
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(count, onLoaded, onFailed);
}

}  // namespace VNT::Market
