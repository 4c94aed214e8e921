/*
 * Binds three market action interfaces, as singletons, to classes whose output task is already
 * completed with null, so whoever reads the result has to accept a null pointer.
 */
#include "game/market/bootstrap/Placeholders.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Market {

void VNTMarketDependencyRegistrator::Register(Orvex::Core::DependencyContainer& container) {
  container.Register<IMarketPlayerGetAllByFranchiseAction, MarketPlayerGetAllByFranchiseAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IMarketPlayerCountGetAction, MarketPlayerCountGetAction>(Orvex::Core::DependencyScope::Singleton);
  container.Register<IMarketPlayerResultGetAllAction, MarketPlayerResultGetAllAction>(Orvex::Core::DependencyScope::Singleton);
}

}  // namespace VNT::Market
