#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"
#include "game/market/presentation/MarketStatusPresenters.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {

void VNTMarketPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IMarketListPresenter, MarketListPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketPlayerBuyPresenter, MarketPlayerBuyPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketPriceComparePresenter, MarketPriceComparePresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusExpiredPresenter, MarketStatusExpiredPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketStatusActivePresenter, MarketStatusActivePresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Market
