#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {

void VNTMarketPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.Register<IMarketListPresenter, MarketListPresenter>(DependencyScope::PerResolve);
  container.Register<IMarketPlayerBuyPresenter, MarketPlayerBuyPresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Market
