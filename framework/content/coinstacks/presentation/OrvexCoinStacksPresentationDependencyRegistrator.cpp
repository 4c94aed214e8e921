/*
 * Binds the mapper and collection interfaces of the coin stack view models to their
 * implementations. Both are singletons, so whoever resolves them from the same container shares
 * one instance.
 */
#include "framework/content/coinstacks/presentation/OrvexCoinStacksPresentationDependencyRegistrator.h"

#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

void OrvexCoinStacksPresentationDependencyRegistrator::Register(Core::DependencyContainer& registrator) {
  registrator.Register<ICoinStackViewModelMapper, CoinStackViewModelMapper>(Core::DependencyScope::Singleton);
  registrator.Register<ICoinStackViewModelCollection, CoinStackViewModelCollection>(Core::DependencyScope::Singleton);
}

}  // namespace Orvex::Content
