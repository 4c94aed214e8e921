#include "game/market/bootstrap/MarketModule.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/market/bootstrap/Placeholders.h"
#include "game/market/logic/MarketActions.h"

namespace VNT::Market {

namespace {
template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}
}  // namespace

void MarketModule::RegisterDependencies(Container& container) {
  container.Register<IMarketPreloadGroup, MarketPreloadGroupAction>(Orvex::Core::DependencyScope::Singleton);
}

void MarketModule::RegisterPreloadGroups(HandlerRegistrator* self) {
  Orvex::Actions::CreateActionGroup<IMarketPreloadGroup, MarketPreloadGroupAction>(
      self, {Get<IMarketPlayerGetAllByFranchiseAction>(), Get<IMarketPlayerCountGetAction>(), Get<IMarketPlayerResultGetAllAction>()});
}

}  // namespace VNT::Market
