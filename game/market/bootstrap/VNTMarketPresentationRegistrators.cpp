/*
 * Fills the container with the market's presenters and mappers and hooks a toast onto the sold
 * check. The toast works in three stages: a condition looks at the action's output, a second
 * function fills the message, and the builder left in that message sets the text once a toast view
 * is handed to it.
 */
#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"

#include <cstdint>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/market/logic/MarketPlayerSoldAction.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"
#include "game/market/presentation/MarketStatusPresenters.h"
#include "game/market/presentation/MarketStatusSellPresenter.h"
#include "game/market/presentation/MarketTilePresenters.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/market/presentation/PlayerStatusDialogPresenter.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {

void VNTMarketPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  // Two resolves of one presenter interface give two objects, so what one view changes in its
  // presenter does not show in another view's.
  container.Register<IMarketListPresenter, MarketListPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketListTilePresenter, MarketListTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusActivePresenter, MarketStatusActivePresenter>(DependencyScope::PerResolve);
  container.Register<IMarketPlayerBuyPresenter, MarketPlayerBuyPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketPriceComparePresenter, MarketPriceComparePresenter>(DependencyScope::PerResolve);
  // The interface belongs to the players module and the class to this one, so code there can open
  // the dialog without naming a market type.
  container.Register<Players::IPlayerStatusDialogPresenter, PlayerStatusDialogPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusExpiredPresenter, MarketStatusExpiredPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusSoldPresenter, MarketStatusSoldPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusTilePresenter, MarketStatusTilePresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusSellPresenter, MarketStatusSellPresenter>(DependencyScope::PerResolve);
  container.Register<IPlayerFilterMarketPresenter, PlayerFilterMarketPresenter>(DependencyScope::PerResolve);
  container.Register<Players::IPlayerFilterTilePresenter, Players::PlayerFilterTilePresenter>(DependencyScope::PerResolve);
  // One mapper serves everyone who resolves it, so anything it kept between calls would be shared
  // by them all.
  container.Register<IMarketPlayerViewModelMapper, MarketPlayerViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMarketStatusViewModelMapper, MarketStatusViewModelMapper>(DependencyScope::Singleton);
  container.Register<IMarketStatisticsViewModelMapper, MarketStatisticsViewModelMapper>(DependencyScope::Singleton);
}

void VNTMarketPresentationScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  using Orvex::Presentation::DisplayToastMessage;
  // The condition tests the list of players and not the amount: an empty list gives no toast
  // whatever the amount says.
  Orvex::Actions::AddHandlers<IMarketPlayerSoldAction, MarketPlayerSoldAction, MarketPlayerSoldInput, MarketPlayerSoldOutput>(this)
      .AddConditionalPublishMessageHandler<DisplayToastMessage>(
          [](const MarketPlayerSoldOutput& sold) { return !sold.players.empty(); },
          [](DisplayToastMessage& message, const MarketPlayerSoldOutput& sold) {
            message.priority = Orvex::Presentation::OverlayPriority::High;
            // Narrowed to 32 bits, the same type as the amount. The order of the two in the
            // argument list is what the text's placeholders rely on: three cards sold for 4500 in
            // all give {3, 4500}.
            const auto count = static_cast<std::int32_t>(sold.players.size());
            const std::int32_t amount = sold.amount;
            // The message carries the builder away from this call, so it captures two copied
            // numbers. A reference to the output would dangle once the output is gone.
            message.builder = [count, amount](Orvex::Presentation::IToastView& toast) {
              toast.SetText(Engine::LocalizedString("Market", "Market_Players_Sold"), std::vector<Engine::FormatArg>{count, amount});
            };
          });
}

}  // namespace VNT::Market
