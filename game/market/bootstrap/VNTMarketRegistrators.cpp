/*
 * Puts the market's data sources and actions into the container and couples the actions to the
 * messages that tell other code about a completed run. The sources are built at once, while the
 * actions are only bound by type. Message handlers are then chained onto five of those actions,
 * each lambda moving what listeners need from the action's output into the message. The lambdas
 * capture nothing, so they depend on their two arguments alone.
 */
#include "game/market/bootstrap/VNTMarketRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/ICache.h"
#include "game/market/data/MarketCachedDataSources.h"
#include "game/market/logic/MarketActions.h"
#include "game/market/logic/MarketMessages.h"
#include "game/players/logic/UserPlayerMessages.h"

namespace VNT::Market {

using Orvex::Actions::AddHandlers;
using Orvex::Core::DependencyScope;
using Location = Players::UserPlayer::Location;

void VNTMarketDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  // Both are resolved right away, so they must be registered before this registrator runs. The
  // three sources share these two instances.
  auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
  auto cache = container.Resolve<Orvex::Core::ICache>();
  container.RegisterSingleton<IMarketPlayerDataSource>(
      std::make_shared<MarketPlayerCachedDataSource>(std::make_shared<MarketPlayerDataSource>(apiClient), cache));
  container.RegisterSingleton<IMarketPlayerResultDataSource>(
      std::make_shared<MarketPlayerResultCachedDataSource>(std::make_shared<MarketPlayerResultDataSource>(apiClient), cache));
  container.RegisterSingleton<IMarketStatisticsDataSource>(
      std::make_shared<MarketStatisticsCachedDataSource>(std::make_shared<MarketStatisticsDataSource>(apiClient), cache));

  // From here on only types are bound, so what an action itself depends on need not be registered
  // yet, just by the time it is first resolved.
  container.Register<IMarketPlayerCreateAction, MarketPlayerCreateAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerDeleteAction, MarketPlayerDeleteAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerBuyAction, MarketPlayerBuyAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerGetAllByFilterAction, MarketPlayerGetAllByFilterAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerGetAllByFranchiseAction, MarketPlayerGetAllByFranchiseAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerRelistAllAction, MarketPlayerRelistAllAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerCountGetAction, MarketPlayerCountGetAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerResultDismissAllAction, MarketPlayerResultDismissAllAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerResultGetAllAction, MarketPlayerResultGetAllAction>(DependencyScope::Singleton);
  container.Register<IMarketPlayerSoldAction, MarketPlayerSoldAction>(DependencyScope::Singleton);
}

void VNTMarketScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // The chaining order is part of the behaviour: a listener of the created message can count on
  // the location change having been published before it.
  AddHandlers<IMarketPlayerCreateAction, MarketPlayerCreateAction, MarketPlayerCreateInput, MarketPlayerPtr>(this)
      .AddValidator<MarketPlayerMaximumPlayersReachedValidator>()
      .AddPublishMessageHandler<Players::UserPlayerLocationChangedMessage>(
          [](Players::UserPlayerLocationChangedMessage& m, const MarketPlayerPtr& created) {
            // The location sent is the one the card left, not the one it is in now: a card put up
            // for sale goes out with Collection, a withdrawn one below with Market. Without a
            // listing or a card nothing is added to the message.
            if (created && created->player) m.players.emplace_back(created->player, Location::Collection);
          })
      .AddPublishMessageHandler<MarketPlayerCreatedMessage>(
          [](MarketPlayerCreatedMessage& m, const MarketPlayerPtr& created) { m.marketPlayer = created; });
  AddHandlers<IMarketPlayerDeleteAction, MarketPlayerDeleteAction, MarketPlayerDeleteInput, MarketPlayerList>(this)
      .AddPublishMessageHandler<Players::UserPlayerLocationChangedMessage>(
          [](Players::UserPlayerLocationChangedMessage& m, const MarketPlayerList& withdrawn) {
            // A missing list, a null listing and a listing without its card are passed over. Of {A
            // with a card, null, B without one} only A's card is named.
            if (withdrawn)
              for (const auto& listing : *withdrawn)
                if (listing && listing->player) m.players.emplace_back(listing->player, Location::Market);
          })
      .AddPublishMessageHandler<MarketPlayerDeletedMessage>([](MarketPlayerDeletedMessage& m, const MarketPlayerList& withdrawn) {
        // The same filter as in the handler before, so both messages name the same cards.
        if (withdrawn)
          for (const auto& listing : *withdrawn)
            if (listing && listing->player) m.players.push_back(listing->player);
      });
  AddHandlers<IMarketPlayerBuyAction, MarketPlayerBuyAction, MarketPlayerBuyInput, MarketPlayerBuyOutput>(this)
      .AddPublishMessageHandler<MarketPlayerBoughtMessage>([](MarketPlayerBoughtMessage& m, const MarketPlayerBuyOutput& bought) {
        m.userPlayer = bought.userPlayer;
        m.price = bought.price;
      });
  // Nothing is dereferenced here, so there is no null test: a missing list would reach the
  // listeners as a missing one.
  AddHandlers<IMarketPlayerRelistAllAction, MarketPlayerRelistAllAction, std::vector<std::int64_t>, MarketPlayerList>(this)
      .AddPublishMessageHandler<MarketPlayersRelistedMessage>(
          [](MarketPlayersRelistedMessage& m, const MarketPlayerList& relisted) { m.marketPlayers = relisted; });
  // There is no condition here, unlike on the toast that the presentation registrator adds to this
  // action: a check that found nothing sold still publishes, with an empty list.
  AddHandlers<IMarketPlayerSoldAction, MarketPlayerSoldAction, MarketPlayerSoldInput, MarketPlayerSoldOutput>(this)
      .AddPublishMessageHandler<PlayersSoldMessage>([](PlayersSoldMessage& m, const MarketPlayerSoldOutput& sold) {
        m.players = sold.players;
        m.amount = sold.amount;
      });
}

}  // namespace VNT::Market
